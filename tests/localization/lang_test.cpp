// The translation table: which language a run gets, how lookups behave, and upper case through Lang.
#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "context/Context.h"
#include "core/Messenger.h"
#include "localization/Lang.h"
#include "persistence/DataHelper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/sdk/Services.h"
#include "platform/sdk/testing/FakeAds.h"
#include "tests/support/ParamName.h"

#ifndef DRAGONEGG_ASSETS_DIR
#error "DRAGONEGG_ASSETS_DIR must name the game's assets directory"
#endif

namespace {

constexpr int kEnglish = 10;
constexpr int kRussian = 30;
constexpr int kGerman = 15;

// Lang, the context and the services live in statics, so they are reset around each test. Both
// resets run while the engine is alive: a member is built before the constructor's body and
// destroyed after the destructor's.
class LangTest : public ::testing::Test {
protected:
    LangTest() {
        engine::ResetAllStatics();
        sdk::Services::SetAds(std::make_shared<sdk::testing::FakeAdsProvider>());
    }
    ~LangTest() override { engine::ResetAllStatics(); }

    // The context's object with a store holding `stored` under "LANGUAGE" (nothing when empty), started.
    Lang& Start(std::optional<int64_t> stored, int device, std::vector<LangItem> items) {
        // The stored language is written after Lang is added, so it counts only because Lang makes
        // its choice in the Step below. Context must be added before the store is reached through
        // Context::dataHelper(), and the translation list must be set before the Step.
        engine.application().systemLanguage = device;
        engine::GameObject* obj = engine.CreateObject("Context");
        obj->AddComponent<DataHelper>();
        Lang* lang = obj->AddComponent<Lang>();
        lang->_localizationSetup = std::make_shared<LocalizationSetup>(std::move(items));
        obj->AddComponent<Context>();
        if (stored) Context::dataHelper()->SetLong(Lang::STR_LANGUAGE, *stored);
        engine.Step(0.016f);
        return *lang;
    }
    size_t LangErrors() {
        size_t n = 0;
        // rfind with position 0 matches only at the start of the line, and the comparison adds 1
        // or 0 to the count.
        for (auto& l : engine.log().lines()) n += l.level == engine::LogLevel::Error && l.text.rfind("Lang:", 0) == 0;
        return n;
    }

    // As a scene set-up makes it: the path is set before the component wakes.
    Lang& FromFile(const std::string& path) {
        Lang* lang = nullptr;
        // The builder captures the local pointer by reference and runs inside LoadSceneNow, so the
        // pointer is set before it is dereferenced at the end.
        engine.RegisterScene("S", [&](engine::Engine& e) {
            lang = e.CreateObject("Context")->AddComponent<Lang>();
            lang->translationsPath = path;
        });
        engine.LoadSceneNow("S");
        engine.Step(0.016f);
        return *lang;
    }

