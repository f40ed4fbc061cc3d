# The JNI device bridge, the Java side it talks to (android/bridge, free of Android classes)
# and their tests against a real Java VM. Built when a JDK is found: jni.h, libjvm and javac.
# Without JAVA_HOME (and without Debian's /usr/lib/jvm/default-java link) the JDK is the one
# whose javac is on the path.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_program(SPLITFALL_JAVAC javac)
  if(SPLITFALL_JAVAC)
    file(REAL_PATH ${SPLITFALL_JAVAC} javac_real)
    cmake_path(GET javac_real PARENT_PATH javac_bin)
    cmake_path(GET javac_bin PARENT_PATH JAVA_HOME)
  endif()
endif()
find_package(Java COMPONENTS Development)
find_package(JNI COMPONENTS JVM)
if(NOT (JNI_FOUND AND Java_Development_FOUND))
  message(STATUS "No JDK found (jni.h, libjvm, javac): the JNI device bridge and its tests are "
    "skipped. scripts/install-deps.sh installs one (default-jdk-headless).")
  return()
endif()

add_library(splitfall_engine_platform_jni STATIC ${CMAKE_SOURCE_DIR}/engine/platform/jni/JniBridge.cpp)
target_include_directories(splitfall_engine_platform_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(splitfall_engine_platform_jni PUBLIC splitfall_engine_platform)

# The Java side into the build tree: the bridge's classes, then the test stand-in activity.
include(UseJava)
set(CMAKE_JAVA_COMPILE_FLAGS --release 11 -Xlint:all -Werror -encoding UTF-8)
file(GLOB_RECURSE bridge_java CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/android/bridge/src/main/java/*.java)
file(GLOB_RECURSE bridge_java_test CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/android/bridge/src/test/java/*.java)
add_jar(splitfall_bridge_java SOURCES ${bridge_java} OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
add_jar(splitfall_bridge_java_test SOURCES ${bridge_java_test} INCLUDE_JARS splitfall_bridge_java
  OUTPUT_DIR ${CMAKE_BINARY_DIR}/java)
get_target_property(bridge_jar splitfall_bridge_java JAR_FILE)
get_target_property(bridge_test_jar splitfall_bridge_java_test JAR_FILE)

# One Java VM per test process (ctest runs each test in its own process).
file(GLOB_RECURSE jni_test_sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/platform/jni/*.cpp)
add_executable(splitfall_jni_tests ${jni_test_sources})
target_link_libraries(splitfall_jni_tests PRIVATE splitfall_engine_platform_jni JNI::JVM GTest::gtest)
target_compile_definitions(splitfall_jni_tests PRIVATE
  SPLITFALL_JAVA_CLASS_PATH="${bridge_jar}:${bridge_test_jar}")
add_dependencies(splitfall_jni_tests splitfall_bridge_java_test)
set(jni_test_environment)
if(SPLITFALL_SANITIZE)
  # The Java VM reads SIGSEGV as part of its work (implicit null checks, safepoints): the
  # sanitizer leaves that signal to it. (The leak checker's suppressions for the VM's own
  # allocations are built into the tests: TestJvm.cpp.)
  set(jni_test_environment ENVIRONMENT
    "ASAN_OPTIONS=handle_segv=0:allow_user_segv_handler=1:detect_leaks=1:abort_on_error=1")
endif()
gtest_discover_tests(splitfall_jni_tests NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300 ${jni_test_environment})
