#pragma once
// The engine: owns the scene objects, runs the frame in its fixed order, and holds the
// clocks, random source, registries and the fixed-step systems (the physics world).
//
// One frame: input hooks; pending first-frame calls; physics steps for the elapsed game time
// (at most kMaxPhysicsStepsPerFrame, collision and trigger calls after each step); first-frame
// calls of components made by physics calls; per-frame calls; routines whose waits are due;
// after-frame calls; draw hooks; end-of-frame routines; deferred destruction; a requested scene
// load. First-frame calls go in creation order; per-frame and after-frame calls by execution
// order, then creation. Queued game events are delivered at the event points (EventPoint.h):
// after the input hooks, after each physics step, and after each pass that follows.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/ComponentList.h"
#include "engine/core/ComponentsOf.h"
#include "engine/core/EventPoint.h"
#include "engine/core/FixedStepSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/ScratchStack.h"
#include "engine/core/Time.h"

namespace engine {

struct EngineOptions {
    bool virtualClock = true;  // false: the steady clock of a window
    double realStep = 1.0 / 60.0;
    std::uint32_t seed = 1;
};

class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Time& time() { return time_; }
    const Time& time() const { return time_; }
    RealClock& clock() { return *clock_; }
    // The virtual clock, or null when the engine runs on the steady clock.
    VirtualClock* virtualClock() { return virtualClock_; }
    void setClock(std::unique_ptr<RealClock> clock);
    Random& random() { return random_; }
    DateSource& date() { return *date_; }
    void setDateSource(std::unique_ptr<DateSource> source) { date_ = std::move(source); }

    TagList& tags() { return tags_; }
    LayerList& layers() { return layers_; }
    TemplateRegistry& templates() { return templates_; }
    SceneRegistry& scenes() { return scenes_; }
    RoutineScheduler& routines() { return routines_; }

    // Per-engine services the app attaches (the input system, say), one per type; null
    // when none is set. The engine does not own them; a service clears its slot when it goes.
    template <class T>
    T* service() const {
        auto it = services_.find(std::type_index(typeid(T)));
        return it == services_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    void setService(T* service) {
        if (service) {
            services_[std::type_index(typeid(T))] = service;
        } else {
            services_.erase(std::type_index(typeid(T)));
        }
    }

    // Fixed-step systems, one per type, owned by the engine and stepped in the order they were
    // added. A system registers itself on first use (PhysicsWorld::of, say); null when none is.
    // A second system of a type already there is refused and the first one kept.
    template <class T>
    T* system() const {
        auto it = systemIndex_.find(std::type_index(typeid(T)));
        return it == systemIndex_.end() ? nullptr : static_cast<T*>(it->second);
    }
    template <class T>
    T& addSystem(std::unique_ptr<T> added) {
        if (T* existing = system<T>()) {
            Log::error(std::string("A second fixed-step system of type ") + typeid(T).name() + " was refused.");
            return *existing;
        }
        T& raw = *added;
        systemIndex_[std::type_index(typeid(T))] = &raw;
        systems_.push_back(std::move(added));
        return raw;
    }

    // Objects.
    GameObject* createObject(std::string name, GameObject* parent = nullptr);
    // Copies a template into the scene; creation calls run once the whole copy is built.
    GameObject* instantiate(const Template& t, std::optional<Vec3> position = std::nullopt,
                            std::optional<float> rotation = std::nullopt, GameObject* parent = nullptr);
    // By resource path; logs and returns null when the path is not registered.
    GameObject* instantiate(std::string_view path, std::optional<Vec3> position = std::nullopt,
                            std::optional<float> rotation = std::nullopt, GameObject* parent = nullptr);
    // Destroys the object and its children after this frame, or after `delay` game seconds.
    void destroy(GameObject* object, float delay = 0.0f);
    void destroy(Component* component);
    // Batches creation calls: objects made between begin and end are woken together at end.
    void beginConstruction() { ++constructionDepth_; }
    void endConstruction();

    // Lookups over active objects (unless told otherwise).
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag) const;
    template <class T>
    std::vector<T*> findObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Component* c : components_) {
            if (!c || c->destroying_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        }
        return out;
    }
    template <class T>
    T* findObjectOfType(bool includeInactive = false) const {
        for (Component* c : components_) {
            if (!c || c->destroying_) continue;
            if (!includeInactive && !c->gameObject().activeInHierarchy()) continue;
            if (auto* t = dynamic_cast<T*>(c)) return t;
        }
        return nullptr;
    }
    // The enabled components of type T on active objects, in creation order. Built on the
    // first call for T, then kept up to date as components are enabled and disabled, so a
    // per-frame lookup scans nothing. Don't enable or disable components while walking it.
    template <class T>
    ComponentsOf<T> enabledOfType() const {
        bool (*matches)(const Component&) = [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; };
        return ComponentsOf<T>(typeList(std::type_index(typeid(T)), matches).items());
    }
    // Every live object in creation order (null entries are objects destroyed this frame).
    std::vector<GameObject*> allObjects() const;
    std::size_t objectCount() const;

    // Scenes. Loads take effect after the current frame (after the next one when asked for
    // outside a frame); the last one asked for wins. Refused and logged: unknown names, and
    // loads asked for by objects that a scene unload or the engine's shutdown is tearing down.
    bool loadScene(std::string_view name);
    bool loadScene(int buildIndex);
    bool reloadScene();
    // Loads at once when called from outside the engine (start-up, tests): the previous
    // scene is torn down first. Called from inside a call into components (a frame, a
    // routine step, a creation or activation call, a scene build) it waits like loadScene,
    // since loading at once would free the caller.
    bool loadSceneNow(std::string_view name);
    const SceneInfo* activeScene() const { return activeScene_; }
    bool sceneLoadPending() const { return pendingScene_ != nullptr; }

    // The game asks to end the application; the window or headless runner stops after the frame.
    void requestQuit() { quitRequested_ = true; }
    bool quitRequested() const { return quitRequested_; }

    // Hooks run in the input and draw phases of every frame.
    void addInputHook(std::function<void()> hook) { inputHooks_.push_back(std::move(hook)); }
    void addDrawHook(std::function<void()> hook) { drawHooks_.push_back(std::move(hook)); }
    // Listeners called at every event point of the frame (see EventPoint), in the order they
    // were added; a listener removes itself before it goes.
    void addEventPoint(EventPoint* point);
    void removeEventPoint(EventPoint* point);

    // Runs one frame, or several.
    void frame();
    void runFrames(int count);
    // Counts layer changes of any object, so physics refilters colliders only after one.
    void noteLayerChange() { ++layerChanges_; }
    std::uint64_t layerChanges() const { return layerChanges_; }
    // Counts parent changes of any object, so physics re-sorts its bodies only after one.
    void noteHierarchyChange() { ++hierarchyChanges_; }
    std::uint64_t hierarchyChanges() const { return hierarchyChanges_; }
    // Physics steps taken since the engine started.
    std::uint64_t physicsSteps() const { return physicsSteps_; }
    // The most physics steps one frame runs: a frame of up to 0.16 s at the default step runs
    // in full; beyond that (a stall, or a step far shorter than the time scale asks for) the
    // physics falls behind game time rather than stalling the frame.
    static constexpr int kMaxPhysicsStepsPerFrame = 8;
    // True while the engine is calling into components for a phase of the frame.
    bool inFrame() const { return inFrame_; }
    // False while a scene is being unloaded or the engine shuts down.
    bool sceneOpen() const {
        return scenePhase_ != ScenePhase::Unloading && scenePhase_ != ScenePhase::ShuttingDown;
    }
    // True while the input hooks of a frame run: input fed then belongs to this frame.
    bool readingInput() const { return readingInput_; }

