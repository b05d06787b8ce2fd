/*
 * Drives the life of objects, components and scenes, frame by frame through Step. Creation is held
 * back: objects made between beginBuild and endBuild gather in building_ and wake when the
 * outermost build closes. Destruction is held back too: Destroy only sets flags and queues, and
 * flushDestroys later calls the hooks, unlinks and frees. Between the two, the flags on each
 * component (awoken_, enableCalled_, started_, destroyPending_) decide which hooks it may still
 * get. The raw pointers in the component lists stay valid because entries are erased before their
 * components are freed.
 */
#include "platform/engine/EngineInternal.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

#include <algorithm>
#include <exception>

namespace engine {
namespace {
Engine* gCurrent = nullptr;
}

Engine::Engine() : clock_(std::make_unique<SystemClock>()), audio_(std::make_unique<SilentAudioOutput>()) {
    // Remembering the earlier engine lets the destructor put it back: with A made before B,
    // Current() gives B, and A again once B is gone. This relies on engines being destroyed newest
    // first.
    previousCurrent_ = gCurrent;
    gCurrent = this;
    // A nameless scene stands from the start, so CreateObject and LoadSceneNow can use
    // activeScene_ without a null check.
    scenes_.push_back(std::make_unique<Scene>(Scene{"", false}));
    activeScene_ = scenes_.back().get();
    // Kept outside scenes_ and never made the active scene, so a scene load does not unload it.
    persistentScene_ = std::make_unique<Scene>(Scene{"DontDestroyOnLoad", true});
}

Engine::~Engine() {
    for (auto& o : objects_)
        if (!o->transform().parent()) markForDestroy(*o);
    // The last hooks run here, in the destructor's body, while the log, clock and other members
    // still exist and before Current() changes.
    flushDestroys();
    for (auto& r : routines_)
        if (r->root) r->root.destroy();
    routines_.clear();
    if (gCurrent == this) gCurrent = previousCurrent_;
}

Engine* Engine::Current() { return gCurrent; }

// ---------------------------------------------------------------- objects

GameObject* Engine::CreateObject(std::string name, Transform* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject* obj = objects_.back().get();
    obj->scene_ = activeScene_;
    // A child takes its parent's scene and active state. Under an inactive parent it starts
    // inactive, so its components do not wake until the tree is activated.
    if (parent) {
        obj->transform_.parent_ = parent;
        parent->children_.push_back(&obj->transform_);
        obj->scene_ = parent->gameObject().scene_;
        obj->activeInHierarchy_ = parent->gameObject().activeInHierarchy_;
    }
    if (buildDepth_ > 0) building_.push_back(obj);
    return obj;
}

GameObject* Engine::Instantiate(const Template& t, Transform* parent, bool worldPositionStays) {
    // With a build open, attachComponent calls no Awake, so the hooks first run when the placement
    // and all that t.build adds are in place.
    beginBuild();
    GameObject* obj = CreateObject(t.name + "(Clone)", parent);
    obj->transform_.localPosition_ = t.position;
    obj->transform_.localRotation_ = t.rotation;
    obj->transform_.localScale_ = t.scale;
    if (parent && worldPositionStays) {
        // These replace the local position and rotation set above; the scale stays local. Without
        // a parent, local and world placement are the same, so the step is skipped.
        obj->transform_.setPosition(t.position);
        obj->transform_.setRotation(t.rotation);
    }
    if (t.build) t.build(*obj);
    endBuild();
    return obj;
}

GameObject* Engine::Instantiate(const Template& t, Vec3 position, Quat rotation, Transform* parent) {
    beginBuild();
    GameObject* obj = CreateObject(t.name + "(Clone)", parent);
    // This overload takes its placement from the arguments; of the template's own, only the scale
    // is used.
    obj->transform_.localScale_ = t.scale;
    obj->transform_.setPosition(position);
    obj->transform_.setRotation(rotation);
    if (t.build) t.build(*obj);
    endBuild();
    return obj;
}

void Engine::endBuild() {
    // Only the outermost build wakes objects. A scene builder that calls Instantiate goes from
    // depth 1 to 2 and back to 1, and returns here without waking anything.
    if (--buildDepth_ > 0) return;
    std::vector<GameObject*> made;
    // Emptied before any hook runs: an Awake that calls Instantiate opens a build of its own,
    // which must not touch the list being walked.
    made.swap(building_);
    for (GameObject* obj : made) {
        if (obj->destroyPending_ || !obj->activeInHierarchy_) continue;
        // By index, since an Awake may add components to this object. One that was already woken
        // on being added is not woken twice, as awakeAndEnable checks awoken_.
        for (size_t i = 0; i < obj->components_.size(); ++i) awakeAndEnable(obj->components_[i].get());
    }
}

void Engine::attachComponent(GameObject& obj, Component* c) {
    c->gameObject_ = &obj;
    components_.push_back(c);
    // Only components whose class has per-frame work are visited every frame.
    if (c->hooks_ & Component::kHasUpdate) updaters_.push_back(c);
    if (c->hooks_ & Component::kHasLateUpdate) lateUpdaters_.push_back(c);
    if (c->hooks_ & Component::kHasFixedUpdate) fixedUpdaters_.push_back(c);
    // On a live object outside a build, Awake and OnEnable run before this returns. Otherwise
    // endBuild or a later activateTree sees to them.
    if (buildDepth_ == 0 && obj.activeInHierarchy_) awakeAndEnable(c);
}

void Engine::awakeAndEnable(Component* c) {
    if (!c->awoken_) {
        // Set before the hook, so that an Awake which switches its own object off and on does not
        // run again.
        c->awoken_ = true;
        // Queued even when disabled: Awake does not depend on enabled_, and runStarts keeps the
        // component waiting until it is enabled.
        pendingStart_.push_back(c);
        guarded(c, "Awake", [c] { c->Awake(); });
    }
    enableComponent(c);
}

void Engine::enableComponent(Component* c) {
    // enableCalled_ pairs the hooks: a second OnEnable needs an OnDisable in between, and
    // disableComponent does nothing for a component that was never enabled.
    if (c->enableCalled_ || !c->enabled_ || c->destroyPending_ || !c->awoken_) return;
    if (!c->gameObject_->activeInHierarchy_) return;
    c->enableCalled_ = true;
    guarded(c, "OnEnable", [c] { c->OnEnable(); });
}

void Engine::disableComponent(Component* c) {
    if (!c->enableCalled_) return;
    c->enableCalled_ = false;
    guarded(c, "OnDisable", [c] { c->OnDisable(); });
}

// Lists each parent before its children, an order activateTree depends on.
static void CollectTree(GameObject& obj, std::vector<GameObject*>& out) {
    out.push_back(&obj);
    for (Transform* c : obj.transform().children()) CollectTree(c->gameObject(), out);
}

// Flags first, hooks second, so that a hook sees the whole subtree in its new state.
void Engine::activateTree(GameObject& root) {
    std::vector<GameObject*> tree, changed;
    CollectTree(root, tree);
    for (GameObject* o : tree) {
        Transform* p = o->transform_.parent_;
        // The parent's flag is already the new one, as parents come first in the list. If the root
        // goes inactive, a child with activeSelf_ set changes too, while a child switched off
        // itself was inactive before and gets no hooks.
        bool now = o->activeSelf_ && (!p || p->gameObject().activeInHierarchy_);
        if (now != o->activeInHierarchy_) {
            o->activeInHierarchy_ = now;
            changed.push_back(o);
        }
    }
    for (GameObject* o : changed) {
        for (size_t i = 0; i < o->components_.size(); ++i) {
            Component* c = o->components_[i].get();
            if (o->activeInHierarchy_) {
                if (buildDepth_ == 0) awakeAndEnable(c);
            } else {
                disableComponent(c);
                // After OnDisable, so that a routine started in that hook is covered as well.
                StopRoutines(c);
            }
        }
    }
}

// One walk serves both directions, because the new state is worked out from activeSelf_. The
// caller must set that flag first.
void Engine::deactivateTree(GameObject& root) { activateTree(root); }

void Engine::Destroy(GameObject* obj) {
    if (!obj || obj->destroyPending_) return;
    markForDestroy(*obj);
}

void Engine::markForDestroy(GameObject& obj) {
    std::vector<GameObject*> tree;
    CollectTree(obj, tree);
    for (GameObject* o : tree) {
        // The whole tree is flagged at once, so its components get no further Start, Update or
        // OnEnable while they wait to be freed. Only the root is queued; flushDestroys collects
        // the tree again.
        o->destroyPending_ = true;
        for (auto& c : o->components_) c->destroyPending_ = true;
    }
    destroyQueue_.push_back(&obj);
    destroysPending_ = true;
}

void Engine::Destroy(Component* c) {
    if (!c || c->destroyPending_) return;
    c->destroyPending_ = true;
    componentDestroyQueue_.push_back(c);
    destroysPending_ = true;
}

void Engine::Destroy(GameObject* obj, float delaySeconds) {
    if (!obj) return;
    // Held as a Ref and not a plain pointer, since the object may be destroyed before the delay is
    // over; Step then drops the entry.
    delayedDestroys_.push_back({Ref<GameObject>(obj), time_.time + delaySeconds});
}

void Engine::DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    GameObject* root = obj;
    while (root->transform_.parent_) root = &root->transform_.parent_->gameObject();
    std::vector<GameObject*> tree;
    CollectTree(*root, tree);
    for (GameObject* o : tree) o->scene_ = persistentScene_.get();
}

