/*
 * Carries calls from the game to a Java activity and messages from Java back to the game. The
 * constructor takes a global reference to the activity, then makes a Java messenger that holds
 * this bridge's address as a number and hands it over. call() builds a JNI signature from its
 * arguments and finds the activity's method by it; in the other direction sendMessageFromJava
 * turns the number back into the bridge and queues the message. Java reaches the bridge by a raw
 * address, so the messenger has to be detached before the bridge goes.
 */
#include "engine/platform/jni/JniBridge.h"

#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Utf16.h"

namespace engine {
namespace {

constexpr jint kJniVersion = JNI_VERSION_1_6;

// The calling thread's JNI environment, attaching the thread for as long as this lives when
// it was not attached already.
class ThreadEnv {
public:
    // With a null VM, or when attaching fails, the object tests false and must not be
    // dereferenced.
    explicit ThreadEnv(JavaVM* vm) : vm_(vm) {
        if (!vm) return;
        void* env = nullptr;
        jint got = vm->GetEnv(&env, kJniVersion);
        if (got == JNI_EDETACHED) {
#ifdef __ANDROID__
            // Android's jni.h declares the first parameter as JNIEnv**, the JDK's as void**, hence
            // the two branches.
            JNIEnv* attachedEnv = nullptr;
            got = vm->AttachCurrentThread(&attachedEnv, nullptr);
            env = attachedEnv;
#else
            got = vm->AttachCurrentThread(&env, nullptr);
#endif
            // Set only for an attachment made here. A thread that Java owns, or that an outer
            // ThreadEnv attached, is found by GetEnv and must stay attached when this object goes.
            attached_ = got == JNI_OK;
        }
        if (got == JNI_OK) env_ = static_cast<JNIEnv*>(env);
    }
    ~ThreadEnv() {
        if (attached_) vm_->DetachCurrentThread();
    }
    ThreadEnv(const ThreadEnv&) = delete;
    ThreadEnv& operator=(const ThreadEnv&) = delete;

