// The order in which the engine calls the components' hooks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Engine.h"

using namespace engine;

namespace {

// Every Recorder appends here, whichever object it sits on, so one list shows the order of hooks
// across objects. It outlives the single test, which is why the fixture empties it.
std::vector<std::string> gEvents;

class Recorder : public Component {
public:
    explicit Recorder(std::string tag) : tag_(std::move(tag)) {}
    void Awake() override { gEvents.push_back(tag_ + ".Awake"); }
    void OnEnable() override { gEvents.push_back(tag_ + ".OnEnable"); }
    void Start() override { gEvents.push_back(tag_ + ".Start"); }
    void Update() override { gEvents.push_back(tag_ + ".Update"); }
    void OnDisable() override { gEvents.push_back(tag_ + ".OnDisable"); }
    void OnDestroy() override { gEvents.push_back(tag_ + ".OnDestroy"); }

private:
    std::string tag_;
};

// A singleton that survives scene loads and lets a second copy remove itself at creation.
class Keeper : public Recorder {
public:
    Keeper() : Recorder("K") {}
    // The first keeper to awake. Each later one compares itself with this pointer to find out that
    // it is a duplicate.
    static Keeper* instance;
    // The base call comes first so that a duplicate's Awake is recorded too. A duplicate then
    // returns before the last two lines, so the pointer stays on the first keeper and only that
    // one is marked to survive scene loads.
    void Awake() override {
        Recorder::Awake();
        if (instance && instance != this) {
            engine().Destroy(&gameObject());
            return;
        }
        instance = this;
        engine().DontDestroyOnLoad(&gameObject());
    }
};
Keeper* Keeper::instance = nullptr;

class LifecycleTest : public ::testing::Test {
protected:
    // The engine is new for each test, but these two globals are not. A pointer left from an
    // earlier test would make the next test's first keeper take itself for a duplicate and remove
    // itself.
    void SetUp() override {
        gEvents.clear();
        Keeper::instance = nullptr;
    }
    Engine engine;
};

// Hands over the events and empties the list, so each expectation covers just what happened since
// the previous call. Several tests call it for that effect alone, to drop the creation events.
std::vector<std::string> Take() {
    auto e = gEvents;
    gEvents.clear();
    return e;
}

using Events = std::vector<std::string>;

}  // namespace

// Awake and OnEnable run as each component is added, so they come in pairs per object. Start waits
// for the first Step, where all the Starts precede all the Updates, and it does not come again in
// the second.
TEST_F(LifecycleTest, SceneLoadAwakesEverythingThenStartsBeforeAnyUpdate) {
    engine.RegisterScene("S", [](Engine& e) {
        e.CreateObject("a")->AddComponent<Recorder>("a");
        e.CreateObject("b")->AddComponent<Recorder>("b");
    });
    engine.LoadSceneNow("S");
    EXPECT_EQ(Take(), (Events{"a.Awake", "a.OnEnable", "b.Awake", "b.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"a.Start", "b.Start", "a.Update", "b.Update"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"a.Update", "b.Update"}));
}

// Destroy only marks the object, so the Ref and Find still reach it. The next Step gives it no
// Update, just OnDisable and OnDestroy. After that the raw pointer must not be followed, while the
// Ref tests false.
TEST_F(LifecycleTest, DestroyIsDeferredToTheEndOfTheFrameAndDisablesFirst) {
    GameObject* obj = engine.CreateObject("x");
    obj->AddComponent<Recorder>("x");
    Ref<GameObject> ref(obj);
    engine.Step(0.016f);
    Take();
    engine.Destroy(obj);
    EXPECT_TRUE(ref);  // still there until the frame ends
    EXPECT_EQ(engine.Find("x"), obj);
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"x.OnDisable", "x.OnDestroy"}));
    EXPECT_FALSE(ref);
    EXPECT_EQ(engine.Find("x"), nullptr);
}

TEST_F(LifecycleTest, InactiveObjectsAreNeitherStartedNorUpdated) {
    GameObject* parent = engine.CreateObject("p");
    GameObject* child = engine.CreateObject("c", &parent->transform());
    // Must come before the component is added: on an active object Awake would run at once. Here
    // the child is inactive through its parent alone, which is enough to hold back every hook and
    // to hide it from Find.
    parent->SetActive(false);
    child->AddComponent<Recorder>("c");
    engine.Step(0.016f);
    EXPECT_EQ(Take(), Events{});
    EXPECT_FALSE(child->activeInHierarchy());
    EXPECT_EQ(engine.Find("c"), nullptr);

    // Activation delivers the postponed Awake and OnEnable immediately, without a Step. Start
    // still waits for the next frame.
    parent->SetActive(true);
    EXPECT_EQ(Take(), (Events{"c.Awake", "c.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"c.Start", "c.Update"}));
    parent->SetActive(false);
    EXPECT_EQ(Take(), (Events{"c.OnDisable"}));
}

TEST_F(LifecycleTest, DisablingAComponentStopsItsUpdates) {
    auto* r = engine.CreateObject("r")->AddComponent<Recorder>("r");
    engine.Step(0.016f);
    Take();
    r->setEnabled(false);
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"r.OnDisable"}));
    // Enabling again calls OnEnable at once, but not Awake a second time.
    r->setEnabled(true);
    EXPECT_EQ(Take(), (Events{"r.OnEnable"}));
}