GameObject* Engine::Find(std::string_view name) const {
    for (auto& o : objects_)
        if (o->activeInHierarchy_ && o->name_ == name) return o.get();
    return nullptr;
}

void Engine::flushDestroys() {
    // An OnDisable or OnDestroy may ask for more destructions. These land in the emptied queues
    // and set the flag again, so another pass handles them before this returns.
    while (destroysPending_) {
        destroysPending_ = false;
        std::vector<GameObject*> roots;
        roots.swap(destroyQueue_);
        std::vector<Component*> loose;
        loose.swap(componentDestroyQueue_);

        std::vector<GameObject*> doomed;
        for (GameObject* r : roots) CollectTree(*r, doomed);
        // Every OnDisable of the pass runs before its first OnDestroy, while all the doomed
        // objects are still linked and allocated.
        for (GameObject* o : doomed)
            for (auto& c : o->components_) disableComponent(c.get());
        for (Component* c : loose) disableComponent(c);
        auto destroyHook = [this](Component* c) {
            // A component that never woke gets no OnDestroy. markDead comes last, so the hook
            // still sees the component alive; the erasures below go by alive().
            if (c->awoken_) guarded(c, "OnDestroy", [c] { c->OnDestroy(); });
            StopRoutines(c);
            CancelTimers(c);
            c->markDead();
        };
        for (GameObject* o : doomed)
            for (auto& c : o->components_) destroyHook(c.get());
        for (Component* c : loose) destroyHook(c);

        // Unlink before freeing, so that no transform points at a freed parent.
        for (GameObject* r : roots) r->transform_.detach();
        for (GameObject* o : doomed) {
            o->markDead();
            o->transform_.parent_ = nullptr;
            o->transform_.children_.clear();
        }
        // Only the lists a dead component can be in are scanned: most have no per-frame hook.
        unsigned deadHooks = 0;
        for (GameObject* o : doomed)
            for (auto& c : o->components_) deadHooks |= c->hooks_;
        for (Component* c : loose) deadHooks |= c->hooks_;
        auto dead = [](const Component* c) { return !c->alive(); };
        std::erase_if(components_, dead);
        if (deadHooks & Component::kHasUpdate) std::erase_if(updaters_, dead);
        if (deadHooks & Component::kHasLateUpdate) std::erase_if(lateUpdaters_, dead);
        if (deadHooks & Component::kHasFixedUpdate) std::erase_if(fixedUpdaters_, dead);
        std::erase_if(pendingStart_, dead);
        for (Component* c : loose) {
            GameObject& owner = *c->gameObject_;
            auto& list = owner.components_;
            // The type checks read the component, so they must come before the erase that frees
            // it. Its owner can still be used even when doomed in the same pass, because objects
            // are freed only after this loop.
            if (ComponentAs<Graphic>(c)) --owner.graphicCount_;
            const bool wasRect = owner.rectTransform_ == c;
            std::erase_if(list, [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (wasRect) {
                owner.rectTransform_ = nullptr;
                // Another RectTransform left on the object takes over, so the cached pointer never
                // refers to the freed one.
                for (auto& p : list)
                    if (auto* rt = ComponentAs<RectTransform>(p.get())) {
                        owner.rectTransform_ = rt;
                        break;
                    }
            }
        }
        std::erase_if(objects_, [](const std::unique_ptr<GameObject>& o) { return !o->alive(); });
        std::erase_if(routines_, [](const std::unique_ptr<RunningRoutine>& r) {
            if (!r->stopped) return false;
            if (r->root) r->root.destroy();
            return true;
        });
    }
}

// ---------------------------------------------------------------- scenes

void Engine::RegisterScene(const std::string& name, SceneBuilder builder) {
    // Registering a known name again swaps its builder but keeps its build index.
    if (!builders_.count(name)) buildOrder_.push_back(name);
    builders_[name] = std::move(builder);
}

bool Engine::LoadScene(int buildIndex) {
    if (buildIndex < 0 || size_t(buildIndex) >= buildOrder_.size()) {
        log_.Error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the build (" + std::to_string(buildOrder_.size()) +
                   " scenes)");
        return false;
    }
    return LoadScene(buildOrder_[size_t(buildIndex)]);
}

bool Engine::LoadScene(const std::string& name) {
    if (!HasScene(name)) {
        log_.Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    // Only the name is noted, and Step loads it after the frame's destructions. A second request
    // in the same frame replaces the first.
    pendingScene_ = name;
    return true;
}

void Engine::unloadScene(Scene* scene) {
    for (auto& o : objects_)
        if (o->scene_ == scene && !o->transform_.parent_ && !o->destroyPending_) markForDestroy(*o);
    flushDestroys();
}

bool Engine::LoadSceneNow(const std::string& name) {
    auto it = builders_.find(name);
    if (it == builders_.end()) {
        log_.Error("Scene '" + name + "' couldn't be loaded because it has not been registered");
        return false;
    }
    std::string previous = activeScene_->name;
    Scene* old = activeScene_;
    // Objects point at their scene, so they are destroyed before the scene is freed. The name was
    // copied above because the signal needs it afterwards.
    unloadScene(old);
    std::erase_if(scenes_, [old](const std::unique_ptr<Scene>& s) { return s.get() == old; });
    scenes_.push_back(std::make_unique<Scene>(Scene{name, false}));
    activeScene_ = scenes_.back().get();
    // The open build keeps every Awake back until the builder has returned, so hooks can find any
    // object of the scene whatever the order of creation.
    beginBuild();
    try {
        it->second(*this);
    } catch (const std::exception& e) {
        log_.Exception("building scene " + name + ": " + e.what());
    }
    endBuild();
    activeSceneChanged.Emit(previous, name);
    return true;
}

// ---------------------------------------------------------------- frames

void Engine::AddFrameHook(FramePhase phase, std::function<void(float)> hook) {
    hooks_[int(phase)].push_back(std::move(hook));
}

// By index: a hook may register another hook, which must not invalidate the loop.
void Engine::runHooks(FramePhase phase, float dt) {
    auto& list = hooks_[int(phase)];
    for (size_t i = 0; i < list.size(); ++i) list[i](dt);
}

void Engine::runStarts() {
    std::vector<Component*> waiting;
    // The size is read anew each turn: if one Start creates an active object, its components join
    // the end of this list and start in the same pass.
    for (size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        if (c->started_ || c->destroyPending_) continue;
        // Inactive or disabled components are carried over to the next frame; started and doomed
        // ones drop out of the list.
        if (!c->isActiveAndEnabled()) {
            waiting.push_back(c);
            continue;
        }
        c->started_ = true;
        guarded(c, "Start", [c] { c->Start(); });
    }
    pendingStart_.swap(waiting);
}

static bool Runs(const Component* c) {
    return c->enabled() && c->gameObject().activeInHierarchy() && !c->gameObject().destroyPending();
}

// Over the list as it stood when the phase began: components made during it wait for their Start.
void Engine::runPhase(const std::vector<Component*>& list, const char* hook, void (Component::*fn)()) {
    // The list may grow during a hook but must not shrink below this count, one reason why
    // destructions wait until the phases are over.
    const size_t n = list.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c->started_ && Runs(c)) guarded(c, hook, [c, fn] { (c->*fn)(); });
    }
}

void Engine::Step(float dt) {
    time_.deltaTime = dt;
    time_.time += dt;
    time_.frameCount++;
    sceneLoadedAtEnd_ = false;
    clock_->Advance(dt);
    audio_->Advance(dt);

    runStarts();

    fixedAccumulator_ += dt;
    const double fixedStep = time_.fixedDeltaTime;
    // Time left over carries to the next frame: with a step of 0.02, a frame of 0.05 runs two
    // steps and leaves 0.01. The 1e-7 stops rounding from putting off a step that is due, and a
    // step of zero or less would never end the loop, so it runs none.
    while (fixedStep > 0 && fixedAccumulator_ + 1e-7 >= fixedStep) {
        fixedAccumulator_ -= fixedStep;
        runPhase(fixedUpdaters_, "FixedUpdate", &Component::FixedUpdate);
        runHooks(FramePhase::FixedStep, float(fixedStep));
    }

    runPhase(updaters_, "Update", &Component::Update);
    runHooks(FramePhase::AfterUpdate, dt);
    runRoutines();
    runTimers();
    runPhase(lateUpdaters_, "LateUpdate", &Component::LateUpdate);
    runHooks(FramePhase::LateFrame, dt);

    // Handled before flushDestroys, so an object whose delay has run out goes in this same frame.
    if (!delayedDestroys_.empty()) {
        std::vector<DelayedDestroy> keep;
        for (auto& d : delayedDestroys_) {
            if (!d.obj) continue;
            if (time_.time >= d.at)
                Destroy(d.obj.get());
            else
                keep.push_back(d);
        }
        delayedDestroys_.swap(keep);
    }
    flushDestroys();
    if (!pendingScene_.empty()) {
        std::string next;
        // Cleared before loading, so that a LoadScene call from the new scene's Awake is kept for
        // the end of the next frame.
        next.swap(pendingScene_);
        sceneLoadedAtEnd_ = LoadSceneNow(next);
    }
    runHooks(FramePhase::EndFrame, dt);
    input_.EndFrame();
}

void Engine::SendApplicationPause(bool paused) {
    // Components added by these hooks are not called. Disabled and inactive ones are, as long as
    // they have woken.
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyPending_)
            guarded(c, "OnApplicationPause", [c, paused] { c->OnApplicationPause(paused); });
    }
    applicationPaused.Emit(paused);
}

void Engine::SendApplicationQuit() {
    const size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c->awoken_ && !c->destroyPending_) guarded(c, "OnApplicationQuit", [c] { c->OnApplicationQuit(); });
    }
    applicationQuitting.Emit();
    // Set last, so that whoever watches the flag sees it only after the components and the
    // signal's listeners have had their turn.
    application_.quitRequested = true;
}

}  // namespace engine
