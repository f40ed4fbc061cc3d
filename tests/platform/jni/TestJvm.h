#pragma once
// The one Java VM of a JNI test process, made before the first test with the bridge's classes
// and the stand-in activity on its class path, and with JNI's own checks on.
#include <jni.h>

#include <gtest/gtest.h>

namespace testing_support {

class TestJvm : public ::testing::Environment {
public:
    void SetUp() override;
    void TearDown() override;

    static JavaVM* vm();
    // The environment of the thread that made the VM (the tests' main thread).
    static JNIEnv& env();
};

}  // namespace testing_support
