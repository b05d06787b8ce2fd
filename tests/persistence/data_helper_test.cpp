/*
 * Exercises DataHelper through its typed getters and setters, then through a save and a second
 * run. Launch() has to come before store(), and a second Launch() stands for the next run of the
 * game, after which the tests fetch store() afresh. The parameterized tests compare the encoded
 * dictionaries with fixture files byte for byte, so change counts matter as well as values.
 * DataStringHelper is checked separately, on a bare engine with no launch.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <variant>

#include "StoreRun.h"
#include "persistence/DataStringHelper.h"
#include "platform/nrbf/Encoder.h"
#include "platform/nrbf/Ops.h"
#include "tests/support/ParamName.h"

namespace {

class DataHelperTest : public StoreRun {};

TEST_F(DataHelperTest, AbsentKeysGiveEachGettersDefault) {
    Launch();
    DataHelper& s = store();
    EXPECT_EQ(s.GetFloat("X"), 0.0f);
    EXPECT_EQ(s.GetLong("X"), 0);
    EXPECT_EQ(s.GetLong("X", 7), 7);
    EXPECT_EQ(s.GetString("X"), "");
    EXPECT_EQ(s.GetString("X", "d"), "d");
    EXPECT_FALSE(s.GetBool("X"));
    EXPECT_TRUE(s.GetBool("X", true));
    // GetInt takes no default here and returns an optional, so a stored 0 can be told from an
    // absent key, which the other getters cannot do without a telling default.
    EXPECT_FALSE(s.GetInt("X").has_value());

    s.SetInt("X", 0);
    EXPECT_EQ(s.GetInt("X"), std::optional<int>(0));
}

TEST_F(DataHelperTest, TheFiveTypesAreSeparateKeySpaces) {
    Launch();
    DataHelper& s = store();
    s.SetInt("X", 5);
    // The int 5 under "X" must not leak into another type: each getter looks in its own dictionary
    // and still gives its default.
    EXPECT_EQ(s.GetLong("X"), 0);
    EXPECT_EQ(s.GetFloat("X"), 0.0f);
    EXPECT_FALSE(s.GetBool("X"));
    s.SetLong("X", -9);
    s.SetString("x", "lower case is another key");
    EXPECT_EQ(s.GetInt("X"), 5);
    EXPECT_EQ(s.GetLong("X"), -9);
    EXPECT_EQ(s.GetString("X"), "");
}

TEST_F(DataHelperTest, NoFileIsAFirstLaunchWithEmptyDictionaries) {
    Launch();
    EXPECT_TRUE(store().IsFirstLaunch());
    EXPECT_TRUE(Logged("/MySaveDataJSON.dat not exist!"));
    EXPECT_EQ(store().GetSaveData(), nrbf::SaveData{});
}

TEST_F(DataHelperTest, ValuesSurviveASaveAndTheNextRun) {
    Launch();
    DataHelper& s = store();
    s.SetFloat("F", -0.375f);
    // The smallest denormal would become 0 if the value went through decimal text or flush-to-zero
    // arithmetic. The comparison of the whole SaveData below covers it.
    s.SetFloat("TINY", std::numeric_limits<float>::denorm_min());
    s.SetLong("L", std::numeric_limits<int64_t>::min());
    s.SetString("S", "");
    s.SetString("", "empty key\ttab");
    s.SetBool("B", true);
    s.SetInt("I", -42);
    s.Save();
    // Copied after Save(), because the pre-save step adds a float key of its own. A copy taken
    // earlier would lack that key and differ from what the next run loads.
    const nrbf::SaveData saved = s.GetSaveData();

    Launch();
    EXPECT_FALSE(store().IsFirstLaunch());
    EXPECT_EQ(store().GetSaveData(), saved);  // counts included
    EXPECT_EQ(store().GetFloat("F"), -0.375f);
    EXPECT_EQ(store().GetLong("L"), std::numeric_limits<int64_t>::min());
    // The default "absent" shows that the empty string was really stored: a lost key would return
    // "absent".
    EXPECT_EQ(store().GetString("S", "absent"), "");
    EXPECT_EQ(store().GetString(""), "empty key\ttab");
    EXPECT_EQ(store().GetInt("I"), -42);
}

TEST_F(DataHelperTest, AnEmptySaveStillReadsBackAsASave) {
    Launch();
    store().Save();
    Launch();
    EXPECT_FALSE(store().IsFirstLaunch());
    // Only the pre-save step's own key is there.
    EXPECT_EQ(store().GetSaveData().FloatValues.Count(), 1u);
    EXPECT_TRUE(store().GetSaveData().LongValues.Empty());
    EXPECT_TRUE(store().GetSaveData().IntValues.Empty());
}

// The platform's writer records how often each dictionary changed and its bucket count; files must match it
// byte for byte, both when built through the setters and when read and written again.
class FixtureBytesTest : public DataHelperTest, public ::testing::WithParamInterface<const char*> {
protected:
    static fs::path Fixture(const std::string& name) {
        // Two parent steps drop the last two parts of the test data path, so a/persistence/data
        // leads to a/platform/nrbf/data. A trailing slash in the macro would use up one of the
        // steps.
        return fs::path(DRAGONEGG_TEST_DATA).parent_path().parent_path() / "platform" / "nrbf" / "data" / name;
    }
};

TEST_P(FixtureBytesTest, SettersReproduceThePlatformsFile) {
    Launch();
    std::vector<uint8_t> text = ReadBytes(Fixture(std::string(GetParam()) + ".ops"));
    nrbf::OpsResult ops = nrbf::ParseOps(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
    ASSERT_TRUE(ops.ok()) << ops.error->ToString();
    for (const nrbf::Op& op : ops.ops) {
        std::visit(
            [&](const auto& v) {
                using V = std::decay_t<decltype(v)>;
                // The branches compare exact types, so a bool cannot slip into the int setter by
                // conversion. A value type without a branch here would be skipped silently and
                // show up as a byte mismatch at the end.
                if constexpr (std::is_same_v<V, float>) store().SetFloat(op.key, v);
                if constexpr (std::is_same_v<V, int64_t>) store().SetLong(op.key, v);
                if constexpr (std::is_same_v<V, std::string>) store().SetString(op.key, v);
                if constexpr (std::is_same_v<V, bool>) store().SetBool(op.key, v);
                if constexpr (std::is_same_v<V, int32_t>) store().SetInt(op.key, v);
            },
            op.value);
    }
    // Encodes the dictionaries in memory without calling Save(), whose pre-save step would add a
    // key that the fixture does not have.
    EXPECT_EQ(nrbf::Encode(store().GetSaveData()), ReadBytes(Fixture(std::string(GetParam()) + ".dat")));
}

TEST_P(FixtureBytesTest, ALoadedFileKeepsItsCounts) {
    // The fixture has to be in place before Launch(), which is when the store reads its file.
    fs::copy_file(Fixture(std::string(GetParam()) + ".dat"), SavePath());
    Launch();
    EXPECT_EQ(nrbf::Encode(store().GetSaveData()), ReadBytes(SavePath()));
}

TEST(DataStringHelperTest, AbsentIsEmptyAndASetReplaces) {
    engine::Engine engine;
    auto* strings = engine.CreateObject("Strings")->AddComponent<DataStringHelper>();
    EXPECT_EQ(strings->GetString("K"), "");
    strings->SetString("K", "a");
    strings->SetString("K", "b");
    EXPECT_EQ(strings->GetString("K"), "b");
}

// Each name runs both parameterized tests, so a new one needs a .ops file and a .dat file in the
// fixture directory.
INSTANTIATE_TEST_SUITE_P(Fixtures, FixtureBytesTest, ::testing::Values("empty", "small", "session", "edge", "many"),
                         [](const auto& info) { return test_support::ParamName(info.param); });

}  // namespace
