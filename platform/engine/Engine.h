#pragma once
// The engine: owns the objects and scenes, steps frames and calls the components' hooks.
//
// One frame (Step):
//   1. game time and the device clock advance
//   2. Start for every component that has not started (new ones included, until none is left)
//   3. FixedUpdate and the physics hooks, once per fixed step that the frame covers
//   4. Update of every started, active and enabled component, over the list as it stood at the frame's start,
//      then the after-update hooks (tweens), so that LateUpdate and the late-frame hooks see this frame's values
//   5. routines and timers that are due
//   6. LateUpdate, then the late-frame hooks (animation, particles, UI layout)
//   7. destructions requested during the frame (OnDisable, then OnDestroy), then a requested scene load
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "platform/engine/Application.h"
#include "platform/engine/Clock.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Template.h"
#include "platform/engine/Time.h"
#include "platform/engine/audio/AudioOutput.h"

namespace engine {

struct Scene {
    std::string name;
    bool persistent = false;  // the scene of objects that survive scene loads
};

using SceneBuilder = std::function<void(Engine&)>;

enum class FramePhase { FixedStep, LateFrame, EndFrame, AfterUpdate };

class Engine {
public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // The engine that the static entry points (Time, Input, Random, Debug) read: the newest live one.
    static Engine* Current();

    // --- objects
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // Copies the template under `parent`. worldPositionStays: the template's placement is a world
    // placement; otherwise it is taken as local to the parent.
    GameObject* Instantiate(const Template& t, Transform* parent = nullptr, bool worldPositionStays = false);
    GameObject* Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent = nullptr);
    void Destroy(GameObject* obj);
    void Destroy(Component* c);
    void Destroy(GameObject* obj, float delaySeconds);
    void DontDestroyOnLoad(GameObject* obj);
    // The first active object with exactly this name, in creation order; nullptr when none.
    GameObject* Find(std::string_view name) const;
    template <class T>
    T* FindObjectOfType() const {
        for (Component* c : components_)
            if (auto* t = ComponentAs<T>(c); t && !c->destroyPending_ && c->gameObject().activeInHierarchy()) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> FindObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (auto* t = ComponentAs<T>(c); t && !c->destroyPending_ && c->gameObject().activeInHierarchy())
                out.push_back(t);
        return out;
    }
    size_t objectCount() const { return objects_.size(); }
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // --- scenes
    // The scenes in the order they are registered are the build's list: the first has build index 0.
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const { return builders_.count(name) != 0; }
    const std::vector<std::string>& scenesInBuild() const { return buildOrder_; }
    // Replaces the active scene at the end of the current frame. Returns false for an unknown name.
    bool LoadScene(const std::string& name);
    // The same by build index; false (and an error logged) for an index outside the build.
    bool LoadScene(int buildIndex);
    // Replaces the active scene now (start-up, tests).
    bool LoadSceneNow(const std::string& name);
    const std::string& activeSceneName() const { return activeScene_->name; }
    Scene* activeScene() const { return activeScene_; }
    Scene* persistentScene() const { return persistentScene_.get(); }
    // (previous scene name, new scene name), after the new scene's objects are awake.
    Signal<const std::string&, const std::string&> activeSceneChanged;

    // --- frames
    void Step(float deltaSeconds);
    // True after a step that ended by loading a scene: its objects are awake but none has started or updated
    // yet (their labels untranslated, their panels not yet where their animators put them), so that frame
    // is not one to show; the next step starts and updates them.
    bool sceneLoadedAtEndOfStep() const { return sceneLoadedAtEnd_; }
    void AddFrameHook(FramePhase phase, std::function<void(float dt)> hook);
    void SendApplicationPause(bool paused);
    void SendApplicationQuit();
    // After every component has had its OnApplicationPause / OnApplicationQuit: for services outside the
    // scenes that must save what they hold before the application may be stopped.
    Signal<bool> applicationPaused;
    Signal<> applicationQuitting;