    engine::Engine engine;
};

// One row: an empty `stored` leaves the store untouched, which differs from storing 0. `device` is
// the system language code, and the last two fields are the language and text expected.
struct Choice {
    std::optional<int64_t> stored;
    int device;
    int language;
    const char* text;
};

// Used for test names. A code without a name becomes its digits, so device 42 gives
// "NothingStoredOn42Device".
std::string LanguageName(int code) {
    switch (code) {
        case kEnglish:
            return "English";
        case kRussian:
            return "Russian";
        case kGerman:
            return "German";
    }
    return std::to_string(code);
}

// WithParamInterface adds GetParam without bringing in a second testing::Test base beside the one
// from LangTest.
class LanguageChoiceTest : public LangTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(LanguageChoiceTest, StoredLanguageWinsOverTheDevice) {
    const Choice& c = GetParam();
    Lang& lang = Start(c.stored, c.device, {LangItem("buttonTake", "Take", "Забрать")});
    EXPECT_EQ(lang._language, c.language);
    EXPECT_EQ(lang.GetTranslation("buttonTake"), c.text);
}

// A stored 7 counts as a choice, so it gives English even on a Russian device. A stored 0 counts
// as no choice, and the device decides.
INSTANTIATE_TEST_SUITE_P(
    Table, LanguageChoiceTest,
    ::testing::Values(Choice{30, kEnglish, kRussian, "Забрать"}, Choice{10, kRussian, kEnglish, "Take"},
                      Choice{7, kRussian, kEnglish, "Take"}, Choice{std::nullopt, kRussian, kRussian, "Забрать"},
                      Choice{std::nullopt, kEnglish, kEnglish, "Take"}, Choice{0, kRussian, kRussian, "Забрать"},
                      // A device in neither language plays in English rather than showing the keys.
                      Choice{std::nullopt, kGerman, kEnglish, "Take"}, Choice{std::nullopt, 42, kEnglish, "Take"}),
    [](const auto& info) {
        const Choice& c = info.param;
        // Row 7 on a Russian device becomes "Stored7OnRussianDevice". GoogleTest needs these names
        // to be unique and free of spaces and punctuation.
        return (c.stored ? "Stored" + LanguageName(int(*c.stored)) : std::string("NothingStored")) + "On" +
               LanguageName(c.device) + "Device";
    });

TEST_F(LangTest, LaterEntryWithTheSameKeyWins) {
    Lang& lang = Start(std::nullopt, kEnglish, {LangItem("k", "first", "первый"), LangItem("k", "second", "второй")});
    EXPECT_EQ(lang.GetTranslation("k"), "second");
    // The second entry replaces the first in the table instead of standing beside it.
    EXPECT_EQ(lang.lang->size(), 1u);
}

TEST_F(LangTest, EmptyListGivesAnEmptyTable) {
    Lang& lang = Start(std::nullopt, kRussian, {});
    // The table must exist even without entries. The assertion stops the test here, since the next
    // line dereferences it.
    ASSERT_TRUE(lang.lang);
    EXPECT_TRUE(lang.lang->empty());
}

TEST_F(LangTest, MissingKeyGivesTheKeyAndOneErrorPerKey) {
    Lang& lang = Start(std::nullopt, kEnglish, {LangItem("known", "Known", "Известно")});
    EXPECT_EQ(lang.GetTranslation("unknown"), "unknown");
    // The index operator and GetTranslation share the record of keys already reported, so the
    // second lookup of "unknown" adds no line. A new missing key raises the count to 2, and a
    // known one leaves it there.
    EXPECT_EQ(lang["unknown"], "unknown");
    EXPECT_EQ(LangErrors(), 1u);
    lang.GetTranslation("other");
    EXPECT_EQ(LangErrors(), 2u);
    lang.GetTranslation("known");
    EXPECT_EQ(LangErrors(), 2u);
}

TEST_F(LangTest, UpperCaseFollowsTheLanguageCyrillicIncluded) {
    Lang& lang = Start(std::nullopt, kRussian, {LangItem("buttonTakeX2", "Take ×2", "Забрать ×2")});
    EXPECT_EQ(lang.GetTranslationUpper("buttonTakeX2"), "ЗАБРАТЬ ×2");
    EXPECT_EQ(lang.ToUpper("ёлка"), "ЁЛКА");
}

// A later component neither takes over Instance nor is destroyed for being second.
TEST_F(LangTest, FirstInstanceStaysAndALaterOneLeavesIt) {
    Lang& first = Start(std::nullopt, kEnglish, {});
    Lang* second = engine.CreateObject("Other")->AddComponent<Lang>();
    EXPECT_EQ(Lang::Instance.get(), &first);
    EXPECT_TRUE(second->alive());
}

TEST_F(LangTest, ReadsTheGamesTranslationsAndLendsThemToThePlatformScreens) {
    engine.application().systemLanguage = kRussian;
    Lang* lang = &FromFile(std::string(DRAGONEGG_ASSETS_DIR) + "/translations.json");
    EXPECT_EQ(lang->GetTranslation("buttonTake"), "Забрать");
    EXPECT_EQ(lang->GetTranslationUpper("titlePopup"), "ПОЗДРАВЛЯЕМ!");
    // Once Lang has loaded, Services::Text finds its texts there, so "Реклама" replaces the
    // caller's default. For an unknown key it returns that default, whereas GetTranslation returns
    // the key itself.
    EXPECT_EQ(sdk::Services::Text("ADVERT_TITLE", "Advert"), "Реклама");
    EXPECT_EQ(sdk::Services::Text("NO_SUCH_KEY", "fallback"), "fallback");
}

// A file that cannot be opened does not stop the start: the component still answers, giving back
// keys as it does for any missing entry.
TEST_F(LangTest, UnreadableTranslationsAreReportedAndGiveAnEmptyTable) {
    Lang* lang = &FromFile("/nonexistent/translations.json");
    EXPECT_TRUE(engine.log().Contains("Translations could not be read"));
    EXPECT_EQ(lang->GetTranslation("buttonTake"), "buttonTake");
}

}  // namespace
