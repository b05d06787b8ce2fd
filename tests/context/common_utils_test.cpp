/*
 * Tests the helpers that keep the egg type in the store, find objects and labels by name, change a
 * colour's alpha and attach click handlers. Each test gets its own engine holding just the context
 * object, through which the helpers reach the store. That link is static, so the statics are reset
 * before the object is built and again after the test. Scene objects are created by the tests that
 * need them.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "context/CommonUtils.h"
#include "context/Context.h"
#include "core/EggType.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/ui/EventTrigger.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "scenes/ContextObject.h"

namespace {

class CommonUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::ResetAllStatics();
        engine_.application().persistentDataPath = "";  // nothing here reads or writes the file
        scenes::BuildContextObject(engine_);
    }
    // Runs before the engine member is destroyed, so the statics let go of its objects while these
    // still exist.
    void TearDown() override { engine::ResetAllStatics(); }

    engine::Engine engine_;
};

TEST_F(CommonUtilsTest, TheEggTypeIsKeptAsALongAndDefaultsToGold) {
    // Nothing has been saved yet, and a missing value reads as GOLD.
    EXPECT_EQ(CommonUtils::GetEggType("SELECTED_EGG"), EGG_TYPE::GOLD);
    CommonUtils::SetEggType("SELECTED_EGG", EGG_TYPE::RED);
    EXPECT_EQ(CommonUtils::GetEggType("SELECTED_EGG"), EGG_TYPE::RED);
    EXPECT_EQ(Context::dataHelper()->GetLong("SELECTED_EGG"), 3);
    // Longs and ints are separate entries: a value saved as a long is not found when read as an
    // int.
    EXPECT_FALSE(Context::dataHelper()->GetInt("SELECTED_EGG").has_value());

    // The stored number is 4294967300. Cut to 32 bits it leaves 4, which is GREEN.
    Context::dataHelper()->SetLong("SELECTED_EGG", (int64_t(1) << 32) + 4);  // only the low 32 bits count
    EXPECT_EQ(CommonUtils::GetEggType("SELECTED_EGG"), EGG_TYPE::GREEN);
}

TEST_F(CommonUtilsTest, EggTypeNamesAreTheSaveKeysSuffixes) {
    // The values 0 and 7 have no name and must give an empty string, not null; EXPECT_STREQ tells
    // the two apart.
    const std::pair<EGG_TYPE, const char*> names[] = {
        {EGG_TYPE::GOLD, "GOLD"},   {EGG_TYPE::BLACK, "BLACK"}, {EGG_TYPE::RED, "RED"},
        {EGG_TYPE::GREEN, "GREEN"}, {EGG_TYPE::BONUS, "BONUS"}, {EGG_TYPE::CHRISTMAS, "CHRISTMAS"},
        {EGG_TYPE(0), ""},          {EGG_TYPE(7), ""},
    };
    for (auto [type, name] : names) EXPECT_STREQ(EggTypeName(type), name) << int(type);
}

TEST_F(CommonUtilsTest, FindingAnAbsentOrInactiveObjectFailsNamingIt) {
    engine_.CreateObject("Hidden")->SetActive(false);
    engine::GameObject* wrapper = engine_.CreateObject("DragonEggWrapper");
    EXPECT_EQ(CommonUtils::FindGameObjectInHierarchy("DragonEggWrapper"), wrapper);
    // The first name belongs to an inactive object. The second differs from an existing one only
    // in case, so the lookup must respect case.
    for (const char* name : {"Hidden", "dragoneggwrapper"}) {
        try {
            CommonUtils::FindGameObjectInHierarchy(name);
            ADD_FAILURE() << name << " was found";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()), std::string("There is NO ") + name + " object in Hierarchy");
        }
    }
}

TEST_F(CommonUtilsTest, FindTextReturnsTheObjectsLabelOrFailsLikeTheObjectLookup) {
    engine::GameObject* label = engine_.CreateObject("CoinsText");
    engine::Text* text = label->AddComponent<engine::Text>();
    EXPECT_EQ(CommonUtils::FindTextInHierarchy("CoinsText"), text);
    EXPECT_THROW(CommonUtils::FindTextInHierarchy("NoSuchText"), std::runtime_error);
}

TEST_F(CommonUtilsTest, SameColorKeepsTheHueAndTakesTheNewAlpha) {
    engine::Image* image = engine_.CreateObject("Panel")->AddComponent<engine::Image>();
    image->color = {0.2f, 0.4f, 0.6f, 1.0f};
    EXPECT_EQ(CommonUtils::SameColorWhereCapasityIs(*image, 0.5f), engine::Color(0.2f, 0.4f, 0.6f, 0.5f));
    // The helper returns a new colour and leaves the image alone; a caller has to assign the
    // result to see it.
    EXPECT_EQ(image->color.a, 1.0f);
}

// Clicks go to the object's first trigger, so every callable added reaches the click, in the order added.
TEST_F(CommonUtilsTest, EachAddedEventIsCalledByOneClick) {
    engine::GameObject* button = engine_.CreateObject("PowerUp");
    std::vector<int> calls;
    CommonUtils::AddEventToGameObject(*button, [&] {
        calls.push_back(1);
        // Returning false does not keep the next callable from running.
        return false;
    });
    CommonUtils::AddEventToGameObject(*button, [&] {
        calls.push_back(2);
        return true;
    });
    auto triggers = button->GetComponents<engine::EventTrigger>();
    ASSERT_EQ(triggers.size(), 2u);
    // Each call adds a trigger component, but the second callable was stored in the first one, so
    // this one stays empty.
    EXPECT_TRUE(triggers[1]->triggers.empty());
    triggers[0]->OnPointerClick(engine::PointerEventData{});
    EXPECT_EQ(calls, (std::vector<int>{1, 2}));
}

}  // namespace
