#pragma once
// The device bridge on a Java VM: calls go by name to the activity object, messages come back
// through a GameMessenger (com.splitfall.bridge) that the bridge makes and hands to the
// activity. The messenger carries this bridge as a handle; its native method only queues the
// message, so it may be called from any Java thread. Built only where a JDK's jni.h is found.
#include <jni.h>

#include <span>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/DeviceBridge.h"

namespace engine {

class JniBridge : public DeviceBridge {
public:
    // Takes its own global reference to `activity` (which the caller keeps); the calling
    // thread may be attached to `vm` or not, and is taken to be the game's main thread, which
    // runs the frames and owns the log. Without a carrier class or the activity's
    // attachMessenger the bridge still calls the activity, and a warning says that no
    // messages can come back.
    JniBridge(JavaVM* vm, jobject activity);
    // Lets go of the messenger first (waiting for a message being handed over) so that no
    // Java thread reaches this bridge after it is gone.
    ~JniBridge() override;
    JniBridge(const JniBridge&) = delete;
    JniBridge& operator=(const JniBridge&) = delete;

    bool hasActivity() const override { return activity_ != nullptr; }
    // The signature follows the arguments: int I, bool Z, float F, string java.lang.String,
    // returning void. Unknown methods and Java exceptions are cleared: a warning, false.
    bool call(std::string_view method, std::span<const BridgeArg> args) override;

    // True once the activity holds the messenger.
    bool messengerAttached() const { return messenger_ != nullptr; }

    // The carrier class's name as FindClass and loadClass know it.
    static constexpr const char* kCarrierClass = "com/splitfall/bridge/GameMessenger";

private:
    void attachMessenger(JNIEnv& env);
    static void detachMessenger(JNIEnv& env, jobject messenger);
    // A warning line now on the main thread; from another thread at the next frame's start.
    void warn(const std::string& text);

    JavaVM* vm_;
    std::thread::id mainThread_ = std::this_thread::get_id();
    jobject activity_ = nullptr;   // global reference
    jobject messenger_ = nullptr;  // global reference, once the activity holds it
};

}  // namespace engine