    explicit operator bool() const { return env_ != nullptr; }
    JNIEnv& operator*() const { return *env_; }

private:
    JavaVM* vm_;
    JNIEnv* env_ = nullptr;
    bool attached_ = false;
};

// Frees the local references made inside it: a thread that stays in native code (the game's
// main loop) would otherwise collect them until it returns to Java, which it never does.
class LocalFrame {
public:
    // Declare it after the ThreadEnv it uses: destruction runs in reverse, so the frame is popped
    // while the thread is still attached.
    LocalFrame(JNIEnv& env, jint capacity) : env_(env), pushed_(env.PushLocalFrame(capacity) == JNI_OK) {}
    ~LocalFrame() {
        // Popping after a failed push would release a frame that belongs to a caller.
        if (pushed_) env_.PopLocalFrame(nullptr);
    }
    LocalFrame(const LocalFrame&) = delete;
    LocalFrame& operator=(const LocalFrame&) = delete;
    bool ok() const { return pushed_; }

private:
    JNIEnv& env_;
    bool pushed_;
};

// Reads the UTF-16 units instead of using GetStringUTFChars, whose modified UTF-8 encodes NUL and
// characters beyond U+FFFF differently. `text` must not be null.
std::optional<std::string> readString(JNIEnv& env, jstring text) {
    jsize length = env.GetStringLength(text);
    // The length counts UTF-16 units, not characters: one character beyond U+FFFF takes two.
    std::u16string units(static_cast<std::size_t>(length), u'\0');
    static_assert(sizeof(jchar) == sizeof(char16_t));
    env.GetStringRegion(text, 0, length, reinterpret_cast<jchar*>(units.data()));
    return utf16ToUtf8(units);
}

// Null when `text` is not well-formed UTF-8.
jstring newString(JNIEnv& env, std::string_view text) {
    // Goes through UTF-16 because NewStringUTF expects modified UTF-8, not the standard form.
    std::optional<std::u16string> units = utf8ToUtf16(text);
    if (!units) return nullptr;
    return env.NewString(reinterpret_cast<const jchar*>(units->data()), static_cast<jsize>(units->size()));
}

// Clears the pending exception and says what it was ("java.lang.IllegalStateException: ...").
std::string takeException(JNIEnv& env) {
    // The order matters: the throwable is fetched before clearing forgets it, and cleared before
    // the lookups below, which may not run with an exception pending.
    jthrowable thrown = env.ExceptionOccurred();
    env.ExceptionClear();
    if (!thrown) return "no Java exception";
    jclass type = env.GetObjectClass(thrown);
    jmethodID toString = env.GetMethodID(type, "toString", "()Ljava/lang/String;");
    jobject text = toString ? env.CallObjectMethod(thrown, toString) : nullptr;
    // toString may itself throw or return null; that second exception is cleared too, so none is
    // left pending for the caller.
    if (env.ExceptionCheck() || !text) {
        env.ExceptionClear();
        return "an exception";
    }
    return readString(env, static_cast<jstring>(text)).value_or("an exception");
}

// The carrier class as the activity's own class loader finds it (a thread attached from
// native code would search only the system class path with FindClass).
jclass findCarrier(JNIEnv& env, jobject activity) {
    jclass classClass = env.FindClass("java/lang/Class");
    jclass loaderClass = env.FindClass("java/lang/ClassLoader");
    jmethodID getLoader = env.GetMethodID(classClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jmethodID loadClass = env.GetMethodID(loaderClass, "loadClass", "(Ljava/lang/String;)Ljava/lang/Class;");
    jobject loader = env.CallObjectMethod(env.GetObjectClass(activity), getLoader);
    // Java may report the bootstrap loader as null; FindClass then takes over.
    if (env.ExceptionCheck() || !loader) {
        env.ExceptionClear();
        return env.FindClass(JniBridge::kCarrierClass);
    }
    std::string dotted = JniBridge::kCarrierClass;
    // loadClass wants the name with dots: "com/splitfall/bridge/GameMessenger" becomes
    // "com.splitfall.bridge.GameMessenger".
    for (char& c : dotted) c = c == '/' ? '.' : c;
    // An exception from loadClass is left pending for attachMessenger, which puts it into its
    // warning and clears it.
    jobject found = env.CallObjectMethod(loader, loadClass, env.NewStringUTF(dotted.c_str()));
    return static_cast<jclass>(found);
}

// One text of a message; `value` stays empty until the text has been read, and also when it is not
// well formed.
struct MessagePart {
    const char* what;
    jstring text;
    std::optional<std::string> value;
};

// GameMessenger.nativeSendMessage: any Java thread. Queues the message, or a warning saying
// why it cannot be read; the log is the main thread's, so nothing is written here.
void JNICALL sendMessageFromJava(JNIEnv* env, jclass, jlong handle, jstring object, jstring method, jstring argument) {
    if (handle == 0) return;
    // The reverse of the cast in attachMessenger, where the bridge's address became the handle.
    auto* bridge = reinterpret_cast<JniBridge*>(static_cast<std::intptr_t>(handle));
    MessagePart parts[] = {{"object name", object, {}}, {"method name", method, {}}, {"argument", argument, {}}};
    const char* fault = nullptr;
    const char* faultyPart = nullptr;
    // Stops at the first fault, so the parts after it stay unread and the warning shows them as
    // "?". With a null method name it gives the object's name and "?" for the method.
    for (MessagePart& part : parts) {
        if (!part.text) {
            fault = "is null";
        } else {
            part.value = readString(*env, part.text);
            if (!part.value) fault = "is not well-formed text";
        }
        if (fault) {
            faultyPart = part.what;
            break;
        }
    }
    if (fault) {
        auto shown = [](const MessagePart& part) { return part.value ? "'" + *part.value + "'" : std::string("?"); };
        bridge->postWarning(std::string("Device message dropped: the ") + faultyPart + " " + fault + " (object " +
                            shown(parts[0]) + ", method " + shown(parts[1]) + ")");
        return;
    }
    // No fault means that all three values were read, so each may be dereferenced.
    bridge->post({std::move(*parts[0].value), std::move(*parts[1].value), std::move(*parts[2].value)});
}

// Unboxes one argument into its JNI value; false when a string is not well-formed UTF-8.
struct Unbox {
    JNIEnv& env;
    jvalue& value;
    bool operator()(int v) const {
        value.i = v;
        return true;
    }
    bool operator()(bool v) const {
        value.z = v ? JNI_TRUE : JNI_FALSE;
        return true;
    }
    bool operator()(float v) const {
        value.f = v;
        return true;
    }
    bool operator()(const std::string& v) const {
        // A local reference, which lives until the LocalFrame in call() is popped.
        value.l = newString(env, v);
        return value.l != nullptr;
    }
};

const char* signatureOf(const BridgeArg& arg) {
    // Indexed by the variant's position, so the order must follow BridgeArg's alternatives; a new
    // alternative needs a code here and an overload in Unbox.
    static constexpr const char* kCodes[] = {"I", "Z", "F", "Ljava/lang/String;"};
    return kCodes[arg.index()];
}

}  // namespace

// `mainThread_` is the thread that constructed the bridge. It is set before the constructor's body
// runs, so warnings from there are already sorted correctly.
void JniBridge::warn(const std::string& text) {
    if (std::this_thread::get_id() == mainThread_) {
        Log::warning(text);
    } else {
        postWarning(text);
    }
}

JniBridge::JniBridge(JavaVM* vm, jobject activity) : vm_(vm) {
    ThreadEnv env(vm);
    // `activity_` stays null here, which makes call() return false without a further warning.
    if (!env || !activity) {
        warn("Device bridge: no Java VM or no activity; device calls are skipped");
        return;
    }
    activity_ = (*env).NewGlobalRef(activity);
    attachMessenger(*env);
}

// Each failure ends in a warning with `messenger_` still null, while `activity_` remains set, so
// outgoing calls keep working.
void JniBridge::attachMessenger(JNIEnv& env) {
    LocalFrame frame(env, 16);
    auto fail = [this, &env](const std::string& what) {
        // takeException also clears the pending exception, so the constructor does not return to
        // its caller with one.
        warn("Device bridge: " + what + " (" + takeException(env) + "); no messages can come back");
    };
    jclass carrier = findCarrier(env, activity_);
    if (env.ExceptionCheck() || !carrier) {
        return fail("the carrier class " + std::string(kCarrierClass) + " is not there");
    }
    static const JNINativeMethod kNatives[] = {
        {const_cast<char*>("nativeSendMessage"),
         const_cast<char*>("(JLjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V"),
         reinterpret_cast<void*>(&sendMessageFromJava)},
    };
    // Registered before the messenger is made, so the native method is bound by the time Java code
    // holds one.
    if (env.RegisterNatives(carrier, kNatives, 1) != JNI_OK) return fail("the carrier's native method was refused");
    jmethodID make = env.GetMethodID(carrier, "<init>", "(J)V");
    if (!make) return fail("the carrier has no constructor taking the handle");
    jmethodID attach =
        env.GetMethodID(env.GetObjectClass(activity_), "attachMessenger", "(Lcom/splitfall/bridge/GameMessenger;)V");
    if (!attach) return fail("the activity has no attachMessenger");
    // The messenger keeps this address, so the bridge must stay where it is in memory until it is
    // detached.
    jobject messenger = env.NewObject(carrier, make, static_cast<jlong>(reinterpret_cast<std::intptr_t>(this)));
    if (!messenger) return fail("the messenger could not be made");
    // From here the messenger carries this bridge: an attach that fails after the activity
    // took it (or a messenger that cannot be kept) lets go of it at once, so that no Java
    // thread reaches this bridge through it later.
    env.CallVoidMethod(activity_, attach, messenger);
    if (env.ExceptionCheck()) {
        // Reported first: takeException has to read and clear the exception before detachMessenger
        // makes its own JNI calls.
        fail("the activity's attachMessenger failed");
        return detachMessenger(env, messenger);
    }
    // The local reference ends with the frame, while the destructor still needs the messenger to
    // detach it.
    messenger_ = env.NewGlobalRef(messenger);
    if (!messenger_) {
        fail("the messenger could not be kept");
        detachMessenger(env, messenger);
    }
}

// The messenger's handle goes to 0 (waiting for a message being handed over).
void JniBridge::detachMessenger(JNIEnv& env, jobject messenger) {
    LocalFrame frame(env, 4);
    jmethodID detach = env.GetMethodID(env.GetObjectClass(messenger), "detach", "()V");
    if (detach) env.CallVoidMethod(messenger, detach);
    // A missing detach method or an exception from it is dropped, so the destructor can go on to
    // delete its references.
    env.ExceptionClear();
}

JniBridge::~JniBridge() {
    ThreadEnv env(vm_);
    if (!env) return;
    // Detaching comes before the reference is deleted, as it is called through that reference.
    if (messenger_) {
        detachMessenger(*env, messenger_);
        (*env).DeleteGlobalRef(messenger_);
    }
    if (activity_) (*env).DeleteGlobalRef(activity_);
}

// True means that the Java method was found and returned without an exception. A refused argument
// or name stops the call before any of the activity's code runs.
bool JniBridge::call(std::string_view method, std::span<const BridgeArg> args) {
    if (!activity_) return false;
    std::string line = describeBridgeCall(method, args);
    ThreadEnv env(vm_);
    if (!env) {
        warn("Device call " + line + " skipped: this thread cannot join the Java VM");
        return false;
    }
    // Each string argument takes one local reference; the 8 extra leave room for the activity's
    // class and what takeException creates.
    LocalFrame frame(*env, static_cast<jint>(args.size()) + 8);
    if (!frame.ok()) {
        warn("Device call " + line + " skipped: " + takeException(*env));
        return false;
    }
    // Grows along with `values`, in the same order: an int and a string give
    // "(ILjava/lang/String;)V".
    std::string signature = "(";
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i) {
        signature += signatureOf(args[i]);
        if (!std::visit(Unbox{*env, values[i]}, args[i])) {
            (*env).ExceptionClear();
            warn("Device call " + line + " skipped: argument " + std::to_string(i + 1) +
                         " is not well-formed UTF-8 text");
            return false;
        }
    }
    signature += ")V";
    std::string name(method);
    // c_str() would end at the NUL, so a name of "jump", a NUL and "x" would look up "jump"
    // instead.
    if (name.find('\0') != std::string::npos) {
        warn("Device call " + line + " skipped: the method name holds a NUL character");
        return false;
    }
    // Arguments must match exactly: an int finds a method taking int, not one taking long or
    // float.
    jmethodID id = (*env).GetMethodID((*env).GetObjectClass(activity_), name.c_str(), signature.c_str());
    if (!id) {
        (*env).ExceptionClear();
        warn("Device call " + line + " refused: the activity has no method " + name + signature);
        return false;
    }
    (*env).CallVoidMethodA(activity_, id, values.data());
    if ((*env).ExceptionCheck()) {
        warn("Device call " + line + " failed: " + takeException(*env));
        return false;
    }
    return true;
}

}  // namespace engine
