/*
 * Checks when coroutines resume, what ends them and that they leave nothing behind. A Recorder
 * starts routines on itself and notes each resumption with the frame number, so the lists check
 * the timing as well as the order. A routine belongs to the component that started it: it ends
 * when that owner is destroyed or deactivated, and others waiting on it then go on. The
 * parameterised tests run one body over a table, first for the two clocks and then for the ways an
 * awaited routine can end.
 */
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
    // Points into the component itself by default, so those events vanish with it. A test that
    // destroys the recorder has to point this at a vector that outlives the component.
    std::vector<std::string>* sink = &events;  // elsewhere when the recorder may go first
    void mark(const std::string& what) {
        // The frame number is taken when the routine resumes, so "eof@2" means it went on during
        // frame 2.
        sink->push_back(what + "@" + std::to_string(engine().time().frameCount()));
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
    Routine nextFrame() {
        co_await NextFrame{};
        mark("next");
    }
    // Gives no reason for going on: "resumed" is noted alike whether the target finished, was
    // stopped or lost its owner.
    Routine awaitRoutine(RoutineHandle target) {
        co_await target;
        mark("resumed");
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
        // Returns the number of frames run, the one with the event included. The event list must
        // be empty at the call, or the answer is 1 whatever the routine does.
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
    // Frames after the start at 60 a second: half a game second at scale 0.05 takes 10 real
    // seconds, or 600 frames, while a real-time wait takes 30 at every scale.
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
    // The limit of 2000 is well above the longest finite case of 600, so -1 stands for a wait that
    // does not end.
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
    // Starting runs the routine up to its wait at most; the note must not be there yet.
    EXPECT_TRUE(recorder->events.empty());
    engine.frame();
    ASSERT_EQ(recorder->events.size(), 1u);
    EXPECT_EQ(recorder->events[0], "eof@2");
}

TEST_F(RoutineFixture, RoutineDiesWithItsObject) {
    engine.frame();
    recorder->startCoroutine(recorder->gameWait(0.1));
    engine.destroy(&recorder->gameObject());
    // The wait would be over after about 6 frames. The recorder is gone by then, so the result is
    // read from the engine and not from the recorder.
    engine.runFrames(20);
    EXPECT_EQ(engine.routines().count(), 0u);
}

TEST_F(RoutineFixture, RoutineEndsWhenDeactivatedAndDoesNotComeBack) {
    engine.frame();
    recorder->startCoroutine(recorder->gameWait(0.1));
    recorder->gameObject().setActive(false);
    // A frame passes while the object is inactive, and the 20 frames after it is active again
    // exceed the wait. A routine that was merely paused would show up in the events.
    engine.frame();
    recorder->gameObject().setActive(true);
    engine.runFrames(20);
    EXPECT_TRUE(recorder->events.empty());
}

TEST_F(RoutineFixture, RoutinesStartedOverAndOverReuseTheirMemory) {
    engine.frame();
    auto burst = [&] {
        for (int i = 0; i < 20; ++i) recorder->startCoroutine(recorder->realWait(0.05));
        // The wait of 0.05 s takes about 3 frames, so all 20 routines have ended and given back
        // their memory before the next burst.
        engine.runFrames(5);
    };
    burst();
    // Read after the first burst, which had to make the blocks; the ten that follow must get by
    // with those.
    std::size_t made = RoutinePool::blocksMade();
    for (int i = 0; i < 10; ++i) burst();
    EXPECT_EQ(RoutinePool::blocksMade(), made);
    // 11 bursts of 20 make 220, which shows that every routine really ran to its end.
    EXPECT_EQ(recorder->events.size(), 220u);
}

TEST_F(RoutineFixture, EveryRoutineAwaitingOneGoesOnWhenItEnds) {
    for (bool stopped : {false, true}) {
        SCOPED_TRACE(stopped ? "stopped" : "finishes");
        recorder->events.clear();
        Recorder* worker = engine.createObject("worker")->addComponent<Recorder>();
        engine.frame();
        // The 100 second wait cannot end by itself within the test, so in that pass only the stop
        // can release the waiters.
        RoutineHandle awaited = worker->startCoroutine(stopped ? worker->gameWait(100.0) : worker->nextFrame());
        // Two routines wait on the same handle: a handle that remembered just one waiter would
        // leave the other behind.
        recorder->startCoroutine(recorder->awaitRoutine(awaited));
        recorder->startCoroutine(recorder->awaitRoutine(awaited));
        if (stopped) worker->stopCoroutine(awaited);
        engine.frame();
        std::string now = std::to_string(engine.time().frameCount());
        EXPECT_EQ(recorder->events, (std::vector<std::string>{"resumed@" + now, "resumed@" + now}));
        EXPECT_EQ(engine.routines().count(), 0u);
    }
}

// How the awaited routine ends, and when its waiter (on another object) goes on.
struct AwaitedEndCase {
    const char* name;
    // Null means that the routine is left to finish by itself, after one frame.
    void (*end)(Engine&, Recorder& worker, const RoutineHandle& awaited);
    bool endBeforeTheWait;  // the routine has ended when the waiter starts waiting on it
    bool sameObject;        // waiter and awaited routine belong to one component
    std::vector<std::string> waiterEvents;
};

void PrintTo(const AwaitedEndCase& c, std::ostream* os) { *os << c.name; }

class AwaitedRoutineEnds : public RoutineFixture, public ::testing::WithParamInterface<AwaitedEndCase> {};

// The waiter starts after frame 1; the awaited routine's end is set off between frames 1 and 2.
TEST_P(AwaitedRoutineEnds, TheWaiterGoesOnUnlessItsOwnerWentToo) {
    const AwaitedEndCase& c = GetParam();
    std::vector<std::string> waiterEvents;
    Recorder* waiter = engine.createObject("waiter")->addComponent<Recorder>();
    // In one case the waiter's object is destroyed, so its events are sent to a vector that the
    // test can still read afterwards.
    waiter->sink = &waiterEvents;
    Recorder* worker = c.sameObject ? waiter : engine.createObject("worker")->addComponent<Recorder>();
    engine.frame();
    RoutineHandle awaited = worker->startCoroutine(c.end ? worker->gameWait(100.0) : worker->nextFrame());
    // A wait that starts on a routine already ended has to go on inside startCoroutine, which is
    // why that case expects frame 1.
    if (c.endBeforeTheWait) c.end(engine, *worker, awaited);
    waiter->startCoroutine(waiter->awaitRoutine(awaited));
    if (c.end && !c.endBeforeTheWait) c.end(engine, *worker, awaited);
    // Three frames reach frame 4, one past the latest expected resumption, so a second one by
    // mistake would be seen too.
    engine.runFrames(3);
    EXPECT_EQ(waiterEvents, c.waiterEvents);
    EXPECT_EQ(engine.routines().count(), 0u) << "no routine is left waiting";
}

void stopIt(Engine&, Recorder& worker, const RoutineHandle& awaited) { worker.stopCoroutine(awaited); }
void destroyOwner(Engine& e, Recorder& worker, const RoutineHandle&) { e.destroy(&worker.gameObject()); }
// Takes effect at once, unlike the destroy above. The waiter can therefore go on in frame 2 and
// need not wait for frame 3.
void deactivateOwner(Engine&, Recorder& worker, const RoutineHandle&) { worker.gameObject().setActive(false); }

// A routine whose awaited one was stopped goes on at the next routine pass; one whose
// awaited one has already ended goes on at once. The owner's object leaves at the end of
// frame 2, so the scheduler learns of it in frame 3.
INSTANTIATE_TEST_SUITE_P(
    Ends, AwaitedRoutineEnds,
    ::testing::Values(AwaitedEndCase{"finishes", nullptr, false, false, {"resumed@2"}},
                      AwaitedEndCase{"stopped", stopIt, false, false, {"resumed@2"}},
                      AwaitedEndCase{"stoppedBeforeTheWait", stopIt, true, false, {"resumed@1"}},
                      AwaitedEndCase{"ownerDestroyed", destroyOwner, false, false, {"resumed@3"}},
                      AwaitedEndCase{"ownerDeactivated", deactivateOwner, false, false, {"resumed@2"}},
                      AwaitedEndCase{"sharedOwnerDestroyed", destroyOwner, false, true, {}},
                      AwaitedEndCase{"sharedOwnerDeactivated", deactivateOwner, false, true, {}}),
    testing_support::CaseName{});

}  // namespace
