#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// Records the frame at which each step of a routine ran.
struct Recorder : Component {
    std::vector<std::string> events;
    void mark(const std::string& what) {
        events.push_back(what + "@" + std::to_string(engine().time().frameCount()));
    }
    Routine gameWait(double seconds) {
        co_await WaitForSeconds{seconds};
        mark("game");
    }
    Routine realWait(double seconds) {
        co_await WaitForSecondsRealtime{seconds};
        mark("real");
    }
    Routine endOfFrame() {
        co_await WaitForEndOfFrame{};
        mark("eof");
    }
};

struct RoutineFixture : ::testing::Test {
    testing_support::QuietLog quiet;
    Engine engine;
    Recorder* recorder = nullptr;
    void SetUp() override {
        GameObject* o = engine.createObject("recorder");
        recorder = o->addComponent<Recorder>();
    }
    // Frames until the recorder logs something (or a limit).
    int framesUntilEvent(int limit = 10000) {
        for (int i = 1; i <= limit; ++i) {
            engine.frame();
            if (!recorder->events.empty()) return i;
        }
        return -1;
    }
};

struct WaitCase {
    const char* name;
    float timeScale;
    bool real;
    double seconds;
    int expectedFrames;  // -1: never within the limit
};

void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.name; }

class WaitAtTimeScale : public RoutineFixture, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitAtTimeScale, FinishesAfterTheRightClock) {
    const WaitCase& c = GetParam();
    engine.time().setTimeScale(c.timeScale);
    engine.frame();  // frame 1 at real time 0
    if (c.real) {
        recorder->startCoroutine(recorder->realWait(c.seconds));
    } else {
        recorder->startCoroutine(recorder->gameWait(c.seconds));
    }
    EXPECT_EQ(framesUntilEvent(2000), c.expectedFrames);
}

INSTANTIATE_TEST_SUITE_P(
    Clocks, WaitAtTimeScale,
    ::testing::Values(WaitCase{"game_scale1", 1.0f, false, 0.5, 30}, WaitCase{"game_scale005", 0.05f, false, 0.5, 600},
                      WaitCase{"game_scale0", 0.0f, false, 0.5, -1}, WaitCase{"real_scale1", 1.0f, true, 0.5, 30},
                      WaitCase{"real_scale005", 0.05f, true, 0.5, 30}, WaitCase{"real_scale0", 0.0f, true, 0.5, 30}),
    testing_support::CaseName{});

TEST_F(RoutineFixture, EndOfFrameResumesInTheSameFrame) {
    engine.frame();
    recorder->startCoroutine(recorder->endOfFrame());
    EXPECT_TRUE(recorder->events.empty());
    engine.frame();
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0], "eof@2");
}

TEST_F(RoutineFixture, RoutineDiesWithItsObject) {
    engine.frame();
    recorder->startCoroutine(recorder->gameWait(0.1));
    engine.destroy(&recorder->gameObject());
    engine.runFrames(20);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineFixture, RoutineEndsWhenDeactivatedAndDoesNotComeBack) {
    engine.frame();
    recorder->startCoroutine(recorder->gameWait(0.1));
    recorder->gameObject().setActive(false);
    engine.frame();
    recorder->gameObject().setActive(true);
    engine.runFrames(20);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(RoutineFixture, RoutinesStartedOverAndOverReuseTheirMemory) {
    engine.frame();
    auto burst = [&] {
        for (int i = 0; i < 20; ++i) recorder->startCoroutine(recorder->realWait(0.05));
        engine.runFrames(5);
    };
    burst();
    std::size_t made = RoutinePool::blocksMade();
    for (int i = 0; i < 10; ++i) burst();
    EXPECT_EQ(RoutinePool::blocksMade(), made);
    EXPECT_EQ(recorder->events.size(), 220u);
}

}  // namespace
