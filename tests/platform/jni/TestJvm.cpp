#include "tests/platform/jni/TestJvm.h"

namespace testing_support {
namespace {
JavaVM* theVm = nullptr;
JNIEnv* mainEnv = nullptr;
}  // namespace

void TestJvm::SetUp() {
    JavaVMOption options[] = {
        {const_cast<char*>("-Djava.class.path=" SPLITFALL_JAVA_CLASS_PATH), nullptr},
        {const_cast<char*>("-Xcheck:jni"), nullptr},
        // Leaves the terminal signals (SIGINT, SIGTERM, SIGQUIT) to the test runner.
        {const_cast<char*>("-Xrs"), nullptr},
    };
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(std::size(options));
    args.options = options;
    args.ignoreUnrecognized = JNI_FALSE;
    void* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&theVm, &env, &args), JNI_OK) << "the Java VM would not start";
    mainEnv = static_cast<JNIEnv*>(env);
}

void TestJvm::TearDown() {
    if (theVm) theVm->DestroyJavaVM();
    theVm = nullptr;
    mainEnv = nullptr;
}

JavaVM* TestJvm::vm() { return theVm; }
JNIEnv& TestJvm::env() { return *mainEnv; }

}  // namespace testing_support

#if defined(__SANITIZE_ADDRESS__)
// The Java VM keeps its own allocations (and those of its native libraries: the jar reader's
// inflaters) until the process ends, held from Java objects in memory the leak checker does
// not scan. Leaks in the game's own code are still reported.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\nleak:libjava.so\nleak:libzip.so\nleak:libz.so\n";
}
#endif

#if defined(__SANITIZE_THREAD__)
// The Java VM is not built for ThreadSanitizer: it orders its own threads' memory in ways the
// checker cannot see, so what the VM's code does through the checked C library (its locks,
// its memsets, its sockets) reads as races inside the VM. The VM's calls are left unchecked;
// the bridge's own code, called from Java threads or not, is still checked.
extern "C" const char* __tsan_default_suppressions() {
    return "called_from_lib:libjvm.so\ncalled_from_lib:libjava.so\ncalled_from_lib:libzip.so\n";
}
#endif

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::TestJvm);
    return RUN_ALL_TESTS();
}
