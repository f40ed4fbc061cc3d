/*
 * Runs the game's objects through their life: creation, waking, starting, per-frame calls and
 * teardown. A component enters through registerComponent, is woken at once or when the outermost
 * construction batch ends, and then sits in pendingStarts_ until runStarts moves it to running_,
 * which the update passes walk. The flags awoken_, enabledCalled_, started_ and destroying_ record
 * how far it has come, and the lists must change in step with them. Destruction is queued during
 * the frame and carried out near its end; freed entries leave null slots that compactLists removes
 * later. A scene load comes last and reuses the same teardown and construction paths.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

Engine::Engine(EngineOptions options)
    : random_(options.seed), date_(std::make_unique<SystemDateSource>()) {
    if (options.virtualClock) {
        // The raw pointer is taken before the move because clock_ owns the object and knows it
        // only as a RealClock.
        auto clock = std::make_unique<VirtualClock>(options.realStep);
        virtualClock_ = clock.get();
        clock_ = std::move(clock);
    } else {
        clock_ = std::make_unique<SteadyClock>();
    }
}

Engine::~Engine() {
    // Set first, so that a disable or destroy hook run below has its scene load refused by
    // requestLoad.
    scenePhase_ = ScenePhase::ShuttingDown;
    unloadScene();
    // unloadScene spares the roots marked to outlive a load, so this loop takes them. The size is
    // read again on each pass, which also reaches objects that a teardown hook appends.
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        GameObject* object = objects_[i].get();
        if (object && !object->parent()) destroyNow(object);
    }
    routines_.killAll();
    objects_.clear();
    // Later systems may lean on earlier ones; they go first.
    systemIndex_.clear();
    while (!systems_.empty()) systems_.pop_back();
}

void Engine::setClock(std::unique_ptr<RealClock> clock) {
    clock_ = std::move(clock);
    // Keeps the typed pointer in step with the owner; it becomes null when the new clock is not a
    // virtual one.
    virtualClock_ = dynamic_cast<VirtualClock*>(clock_.get());
}

// ---- objects ----

GameObject* Engine::createObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(*this, std::move(name));
    GameObject* raw = object.get();
    // The index is the slot the next push_back fills. destroyNow uses it to clear the slot without
    // a search.
    raw->listIndex_ = objects_.size();
    objects_.push_back(std::move(object));
    if (parent) raw->setParent(parent, false);
    return raw;
}

GameObject* Engine::instantiate(const Template& t, std::optional<Vec3> position, std::optional<float> rotation,
                                GameObject* parent) {
    if (!t) {
        Log::error("Cannot copy the template '" + t.name + "': it has no builder.");
        return nullptr;
    }
    // The batch holds back the waking of the copy's components until it is parented and placed, so
    // their awake hooks see the final position. Inside an outer batch they wait for that one to
    // end.
    beginConstruction();
    GameObject* object = t.build(*this);
    if (object) {
        if (parent) object->setParent(parent, false);
        if (position) object->transform().setPosition(*position);
        if (rotation) object->transform().setRotation(*rotation);
    }
    endConstruction();
    return object;
}

GameObject* Engine::instantiate(std::string_view path, std::optional<Vec3> position, std::optional<float> rotation,
                                GameObject* parent) {
    const Template* t = templates_.find(path);
    if (!t) {
        Log::error("No template is registered under the path '" + std::string(path) + "'.");
        return nullptr;
    }
    return instantiate(*t, position, rotation, parent);
}

// A positive delay only records a due time: 2 seconds asked for at game time 10 falls due at 12.
// Otherwise the object is marked and queued but stays alive until processDestroys, so callers may
// go on using it for the rest of the current call.
void Engine::destroy(GameObject* object, float delay) {
    if (!object) return;
    if (delay > 0.0f) {
        timedDestroys_.push_back({Ref<GameObject>(object), time_.time() + delay});
        return;
    }
    object->destroyPending_ = true;
    destroyQueue_.emplace_back(object);
}

void Engine::destroy(Component* component) {
    if (component) componentDestroyQueue_.emplace_back(component);
}

void Engine::endConstruction() {
    // Only the end that takes the depth from 1 to 0 goes on to wake anything; an inner end just
    // counts down, and an end with no open batch is ignored.
    if (constructionDepth_ == 0 || --constructionDepth_ > 0) return;
    // Creation calls may build more objects; those are appended and woken in turn.
    for (std::size_t i = 0; i < pendingWake_.size(); ++i) {
        Component* c = pendingWake_[i].get();
        // The reference reads null if the component was destroyed while it waited. One on an
        // inactive object is dropped from the batch without awake, and enableCallbacks wakes it on
        // activation.
        if (c && c->gameObject().activeInHierarchy()) wakeComponent(c);
    }
    pendingWake_.clear();
}

// Serials rise from 1 and are not reused, so they record creation order. A component on an
// inactive object is listed here but not woken.
void Engine::registerComponent(Component* c) {
    c->serial_ = nextSerial_++;
    c->listIndex_ = components_.size();
    components_.push_back(c);
    if (!c->gameObject().activeInHierarchy()) return;
    if (constructionDepth_ > 0) {
        pendingWake_.emplace_back(c);
    } else {
        wakeComponent(c);
    }
}

// awoken_ is set before the hook, so a nested wake cannot run awake twice. The hook may destroy,
// disable or deactivate its own component, which is why the reference and the flags are all tested
// again before onEnable. The ComponentCall makes loadSceneNow wait meanwhile.
void Engine::wakeComponent(Component* c) {
    ComponentCall call(*this);
    Ref<Component> ref(c);
    if (!c->awoken_) {
        c->awoken_ = true;
        c->awake();
    }
    if (ref && c->enabled_ && !c->enabledCalled_ && c->gameObject().activeInHierarchy()) callOnEnable(*c);
}

void Engine::callOnEnable(Component& c) {
    // The flag and the lists are settled before the hook runs, so an onEnable that disables its
    // own component finds consistent state to undo. A component that has started goes straight
    // back to running_, so start does not run a second time.
    c.enabledCalled_ = true;
    if (c.started_) {
        running_.insert(&c);
    } else {
        pendingStarts_.insert(&c);
    }
    for (auto& [type, list] : typeLists_) {
        if (list->matches(c)) list->list.insert(&c);
    }
    c.onEnable();
}

void Engine::callOnDisable(Component& c) {
    c.enabledCalled_ = false;
    // started_ must name the same list that callOnEnable or runStarts last put the component in,
    // or a stale pointer would stay behind in the other.
    if (c.started_) {
        running_.erase(&c);
    } else {
        pendingStarts_.erase(&c);
    }
    for (auto& [type, list] : typeLists_) {
        if (list->matches(c)) list->list.erase(&c);
    }
    c.onDisable();
}

const ComponentList& Engine::typeList(std::type_index type, bool (*matches)(const Component&)) const {
    // The first request for a type scans all components once; after that callOnEnable and
    // callOnDisable maintain the list. Each list lives in its own allocation, so the returned
    // reference survives growth of the map. The scan tests enabledCalled_ rather than enabled_,
    // because only components past callOnEnable will later be taken out by callOnDisable.
    auto& slot = typeLists_[type];
    if (!slot) {
        slot = std::make_unique<TypeList>();
        slot->matches = matches;
        for (Component* c : components_) {
            if (c && c->enabledCalled_ && matches(*c)) slot->list.insert(c);
        }
    }
    return slot->list;
}

void Engine::enableCallbacks(GameObject& object, bool active) {
    ComponentCall call(*this);
    // The walk uses a snapshot of references because hooks may add or remove components on this
    // object; one destroyed on the way reads null and is skipped.
    auto comps = componentScratch_.lease();
    for (const auto& c : object.components_) comps->emplace_back(c.get());
    for (const auto& ref : *comps) {
        Component* c = ref.get();
        if (!c || c->destroying_) continue;
        if (active) {
            if (constructionDepth_ > 0 && !c->awoken_) {
                // The same component may be queued twice if its object is toggled during a batch.
                // The second wake does nothing, since its flags are already set.
                pendingWake_.push_back(ref);
            } else {
                wakeComponent(c);
            }
        } else if (c->enabledCalled_) {
            callOnDisable(*c);
        }
    }
}

GameObject* Engine::find(std::string_view name) const {
    // Returns the first match in creation order. Slots of freed objects stay null until
    // compactLists, hence the null test.
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy() && o->name() == name) return o.get();
    }
    return nullptr;
}

GameObject* Engine::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy() && o->tag() == tag) return o.get();
    }
    return nullptr;
}

std::vector<GameObject*> Engine::findGameObjectsWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o && o->activeInHierarchy() && o->tag() == tag) out.push_back(o.get());
    }
    return out;
}

std::vector<GameObject*> Engine::allObjects() const {
    std::vector<GameObject*> out;
    for (const auto& o : objects_) {
        if (o) out.push_back(o.get());
    }
    return out;
}

std::size_t Engine::objectCount() const {
    return static_cast<std::size_t>(std::count_if(objects_.begin(), objects_.end(), [](const auto& o) { return o != nullptr; }));
}

// ---- destruction ----

void Engine::teardownSubtree(GameObject& object) {
    // Children are torn down before their parent, from a copy because hooks may change the child
    // list. Within one object every component is disabled before the first onDestroy, so that hook
    // sees its siblings already disabled.
    std::vector<GameObject*> children = object.children_;
    for (GameObject* child : children) teardownSubtree(*child);
    for (const auto& c : object.components_) {
        if (c->destroying_) continue;
        if (c->enabledCalled_) callOnDisable(*c);
    }
    for (const auto& c : object.components_) {
        if (c->destroying_) continue;
        c->destroying_ = true;
        object.forgetLookups();
        // A component that was never woken gets no onDestroy, which keeps the two hooks paired.
        if (c->awoken_) c->onDestroy();
    }
}

void Engine::destroyNow(GameObject* object) {
    Ref<GameObject> ref(object);
    object->destroyPending_ = true;
    teardownSubtree(*object);
    // The hooks above run arbitrary game code, so the object is checked again before it is
    // touched.
    if (!ref) return;
    // Free the subtree, children first, so every reference into it reads as absent.
    std::vector<GameObject*> order;
    // Parents are listed before children, and the reverse walk frees the deepest first: A with
    // child B with child C is listed A, B, C and freed C, B, A.
    order.push_back(object);
    for (std::size_t i = 0; i < order.size(); ++i) {
        for (GameObject* child : order[i]->children_) order.push_back(child);
    }
    object->detachFromParent();
    for (auto it = order.rbegin(); it != order.rend(); ++it) {
        GameObject* o = *it;
        // The slot is nulled instead of erased, so the listIndex_ of every other entry stays right
        // until compactLists.
        for (const auto& c : o->components_) components_[c->listIndex_] = nullptr;
        o->children_.clear();
        o->parent_ = nullptr;
        objects_[o->listIndex_].reset();
    }
    listsDirty_ = true;
}

void Engine::destroyComponentNow(Component* c) {
    if (c->destroying_) return;
    if (c->enabledCalled_) callOnDisable(*c);
    c->destroying_ = true;
    c->gameObject().forgetLookups();
    if (c->awoken_) c->onDestroy();
    // The owner is fetched while c is alive; the erase below frees c, after which it must not be
    // used.
    GameObject& owner = c->gameObject();
    components_[c->listIndex_] = nullptr;
    std::erase(owner.contactReceivers_, c);
    auto& list = owner.components_;
    list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }), list.end());
    owner.forgetLookups();
    listsDirty_ = true;
}

void Engine::processDestroys() {
    double now = time_.time();
    for (auto& timed : timedDestroys_) {
        // The small slack lets a destroy fall due on the intended frame despite rounding in the
        // summed time.
        if (timed.object && now + 1e-9 >= timed.dueTime) {
            destroyQueue_.push_back(timed.object);
            timed.object.reset();
        }
    }
    // Drops the entries just queued and also those whose object has already gone by another route.
    std::erase_if(timedDestroys_, [](const TimedDestroy& t) { return !t.object; });
    // Destroy calls made by onDestroy hooks are handled in the same pass.
    while (!destroyQueue_.empty() || !componentDestroyQueue_.empty()) {
        // Each queue is moved out before its walk, so hooks append to a fresh one, which the outer
        // loop picks up. An object queued twice is destroyed once, as the second reference reads
        // null.
        auto components = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& ref : components) {
            if (Component* c = ref.get()) destroyComponentNow(c);
        }
        auto objects = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& ref : objects) {
            if (GameObject* o = ref.get()) destroyNow(o);
        }
    }
    compactLists();
}

void Engine::compactLists() {
    if (!listsDirty_) return;
    listsDirty_ = false;
    std::erase_if(objects_, [](const auto& o) { return o == nullptr; });
    // Indices are renumbered after the gaps close: in A, null, C the entry C moves from 2 to 1.
    // Order is kept, so lookups still go by creation.
    for (std::size_t i = 0; i < objects_.size(); ++i) objects_[i]->listIndex_ = i;
    std::erase(components_, nullptr);
    for (std::size_t i = 0; i < components_.size(); ++i) components_[i]->listIndex_ = i;
}

// ---- scenes ----

bool Engine::loadScene(std::string_view name) {
    const SceneInfo* scene = scenes_.find(name);
    if (!scene) {
        Log::error("Scene '" + std::string(name) + "' couldn't be loaded because it is not in the scene list.");
        return false;
    }
    return requestLoad(*scene);
}

bool Engine::loadScene(int buildIndex) {
    const SceneInfo* scene = scenes_.find(buildIndex);
    if (!scene) {
        Log::error("Scene with build index " + std::to_string(buildIndex) +
                   " couldn't be loaded because it is not in the scene list.");
        return false;
    }
    return requestLoad(*scene);
}

bool Engine::reloadScene() {
    if (!activeScene_) {
        Log::error("The scene couldn't be reloaded because no scene is loaded.");
        return false;
    }
    return requestLoad(*activeScene_);
}

bool Engine::loadSceneNow(std::string_view name) {
    // True means the load was accepted; it may still be pending when this returns.
    if (!loadScene(name)) return false;
    // From inside a call into components the load waits: it would free the caller.
    if (!callingComponents()) processSceneLoad();
    return true;
}

bool Engine::callingComponents() const {
    return inFrame_ || scenePhase_ != ScenePhase::Idle || componentCalls_ > 0 || routines_.stepping();
}

bool Engine::requestLoad(const SceneInfo& scene) {
    // Objects being torn down cannot ask for a load: their scene is going, and the one
    // being loaded would be thrown away at once.
    if (scenePhase_ == ScenePhase::Unloading || scenePhase_ == ScenePhase::ShuttingDown) {
        std::string why = scenePhase_ == ScenePhase::ShuttingDown
                              ? std::string("the engine is shutting down")
                              : "the scene '" + (activeScene_ ? activeScene_->name : std::string()) +
                                    "' is being unloaded; ask for loads from per-frame calls, routines or "
                                    "button handlers, not from disable or destroy calls";
        Log::error("Scene '" + scene.name + "' couldn't be loaded because " + why + ".");
        return false;
    }
    pendingScene_ = &scene;
    return true;
}

void Engine::unloadScene() {
    // Roots are gathered as references first, because tearing one down may destroy another or
    // change objects_. Children go with their root.
    std::vector<Ref<GameObject>> roots;
    for (const auto& o : objects_) {
        if (o && !o->parent() && !o->dontDestroyOnLoad()) roots.emplace_back(o.get());
    }
    for (auto& ref : roots) {
        if (GameObject* o = ref.get()) destroyNow(o);
    }
    // Delayed destroys of the objects that went are dropped here; those of survivors stay.
    processDestroys();
}

void Engine::startScene(const SceneInfo& scene) {
    // Set before the build, so the builder and the awake hooks already see the new scene as
    // active.
    activeScene_ = &scene;
    beginConstruction();
    if (scene.build) scene.build(*this);
    endConstruction();
}

void Engine::processSceneLoad() {
    const SceneInfo* scene = pendingScene_;
    if (!scene) return;
    // Cleared before any hook runs, so a load asked for while the new scene is being built is kept
    // for the next pass instead of being wiped.
    pendingScene_ = nullptr;
    scenePhase_ = ScenePhase::Unloading;
    unloadScene();
    scenePhase_ = ScenePhase::Building;
    startScene(*scene);
    scenePhase_ = ScenePhase::Idle;
}

// ---- the frame ----

// The pending list holds exactly the enabled components on active objects that have not
// started, in creation order; one started in the walk moves to the running list.
void Engine::runStarts() {
    pendingStarts_.forEach([this](Component& c) {
        // The move to running_ comes before start, so a start that disables its own component
        // finds it in the list that started_ points to.
        pendingStarts_.erase(&c);
        c.started_ = true;
        running_.insert(&c);
        c.start();
    });
}

void Engine::runPhysics() {
    double fixed = time_.fixedDeltaTime();
    // Time left over from steps of another length is kept as the same share of a step: in
    // the old length it would run as many short steps at once when the step shrinks.
    if (accumulatedStep_ > 0.0 && fixed != accumulatedStep_) physicsAccumulator_ *= fixed / accumulatedStep_;
    accumulatedStep_ = fixed;
    physicsAccumulator_ += time_.deltaTime();
    int steps = 0;
    // The slack absorbs rounding so that, say, 0.25 × 1/60 s sums to whole 0.005 s steps.
    while (physicsAccumulator_ + fixed * 1e-4 >= fixed && time_.timeScale() > 0.0f) {
        if (steps == kMaxPhysicsStepsPerFrame) {
            // Past the cap the physics falls behind instead of piling up work for later
            // frames; what is left of a step is kept.
            physicsAccumulator_ = std::fmod(physicsAccumulator_, fixed);
            break;
        }
        physicsAccumulator_ -= fixed;
        // By index: a step may register another system.
        for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->step(static_cast<float>(fixed));
        deliverEvents();
        ++physicsSteps_;
        ++steps;
        // Components created or enabled by this step's calls get their start before the next step.
        runStarts();
    }
    // The slack in the loop test can let a step run slightly early and leave a tiny negative
    // remainder.
    if (physicsAccumulator_ < 0.0) physicsAccumulator_ = 0.0;
}

// The running list holds exactly the started, enabled components on active objects, in
// execution order.
void Engine::runUpdates() {
    running_.forEach([](Component& c) { c.update(); });
}

void Engine::runLateUpdates() {
    running_.forEach([](Component& c) { c.lateUpdate(); });
}

void Engine::frame() {
    // While this is set, loadSceneNow only leaves its request pending; processSceneLoad serves it
    // at the end, when no component call is on the stack.
    inFrame_ = true;
    clock_->beginFrame();
    time_.beginFrame(clock_->now());
    routines_.setClocks(time_.frameCount(), time_.time(), time_.realtimeSinceStartup());
    readingInput_ = true;
    for (auto& hook : inputHooks_) hook();
    readingInput_ = false;
    deliverEvents();
    runStarts();
    runPhysics();
    // Catches components the earlier walk passed by, such as an older one enabled by a younger
    // one's start, so that they start before this frame's updates even if no physics step ran.
    runStarts();
    runUpdates();
    deliverEvents();
    routines_.runTimed(time_.frameCount(), time_.time(), time_.realtimeSinceStartup());
    deliverEvents();
    runLateUpdates();
    deliverEvents();
    for (auto& hook : drawHooks_) hook();
    routines_.runEndOfFrame();
    deliverEvents();
    processDestroys();
    processSceneLoad();
    inFrame_ = false;
}

void Engine::addEventPoint(EventPoint* point) {
    // Adding a listener twice has no effect, so each is called once per event point.
    if (std::find(eventPoints_.begin(), eventPoints_.end(), point) == eventPoints_.end()) eventPoints_.push_back(point);
}

void Engine::removeEventPoint(EventPoint* point) {
    eventPoints_.erase(std::remove(eventPoints_.begin(), eventPoints_.end(), point), eventPoints_.end());
}

// By index: a delivery may add or remove a listener.
void Engine::deliverEvents() {
    for (std::size_t i = 0; i < eventPoints_.size(); ++i) eventPoints_[i]->deliverEvents();
}

void Engine::runFrames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

}  // namespace engine