    GameTime& time() { return time_; }
    InputState& input() { return input_; }
    Log& log() { return log_; }
    RandomSource& random() { return random_; }
    Application& application() { return application_; }
    DeviceClock& clock() { return *clock_; }
    void SetClock(std::unique_ptr<DeviceClock> clock) { clock_ = std::move(clock); }
    // Silent until a back end sets a real one.
    AudioOutput& audio() { return *audio_; }
    void SetAudioOutput(std::unique_ptr<AudioOutput> output) { audio_ = std::move(output); }

    // --- routines and timers (reached through Component)
    RoutineId StartRoutine(Component* owner, Routine routine);
    void StopRoutine(RoutineId id);
    void StopRoutines(const Component* owner);
    void AddTimer(Component* owner, std::function<void()> fn, float delay, float repeat);
    void CancelTimers(const Component* owner);
    size_t runningRoutineCount() const;

    // --- extensions
    // One object of type T per engine, made on first use (with the engine when T takes it) and destroyed
    // with the engine after every object: the physics world, component registries, render scratch space.
    template <class T>
    T& extension() {
        auto it = extensions_.find(std::type_index(typeid(T)));
        if (it != extensions_.end()) return *static_cast<T*>(it->second.get());
        T* made;
        if constexpr (std::is_constructible_v<T, Engine&>)
            made = new T(*this);
        else
            made = new T();
        extensions_.emplace(std::type_index(typeid(T)), ExtensionPtr(made, [](void* p) { delete static_cast<T*>(p); }));
        return *made;
    }

private:
    friend class GameObject;
    friend class Component;
    struct RunningRoutine;
    struct Timer;
    struct DelayedDestroy;

    void attachComponent(GameObject& obj, Component* c);
    void activateTree(GameObject& obj);
    void deactivateTree(GameObject& obj);
    void awakeAndEnable(Component* c);
    void enableComponent(Component* c);
    void disableComponent(Component* c);
    void beginBuild() { ++buildDepth_; }
    void endBuild();
    void runHooks(FramePhase phase, float dt);
    void runPhase(const std::vector<Component*>& list, const char* hook, void (Component::*fn)());
    void runStarts();
    void runRoutines();
    void runTimers();
    void flushDestroys();
    void markForDestroy(GameObject& obj);
    void unloadScene(Scene* scene);
    template <class F>
    void guarded(Component* c, const char* hook, F&& f);

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;                               // every component, in creation order
    std::vector<Component*> updaters_, lateUpdaters_, fixedUpdaters_;  // the ones with that per-frame hook
    std::vector<Component*> pendingStart_;
    std::vector<GameObject*> building_;  // made inside Instantiate or a scene builder
    std::vector<GameObject*> destroyQueue_;
    std::vector<Component*> componentDestroyQueue_;
    std::vector<DelayedDestroy> delayedDestroys_;
    int buildDepth_ = 0;
    bool destroysPending_ = false;

    std::map<std::string, SceneBuilder> builders_;
    std::vector<std::string> buildOrder_;
    std::vector<std::unique_ptr<Scene>> scenes_;
    Scene* activeScene_ = nullptr;
    std::unique_ptr<Scene> persistentScene_;
    std::string pendingScene_;
    bool sceneLoadedAtEnd_ = false;

    std::vector<std::unique_ptr<RunningRoutine>> routines_;
    std::vector<std::unique_ptr<Timer>> timers_;
    uint64_t nextRoutineId_ = 1;
    std::vector<std::function<void(float)>> hooks_[4];
    double fixedAccumulator_ = 0;

    GameTime time_;
    InputState input_;
    Log log_;
    RandomSource random_;
    Application application_;
    std::unique_ptr<DeviceClock> clock_;
    std::unique_ptr<AudioOutput> audio_;
    Engine* previousCurrent_ = nullptr;
    // Last, so that extensions go first while the log, hooks and clocks still stand.
    using ExtensionPtr = std::unique_ptr<void, void (*)(void*)>;
    std::unordered_map<std::type_index, ExtensionPtr> extensions_;
};

}  // namespace engine
