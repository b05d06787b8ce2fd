// The keyed clip library: the database and its cache, the player by key, focus handling and file loads.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <set>

#include "audio/AppFocusHandle.h"
#include "audio/AudioAutoPause.h"
#include "audio/AudioConfiguration.h"
#include "audio/AudioManagement.h"
#include "audio/AudioTest.h"
#include "audio/SourceAudio.h"
#include "platform/engine/Engine.h"
#include "platform/engine/StaticReset.h"
#include "platform/engine/audio/Wav.h"
#include "scenes/AudioSetup.h"
#include "scenes/sounds/GameSounds.h"
#include "tests/support/ParamName.h"
#include "tests/support/TempDir.h"

namespace {

// Builds small databases of clips in memory and plays them by key, checking the result in the
// cache, the log and the silent output. Library hands the database to AudioConfiguration and
// starts AudioManagement, which fills its cache from it; a SourceAudio then turns a key into a
// clip and plays it on the AudioSource beside it. The configuration, the manager and the focus
// handling are static, so the fixture resets them around each test. One test installs the game's
// own library in place of a made-up one.
engine::AudioClipPtr Clip(const std::string& name, float seconds = 1.0f) {
    auto c = std::make_shared<engine::AudioClip>();
    c->name = name;
    c->sampleRate = 1000;
    c->samples.assign(size_t(seconds * 1000), 100);
    return c;
}

// The clip's path is the folder and the name joined by a slash, so "b.wav" is found as
// "sounds/b.wav". The key is what players ask for, and preload decides whether the clip is in the
// cache from the start.
AudioData Item(const std::string& key, const std::string& name, engine::AudioClipPtr clip, bool preload = true) {
    AudioData d;
    d.Key = key;
    d.Name = name;
    d.FolderPath = "sounds";
    d.Clip = std::move(clip);
    d.Preload = preload;
    return d;
}

class ClipLibraryTest : public ::testing::Test {
protected:
    ClipLibraryTest() { engine::ResetAllStatics(); }
    ~ClipLibraryTest() override { engine::ResetAllStatics(); }

    // The library's manager over a database holding `items`.
    AudioManagement& Library(std::vector<AudioData> items) {
        auto database = std::make_shared<AudioDatabase>();
        database->Items() = std::move(items);
        // The database must be in place before Init, which reads it to fill the cache; without
        // one, Init only logs an error.
        AudioConfiguration::GetInstance()->SetDatabase(database);
        AudioManagement::Init();
        return *AudioManagement::Instance;
    }
    // The source is added first, with its loop flag already set, because SourceAudio takes the
    // flag over from it and clears it on the source.
    SourceAudio& Player(bool loop = false) {
        engine::GameObject* obj = engine.CreateObject("Speaker");
        obj->AddComponent<engine::AudioSource>()->setLoop(loop);
        return *obj->AddComponent<SourceAudio>();
    }
    void Run(double seconds, float dt = 0.1f) {
        for (double t = 0; t < seconds - 1e-6; t += dt) engine.Step(dt);
    }
    engine::SilentAudioOutput& out() { return static_cast<engine::SilentAudioOutput&>(engine.audio()); }
    // Needs a player whose object has an AudioSource, as those from Player do.
    engine::AudioSource& SourceOf(SourceAudio& p) { return *p.GetComponent<engine::AudioSource>(); }

