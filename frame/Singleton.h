/*
 * Instance returns the cached object, else searches the scene, else creates a new one, with the
 * search and creation done under a lock. Each T has its own cached reference, lock and quitting
 * flag, since the statics belong to the template instance.
 */
#pragma once
// A generic scene singleton: `Singleton<T>::Instance(engine)` finds the one T in the scene
// or makes one that survives scene loads. Once an instance has been destroyed (the
// application is quitting) no new one is made.
#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <mutex>
#include <string>
#include <typeinfo>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

template <class T>
class Singleton : public engine::Component {
public:
    static inline engine::Ref<T> _instance;
    // Not recursive: a T that calls Instance for its own type while it is being added would lock
    // this twice on one thread.
    static inline std::mutex _lock;
    static inline bool applicationIsQuitting = false;

    static T* Instance(engine::Engine& engine) {
        // Tested before taking the lock; nothing here sets the flag back to false.
        if (applicationIsQuitting) {
            engine::Log::warning("[Singleton] Instance '" + typeName() +
                                 "' already destroyed on application quit. Won't create again - returning null.");
            return nullptr;
        }
        std::lock_guard<std::mutex> guard(_lock);
        if (T* existing = _instance.get()) return existing;
        _instance = engine.findObjectOfType<T>();
        // With several in the scene the one found first is kept and returned, and none is created.
        if (engine.findObjectsOfType<T>().size() > 1) {
            engine::Log::error(
                "[Singleton] Something went really wrong  - there should never be more than 1 singleton! "
                "Reopenning the scene might fix it.");
            return _instance.get();
        }
        if (!_instance) {
            engine::GameObject* object = engine.createObject("(singleton) " + typeName());
            _instance = object->addComponent<T>();
            object->markDontDestroyOnLoad();
            engine::Log::info("[Singleton] An instance of " + typeName() + " is needed in the scene, so '" +
                              object->name() + "' was created with DontDestroyOnLoad.");
        } else {
            engine::Log::info("[Singleton] Using instance already created: " + _instance->gameObject().name());
        }
        return _instance.get();
    }

    // Destroying any T sets this, even a duplicate. A T that overrides onDestroy has to call this
    // version to keep the rule.
    void onDestroy() override { applicationIsQuitting = true; }

private:
    static std::string typeName() {
        int status = 0;
        // The demangled name is allocated with malloc, hence std::free as the deleter; if
        // demangling fails, the raw type name is used.
        std::unique_ptr<char, void (*)(void*)> name(
            abi::__cxa_demangle(typeid(T).name(), nullptr, nullptr, &status), std::free);
        return status == 0 && name ? std::string(name.get()) : std::string(typeid(T).name());
    }
};
