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

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new testing_support::TestJvm);
    return RUN_ALL_TESTS();
}
