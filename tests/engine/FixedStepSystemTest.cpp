// Systems the engine steps in the physics phase: every fixed step runs them in the order they
// were added, components a step made get their first-frame call before the next step, and the
// systems outlive the scene's objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "tests/engine/TestEngine.h"

using namespace engine;

namespace {

using Trace = std::vector<std::string>;

struct Spawned : Component {
    Trace* trace = nullptr;
    void start() override { trace->push_back("spawned.start"); }
    void onDestroy() override;
};

struct StepLog : FixedStepSystem {
    Engine& engine;
    Trace& trace;
    std::string name;
    bool spawn = false;
    StepLog(Engine& e, Trace& t, std::string n) : engine(e), trace(t), name(std::move(n)) {}
    ~StepLog() override { trace.push_back(name + ".freed"); }
    void step(float) override {
        trace.push_back(name + ".step");
        if (!spawn) return;
        spawn = false;
        engine.createObject("spawned")->addComponent<Spawned>()->trace = &trace;
    }
};
struct First : StepLog {
    using StepLog::StepLog;
};
struct Second : StepLog {
    using StepLog::StepLog;
};

void Spawned::onDestroy() {
    trace->push_back(engine().system<First>() ? "spawned.destroy, systems there" : "spawned.destroy, systems gone");
}

TEST(FixedStepSystems, StepInTheOrderAddedAndOutliveTheObjects) {
    testing_support::QuietLog quiet;
    Trace trace;
    auto engine = std::make_unique<Engine>();
    engine->time().setFixedDeltaTime(1.0f / 120.0f);  // two steps a frame
    EXPECT_EQ(engine->system<First>(), nullptr);
    First& first = engine->addSystem(std::make_unique<First>(*engine, trace, "first"));
    engine->addSystem(std::make_unique<Second>(*engine, trace, "second"));
    EXPECT_EQ(engine->system<First>(), &first);
    EXPECT_EQ(&engine->addSystem(std::make_unique<First>(*engine, trace, "again")), &first) << "one per type";
    first.spawn = true;

    engine->runFrames(2);  // the first frame takes no time
    engine.reset();
    EXPECT_EQ(trace, (Trace{"again.freed", "first.step", "second.step", "spawned.start", "first.step", "second.step",
                            "spawned.destroy, systems there", "second.freed", "first.freed"}));
}

}  // namespace
