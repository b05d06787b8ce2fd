// The coins collector's upgrade asset: the game's own file, and the clear message a broken one gets (the file,
// the entry and the field), without a crash; the collector's scene then simply has no upgrade buttons.
#include <gtest/gtest.h>

#include <set>

#include "platform/engine/Engine.h"
#include "scenes/CollectorUpgrades.h"

namespace {

// Runs the loader over the real asset, so a bad entry stops the test with the loader's own
// message. The loop judges each entry alone, while the two sets gather what only the whole list
// can show: a repeated id or a kind nobody uses.
TEST(CollectorUpgradesAsset, TheGameAssetHasEveryKindWithUniqueIdsAndSensiblePrices) {
    std::string error;
    engine::Engine engine;  // no assets folder chosen: the source tree's
    auto setup = scenes::LoadCollectorUpgrades(scenes::CollectorUpgradesPath(engine), &error);
    ASSERT_TRUE(setup) << error;
    std::set<CC_UPGRADE_BUTTON_TYPE> kinds;
    std::set<std::string> ids;
    for (const CoinsCollectorUpgradeButtonSet& b : setup->GetAll()) {
        // Every failure inside the loop then names the upgrade it is about; the expectations
        // themselves print only numbers.
        SCOPED_TRACE(b.GetId());
        kinds.insert(b.GetButtonType());
        // insert gives second as false when the id is already in the set, so the later of two
        // equal ids is the one reported.
        EXPECT_TRUE(ids.insert(b.GetId()).second);
        EXPECT_GT(b.GetValue(), 0);
        // An advert pays for its upgrade: its price would be an unseen charge, the button shows none.
        if (IsAdvertUpgrade(b.GetButtonType())) EXPECT_EQ(b.GetPrice(), 0);
        // Within reach of a daily diamond and the pickups, and never a month of them.
        else
            EXPECT_TRUE(b.GetPrice() >= 5 && b.GetPrice() <= 60) << b.GetPrice();
    }
    // A set holds a kind once however many entries share it. The match is exact, so an asset that
    // starts using a fifth kind fails here until this number is raised.
    EXPECT_EQ(kinds.size(), 4u) << "at least one upgrade of each kind";
}

// Each row feeds the parser one text with a single fault, the rest of it being valid, so the
// message can only come from the check the row is about. Entries are counted from 1: where the
// second of two is at fault, the message says entry 2.
TEST(CollectorUpgradesAsset, ABrokenAssetIsOneMessageNamingTheFileTheEntryAndTheField) {
    struct Case {
        const char* name;
        const char* text;
        // The beginning the error must have, not all of it; a parser may add detail after it, such
        // as where the JSON broke.
        const char* message;
    };
    // The 32-bit row uses 3000000000, which is above 2147483647 but would still fit an unsigned
    // number, so it pins the signed limit. The rows for a price of -3 and a value of 0 pin two
    // different lower bounds: a price may be 0, a value may not.
    const Case cases[] = {
        {"not JSON", "[{", "upgrades.json: not valid JSON"},
        {"not a list", "{}", "upgrades.json: the file must be a list of upgrade entries"},
        {"an entry not an object", "[1]", "upgrades.json: entry 1 must be an object"},
        {"an unknown kind", R"([{"id": "CC_UPGRADE_A", "kind": "SPEED", "value": 1, "price": 1}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"), field \"kind\" must be PER_MINUTE, CAPACITY, AD_PER_MINUTE "
         "or AD_CAPACITY (it is \"SPEED\")"},
        {"a missing price",
         R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 1, "price": 1},
             {"id": "CC_UPGRADE_B", "kind": "CAPACITY", "value": 1}])",
         "upgrades.json: entry 2 (\"CC_UPGRADE_B\"), field \"price\" is missing"},
        {"a negative price", R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 1, "price": -3}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"), field \"price\" must be at least 0"},
        {"a value of nothing", R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 0, "price": 1}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"), field \"value\" must be at least 1"},
        {"a price as text", R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 1, "price": "5"}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"), field \"price\" must be a whole number"},
        {"a value past 32 bits", R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 3000000000, "price": 1}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"), field \"value\" is too large for a 32-bit number"},
        {"an id outside the upgrades' own", R"([{"id": "COINS_COUNT", "kind": "CAPACITY", "value": 1, "price": 1}])",
         "upgrades.json: entry 1 (\"COINS_COUNT\"), field \"id\" must start with CC_UPGRADE_ and go on (it is "
         "\"COINS_COUNT\")"},
        {"an id with a space", R"([{"id": "CC_UPGRADE_A B", "kind": "CAPACITY", "value": 1, "price": 1}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A B\"), field \"id\" may hold only capitals, digits and "
         "underscores (it is \"CC_UPGRADE_A B\")"},
        {"an id twice",
         R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 1, "price": 1},
             {"id": "CC_UPGRADE_A", "kind": "PER_MINUTE", "value": 1, "price": 1}])",
         "upgrades.json: entry 2 (\"CC_UPGRADE_A\"), field \"id\" repeats an earlier entry's id: each id is the "
         "save key of one upgrade"},
        {"an unknown field", R"([{"id": "CC_UPGRADE_A", "kind": "CAPACITY", "value": 1, "price": 1, "cost": 2}])",
         "upgrades.json: entry 1 (\"CC_UPGRADE_A\"): unknown field \"cost\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new string for each row, so a message left by the row before cannot satisfy this one.
        std::string error;
        EXPECT_FALSE(scenes::ParseCollectorUpgrades(c.text, "upgrades.json", &error));
        // Compares only as many characters as the row expects, 29 for the first row. substr stops
        // at the end of a shorter error, so an empty one is a plain mismatch and no exception.
        EXPECT_EQ(error.substr(0, std::string(c.message).size()), c.message) << error;
    }
}

// The ids are given as B and then A, so a parser that sorted them or kept them in a map by id
// would fail. The first entry also shows that a price of 0 is accepted.
TEST(CollectorUpgradesAsset, AGoodListKeepsItsOrderAndAMissingFileSaysWhere) {
    std::string error;
    auto setup = scenes::ParseCollectorUpgrades(
        R"([{"id": "CC_UPGRADE_B", "kind": "AD_CAPACITY", "value": 50, "price": 0},
            {"id": "CC_UPGRADE_A", "kind": "PER_MINUTE", "value": 2, "price": 10}])",
        "upgrades.json", &error);
    ASSERT_TRUE(setup) << error;
    // ASSERT and not EXPECT, because the lines below index entries 0 and 1 and must not run on a
    // shorter list.
    ASSERT_EQ(setup->GetAll().size(), 2u);
    EXPECT_EQ(setup->GetAll()[0].GetId(), "CC_UPGRADE_B");
    EXPECT_EQ(setup->GetAll()[0].GetButtonType(), CC_UPGRADE_BUTTON_TYPE::AD_CAPACITY);
    EXPECT_EQ(setup->GetAll()[1].GetValue(), 2);
    EXPECT_EQ(setup->GetAll()[1].GetPrice(), 10);
    // An empty list is valid: the result is a set with no entries, which is different from the
    // null result of a failure.
    EXPECT_TRUE(scenes::ParseCollectorUpgrades("[]", "upgrades.json", &error)->GetAll().empty());

    EXPECT_FALSE(scenes::LoadCollectorUpgrades("/nonexistent/collector_upgrades.json", &error));
    // The whole message is compared here, and it carries the path just as it was passed in.
    EXPECT_EQ(error, "/nonexistent/collector_upgrades.json: cannot be opened");
}

}  // namespace