TEST_F(LifecycleTest, ObjectsMadeDuringUpdateStartNextFrame) {
    struct Spawner : Component {
        void Update() override {
            // Awake and OnEnable of the new object run inside this very Update, while its Start
            // and Update wait for the next Step. Without the flag each frame would create another
            // object, and the second Take would hold a further Awake.
            if (!done) engine().CreateObject("n")->AddComponent<Recorder>("n");
            done = true;
        }
        bool done = false;
    };
    engine.CreateObject("s")->AddComponent<Spawner>();
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"n.Awake", "n.OnEnable"}));
    engine.Step(0.016f);
    EXPECT_EQ(Take(), (Events{"n.Start", "n.Update"}));
}

TEST_F(LifecycleTest, SceneLoadKeepsSurvivorsAndADuplicateRemovesItself) {
    std::vector<std::string> changes;
    auto conn = engine.activeSceneChanged.Connect(
        [&](const std::string& from, const std::string& to) { changes.push_back(from + ">" + to); });
    engine.RegisterScene("Main", [](Engine& e) {
        e.CreateObject("keeper")->AddComponent<Keeper>();
        e.CreateObject("local")->AddComponent<Recorder>("L");
    });
    engine.RegisterScene("Other", [](Engine& e) { e.CreateObject("other"); });
    engine.LoadSceneNow("Main");
    Keeper* first = Keeper::instance;
    engine.Step(0.016f);
    Take();

    engine.LoadScene("Other");  // at the end of the frame
    EXPECT_NE(engine.Find("local"), nullptr);
    engine.Step(0.016f);
    // The scene change comes after the frame's updates, so both components still get one. The
    // keeper has no OnDisable here because it is carried over; only the local object is torn down.
    EXPECT_EQ(Take(), (Events{"K.Update", "L.Update", "L.OnDisable", "L.OnDestroy"}));
    EXPECT_EQ(engine.Find("local"), nullptr);
    EXPECT_NE(engine.Find("keeper"), nullptr);
    EXPECT_EQ(engine.activeSceneName(), "Other");

    engine.LoadSceneNow("Main");  // brings a second keeper, which removes itself
    engine.Step(0.016f);
    Events events = Take();
    EXPECT_EQ(Keeper::instance, first);
    // The duplicate is destroyed before it could start, and the surviving keeper started long ago,
    // so no Start is due. The single OnDestroy below belongs to the duplicate.
    EXPECT_EQ(std::count(events.begin(), events.end(), "K.Start"), 0);
    EXPECT_EQ(std::count(events.begin(), events.end(), "K.OnDestroy"), 1);
    EXPECT_EQ(engine.FindObjectsOfType<Keeper>().size(), 1u);
    // The first load reports an empty name as the scene it came from.
    EXPECT_EQ(changes, (std::vector<std::string>{">Main", "Main>Other", "Other>Main"}));
}

TEST_F(LifecycleTest, TemplatesKeepOrReplaceTheirPlacement) {
    GameObject* parent = engine.CreateObject("parent");
    parent->transform().setLocalPosition({10, 0, 0});
    // The last member is the template's own placement. With false it is taken relative to the
    // parent, x = 10 + 1 = 11; with true it is kept as a world position, so x stays 1 under the
    // same parent.
    Template t{"thing", [](GameObject& root) { root.AddComponent<Recorder>("t"); }, Vec3{1, 2, 3}};
    GameObject* local = engine.Instantiate(t, &parent->transform(), false);
    GameObject* world = engine.Instantiate(t, &parent->transform(), true);
    EXPECT_EQ(local->name(), "thing(Clone)");
    EXPECT_EQ(local->transform().position(), (Vec3{11, 2, 3}));
    EXPECT_EQ(world->transform().position(), (Vec3{1, 2, 3}));
    EXPECT_EQ(parent->transform().childCount(), 2);
    EXPECT_EQ(Take(), (Events{"t.Awake", "t.OnEnable", "t.Awake", "t.OnEnable"}));
}

TEST_F(LifecycleTest, AFailingHookIsLoggedAndTheFrameGoesOn) {
    struct Thrower : Component {
        void Update() override { throw std::runtime_error("boom"); }
    };
    // The failing object is created first, so its exception is thrown ahead of the other's Update.
    // That Update appears in the events only if the exception is caught for each component
    // separately.
    engine.CreateObject("bad")->AddComponent<Thrower>();
    engine.CreateObject("good")->AddComponent<Recorder>("g");
    engine.Step(0.016f);
    EXPECT_TRUE(engine.log().Contains("Update of bad: boom"));
    EXPECT_EQ(engine.log().lines().back().level, LogLevel::Exception);
    EXPECT_EQ(Take(), (Events{"g.Awake", "g.OnEnable", "g.Start", "g.Update"}));
}

TEST_F(LifecycleTest, OnlyComponentsWithPerFrameWorkAreVisitedEachFrame) {
    struct FixedOnly : Component {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    struct Updater : Component {
        int updates = 0;
        void Update() override { ++updates; }
    };
    struct Late : Component {
        int late = 0;
        void LateUpdate() override { ++late; }
    };
    GameObject* obj = engine.CreateObject("o");
    auto* fixed = obj->AddComponent<FixedOnly>();
    auto* updater = obj->AddComponent<Updater>();
    auto* late = obj->AddComponent<Late>();
    // Each component overrides a single hook, and none may be missed for lacking the others. Steps
    // of 0.02 s are expected to bring one FixedUpdate each, so all three counters reach 6.
    for (int i = 0; i < 6; ++i) engine.Step(0.02f);
    EXPECT_EQ(fixed->fixed, 6);
    EXPECT_EQ(updater->updates, 6);
    EXPECT_EQ(late->late, 6);
}