private:
    friend class GameObject;
    friend class Component;

    void registerComponent(Component* c);
    void wakeComponent(Component* c);
    // Every onEnable and onDisable goes through these, which keep the frame's lists.
    void callOnEnable(Component& c);
    void callOnDisable(Component& c);
    const ComponentList& typeList(std::type_index type, bool (*matches)(const Component&)) const;
    void enableCallbacks(GameObject& object, bool active);
    void runStarts();
    void runPhysics();
    void runUpdates();
    void runLateUpdates();
    void deliverEvents();
    void processDestroys();
    void destroyNow(GameObject* object);
    void destroyComponentNow(Component* c);
    void teardownSubtree(GameObject& object);
    void compactLists();
    void processSceneLoad();
    bool requestLoad(const SceneInfo& scene);
    bool callingComponents() const;
    void unloadScene();
    void startScene(const SceneInfo& scene);

    Time time_;
    std::unique_ptr<RealClock> clock_;
    VirtualClock* virtualClock_ = nullptr;
    Random random_;
    std::unique_ptr<DateSource> date_;
    TagList tags_;
    LayerList layers_;
    TemplateRegistry templates_;
    SceneRegistry scenes_;
    RoutineScheduler routines_;
    std::vector<std::unique_ptr<FixedStepSystem>> systems_;
    std::unordered_map<std::type_index, FixedStepSystem*> systemIndex_;
    std::unordered_map<std::type_index, void*> services_;

    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    std::uint64_t nextSerial_ = 1;
    bool quitRequested_ = false;
    // Enabled components whose first-frame call is still due.
    ComponentList pendingStarts_{ComponentList::Order::Creation};
    // Started, enabled components: the per-frame and after-frame passes walk these.
    ComponentList running_{ComponentList::Order::Execution};
    struct TypeList {
        bool (*matches)(const Component&);
        ComponentList list{ComponentList::Order::Creation};
    };
    mutable std::unordered_map<std::type_index, std::unique_ptr<TypeList>> typeLists_;
    bool listsDirty_ = false;
    int constructionDepth_ = 0;
    std::vector<Ref<Component>> pendingWake_;

    // The snapshots that activation walks take of an object's components and children.
    ScratchStack<Ref<Component>> componentScratch_;
    ScratchStack<GameObject*> childScratch_;

    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double dueTime;
    };
    std::vector<TimedDestroy> timedDestroys_;

    const SceneInfo* activeScene_ = nullptr;
    const SceneInfo* pendingScene_ = nullptr;
    enum class ScenePhase { Idle, Unloading, Building, ShuttingDown };
    ScenePhase scenePhase_ = ScenePhase::Idle;
    // Creation and activation calls in progress (made outside the frame as well as in it).
    int componentCalls_ = 0;
    struct ComponentCall {
        explicit ComponentCall(Engine& e) : engine(e) { ++engine.componentCalls_; }
        ~ComponentCall() { --engine.componentCalls_; }
        ComponentCall(const ComponentCall&) = delete;
        ComponentCall& operator=(const ComponentCall&) = delete;
        Engine& engine;
    };

    std::vector<std::function<void()>> inputHooks_;
    std::vector<std::function<void()>> drawHooks_;
    std::vector<EventPoint*> eventPoints_;
    // Game time not yet stepped, counted in steps of accumulatedStep_ seconds.
    double physicsAccumulator_ = 0.0;
    double accumulatedStep_ = 0.0;
    std::uint64_t physicsSteps_ = 0;
    std::uint64_t layerChanges_ = 0;
    std::uint64_t hierarchyChanges_ = 0;
    bool inFrame_ = false;
    bool readingInput_ = false;
};

}  // namespace engine