    engine::Engine engine;
};

// Duplicate keys are no error. The index and the cache are checked separately, since they must
// agree on which clip a key means.
TEST_F(ClipLibraryTest, LaterItemWithTheSameKeyWinsInTheIndexAndTheCache) {
    auto first = Clip("first"), second = Clip("second");
    AudioManagement& library = Library({Item("k", "a.wav", first), Item("k", "b.wav", second)});
    EXPECT_EQ(AudioConfiguration::GetInstance()->GetClip("k"), second);
    EXPECT_EQ(AudioConfiguration::GetInstance()->GetClipPath("k"), "sounds/b.wav");
    EXPECT_EQ(library.cache().at("k"), second);
}

TEST_F(ClipLibraryTest, ItemWithoutANameIsNotIndexedButStillPreloaded) {
    auto clip = Clip("c");
    AudioManagement& library = Library({Item("k", "", clip), Item("later", "l.wav", Clip("l"), false)});
    // The index leaves out an item with an empty name, so looking up its key throws. The cache
    // goes by the preload flag and the key, so it holds that clip but not the named item that has
    // preload off.
    EXPECT_THROW(AudioConfiguration::GetInstance()->GetDatabase()->GetData("k"), std::runtime_error);
    EXPECT_EQ(library.cache().at("k"), clip);
    EXPECT_EQ(library.cache().count("later"), 0u);
}

TEST_F(ClipLibraryTest, PlayingAKeyPlaysItsClipAndAnEmptyKeyStopsWithAnError) {
    Library({Item("music", "m.wav", Clip("music", 2.0f))});
    SourceAudio& player = Player();
    player.Play("music");
    EXPECT_TRUE(player.isPlaying());
    EXPECT_TRUE(SourceOf(player).isPlaying());
    EXPECT_TRUE(engine.log().Contains("Start play audio: music"));
    // An empty key is not ignored: it ends the music that is playing, and the log names the object
    // that asked.
    player.Play("");
    EXPECT_FALSE(SourceOf(player).isPlaying());
    EXPECT_TRUE(engine.log().Contains("key is empty, Source Audio PlaySound: Speaker"));
}

TEST_F(ClipLibraryTest, KnownKeyWithoutAClipAndUnknownKeyAreReported) {
    Library({Item("silent", "s.wav", nullptr)});
    SourceAudio& player = Player();
    player.Play("silent");
    // The two failures are told apart in the log: here the key is in the database but has no clip,
    // so the manager reports it, while a key the database lacks is reported by the database.
    // Neither starts a voice.
    EXPECT_TRUE(
        engine.log().Contains("Audio Management not found clip at key: silent,\n Source Audio PlaySound: Speaker"));
    player.Play("nothing");
    EXPECT_TRUE(engine.log().Contains("Audio Database not found data at key: nothing"));
    EXPECT_EQ(out().voiceCount(), 0u);
}

// How often the one-second clip has started by the end of the run: once without looping, and three
// times with it, at about 0, 1 and 2 s.
struct LoopCase {
    bool loop;
    int plays;
};

class ClipLoopTest : public ClipLibraryTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(ClipLoopTest, PlayerLoopsByItselfWhenTheSourceWasSetToLoop) {
    Library({Item("jingle", "j.wav", Clip("jingle", 1.0f))});
    SourceAudio& player = Player(GetParam().loop);
    player.Play("jingle");
    EXPECT_FALSE(SourceOf(player).loop()) << "the player loops, not the source";
    // Makes 26 steps, about 2.6 s, which ends well inside the third round, so a small delay at
    // each restart does not change the count.
    Run(2.55);
    EXPECT_EQ(out().playCounts().at("jingle"), GetParam().plays);
}

INSTANTIATE_TEST_SUITE_P(Loop, ClipLoopTest, ::testing::Values(LoopCase{false, 1}, LoopCase{true, 3}),
                         [](const auto& info) { return info.param.loop ? "Looping" : "Once"; });

TEST_F(ClipLibraryTest, RegainedFocusResumesWhereTheClipWas) {
    Library({Item("music", "m.wav", Clip("music", 5.0f))});
    SourceAudio& player = Player();
    player.Play("music");
    Run(1.5);
    // Losing focus notes the position, 1.5 s, and regaining it seeks back there. The jump to 4 s
    // in between makes the seek visible.
    AppFocusHandle::UnFocus();
    EXPECT_TRUE(engine.log().Contains("musicSet Last Time: 1.5"));
    SourceOf(player).setTime(4.0f);  // the host let it run on
    AppFocusHandle::Focus();
    EXPECT_NEAR(SourceOf(player).time(), 1.5f, 1e-3);
    EXPECT_TRUE(engine.log().Contains("music Last Time: 1.5"));
}

TEST_F(ClipLibraryTest, FocusAtTimeZeroLeavesThePositionAlone) {
    Library({Item("music", "m.wav", Clip("music", 5.0f))});
    SourceAudio& player = Player();
    player.Play("music");
    // Nothing has been stepped yet, so the position noted is 0. That is not restored on focus: the
    // clip stays at the 1 s it has reached, and no seek is logged.
    AppFocusHandle::UnFocus();
    Run(1.0);
    AppFocusHandle::Focus();
    EXPECT_NEAR(SourceOf(player).time(), 1.0f, 1e-3);
    EXPECT_FALSE(engine.log().Contains("music Last Time"));
}

TEST_F(ClipLibraryTest, AutoPausePausesOnceAndResumesOnce) {
    auto* pause = engine.CreateObject("AutoPause")->AddComponent<AudioAutoPause>();
    engine.CreateObject("Second")->AddComponent<AudioAutoPause>();
    // The second component's object is removed in this step, which leaves one to answer the focus
    // events below.
    engine.Step(0.016f);
    EXPECT_FALSE(engine.Find("Second")) << "a second auto-pause removes itself";
    AppFocusHandle::UnFocus();
    // The repeated loss changes nothing, and the single log line proves it; the same holds for the
    // repeated Focus below.
    AppFocusHandle::UnFocus();
    EXPECT_TRUE(engine.audio().paused());
    EXPECT_EQ(engine.log().Count("Pause Audio"), 1u);
    pause->Focus();
    pause->Focus();
    EXPECT_FALSE(engine.audio().paused());
    EXPECT_EQ(engine.log().Count("Unpause Audio"), 1u);
}

TEST_F(ClipLibraryTest, WithoutADatabaseTheManagerFailsToStart) {
    // Leaves the configuration with nowhere to load a database from. Init is still expected to
    // return normally and to report the failure in the log.
    AudioConfiguration::SetResources("/nonexistent", nullptr);
    AudioManagement::Init();
    EXPECT_TRUE(engine.log().Contains("Audio Management: database has not been created"));
}

TEST_F(ClipLibraryTest, LoadedFileJoinsTheCacheAndAFailedLoadSaysNothing) {
    TempDir dir;
    ASSERT_TRUE(engine::WriteWav(*Clip("bell", 0.5f), dir.File("bell.wav"), nullptr));
    AudioManagement& library = Library({});
    engine::AudioClipPtr got;
    // The engine is not stepped here, so the load has to finish, callback included, before
    // StartCoroutine returns.
    library.StartCoroutine(library.LoadClip(dir.File("bell.wav"), "bell", [&](engine::AudioClipPtr c) { got = c; }));
    ASSERT_TRUE(got);
    // Half a second at 1000 samples per second, unchanged by the trip through the file.
    EXPECT_EQ(got->samples.size(), 500u);
    EXPECT_EQ(library.cache().at("bell"), got);
    EXPECT_TRUE(engine.log().Contains("Audio clip loaded: bell time: "));

    // The number of log lines is compared before and after, so a message of whatever wording would
    // fail the test. The caller is told nothing either: the callback is not run and no entry is
    // cached.
    const size_t lines = engine.log().lines().size();
    bool called = false;
    library.StartCoroutine(
        library.LoadClip(dir.File("missing.wav"), "gone", [&](engine::AudioClipPtr) { called = true; }));
    EXPECT_FALSE(called);
    EXPECT_EQ(library.cache().count("gone"), 0u);
    EXPECT_EQ(engine.log().lines().size(), lines);
}

TEST_F(ClipLibraryTest, TheGamesAssetResolvesEveryClipAndTheExampleSpeaksByKey) {
    scenes::InstallAudioLibrary(engine);
    AudioManagement& library = *AudioManagement::Instance;
    // Compares pointers: the cache must hold the very clip objects that GameClips returns, each
    // under its own name as the key.
    for (const auto& clip : scenes::GameClips()) EXPECT_EQ(library.cache().at(clip->name), clip) << clip->name;

    engine::GameObject* obj = engine.CreateObject("Example");
    auto* music = Player().gameObject().GetComponent<SourceAudio>();
    auto* example = obj->AddComponent<AudioTest>();
    example->_musicSource = music;
    // The second argument is the key, and it picks the clip that is counted below.
    example->_musicClip = AudioDataProperty("id", "tropical");
    // The test never calls Play itself; the example component does so within this step, which is
    // why its fields are set first.
    engine.Step(0.016f);
    EXPECT_EQ(out().playCounts().at("tropical"), 1);
}

TEST(AudioDataTest, NewEntriesGetDistinctStandardGuids) {
    // The form of a random (version 4) UUID in lower case: the third group starts with 4 and the
    // fourth with 8, 9, a or b.
    const std::regex form("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}");
    std::set<std::string> ids;
    for (int i = 0; i < 50; ++i) {
        AudioData d;
        EXPECT_TRUE(std::regex_match(d.ID(), form)) << d.ID();
        ids.insert(d.ID());
    }
    EXPECT_EQ(ids.size(), 50u);
    // An identifier passed in is kept as it is, even when it does not have that form.
    EXPECT_EQ(AudioData("kept").ID(), "kept");
    EXPECT_EQ(AudioDataProperty().Key(), "None");
}

}  // namespace
