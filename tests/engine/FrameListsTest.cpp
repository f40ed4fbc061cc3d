// The engine's per-frame lists (components awaiting their first call, running components in
// execution order, enabled components by type) give the same calls as a walk over every
// component would, also when components change state during a pass.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/TestEngine.h"
#include "tests/support/CaseName.h"

using namespace engine;

namespace {

// Writes "label.call" into a shared trace and then runs an optional hook, so a test can change
// other components in the middle of a pass and read the effect from the order of the lines.
struct Recorder : Component {
    std::vector<std::string>* trace = nullptr;
    std::string label;
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    Recorder(std::vector<std::string>* t, std::string l, int order) : trace(t), label(std::move(l)) {
        // Set in the constructor, so no frame sees the component with a different order.
        setExecutionOrder(order);
    }
    void start() override {
        trace->push_back(label + ".start");
        // The hook runs after the line is written, so whatever it causes appears later in the
        // trace.
        if (onStart) onStart();
    }
    void update() override {
        trace->push_back(label + ".update");
        if (onUpdate) onUpdate();
    }
    void lateUpdate() override { trace->push_back(label + ".late"); }
};

struct FrameLists : ::testing::Test {
    testing_support::QuietLog quiet;
    // Declared before the engine and therefore destroyed after it, because the recorders hold a
    // pointer to it.
    std::vector<std::string> trace;
    Engine engine;
    Recorder* make(const std::string& label, int order = 0) {
        return engine.createObject(label)->addComponent<Recorder>(&trace, label, order);
    }
};

TEST_F(FrameLists, PassesRunByExecutionOrderThenCreation) {
    make("a");
    make("b", -5);
    make("c");
    make("d", 5);
    make("e", -5);
    engine.frame();
    // The first frame also holds the start calls; clearing leaves one plain frame to compare.
    trace.clear();
    engine.frame();
    // Orders -5, 0 and 5 give b and e, then a and c, then d, with ties kept in creation order.
    // Every update comes before the first late call.
    EXPECT_EQ(trace, (std::vector<std::string>{"b.update", "e.update", "a.update", "c.update", "d.update", "b.late",
                                                "e.late", "a.late", "c.late", "d.late"}));
}

// What `first` does to the others in its per-frame call, in the second frame, and the calls
// of that frame and the next.
struct MidPassCase {
    const char* name;
    std::function<void(Recorder& earlier, Recorder& later)> act;
    std::vector<std::string> frames;
};

class MidPass : public FrameLists, public ::testing::WithParamInterface<MidPassCase> {};

TEST_P(MidPass, ChangesTakeEffectAsAWalkOverAllComponentsWould) {
    // All three have order 0, so creation order decides: when first acts, earlier has had its
    // update in this frame and later has not.
    Recorder* earlier = make("earlier");
    Recorder* first = make("first");
    Recorder* later = make("later");
    engine.frame();
    int frame = 0;
    first->onUpdate = [&] {
        // The hook is set after the opening frame, so the count starts with the traced frames and
        // the action happens in the first of them only.
        if (++frame == 1) GetParam().act(*earlier, *later);
    };
    trace.clear();
    engine.runFrames(2);
    // The cases list updates only, so the late calls are taken out before comparing.
    std::erase_if(trace, [](const std::string& call) { return call.ends_with(".late"); });
    EXPECT_EQ(trace, GetParam().frames);
}

const std::vector<std::string> kSteady = {"earlier.update", "first.update", "later.update",
                                          "earlier.update", "first.update", "later.update"};

// Disabling later in the pass costs it both updates, as its turn had not come. Deactivating
// earlier costs it only the second frame's update. A destroyed object still gets its update in the
// current frame and is missing from the next.
INSTANTIATE_TEST_SUITE_P(
    Lists, MidPass,
    ::testing::Values(
        MidPassCase{"DisableLater", [](Recorder&, Recorder& l) { l.setEnabled(false); },
                    {"earlier.update", "first.update", "earlier.update", "first.update"}},
        MidPassCase{"DisableAndEnableLater",
                    [](Recorder&, Recorder& l) {
                        // Off and on again before its turn must neither lose the update nor move
                        // it to another place.
                        l.setEnabled(false);
                        l.setEnabled(true);
                    },
                    kSteady},
        MidPassCase{"DeactivateEarlier", [](Recorder& e, Recorder&) { e.gameObject().setActive(false); },
                    {"earlier.update", "first.update", "later.update", "first.update", "later.update"}},
        MidPassCase{"ReEnableEarlier",
                    [](Recorder& e, Recorder&) {
                        // earlier has already run in this pass, so enabling it again must not give
                        // it a second update in the same frame.
                        e.setEnabled(false);
                        e.setEnabled(true);
                    },
                    kSteady},
        MidPassCase{"DestroyLater", [](Recorder&, Recorder& l) { l.engine().destroy(&l.gameObject()); },
                    {"earlier.update", "first.update", "later.update", "earlier.update", "first.update"}}),
    testing_support::CaseName());

TEST_F(FrameLists, FirstCallsWaitForEnablingAndReachComponentsMadeInThePass) {
    Recorder* off = make("off");
    off->setEnabled(false);
    Recorder* maker = make("maker");
    // made is created while the start calls are being given out, and still gets its own start and
    // its update in that frame.
    maker->onStart = [&] { make("made"); };
    engine.frame();
    EXPECT_EQ(trace, (std::vector<std::string>{"maker.start", "made.start", "maker.update", "made.update",
                                                "maker.late", "made.late"}));
    trace.clear();
    off->setEnabled(true);
    // The component is enabled but its object is not active, so the first call goes on waiting;
    // both are needed.
    off->gameObject().setActive(false);
    engine.frame();
    off->gameObject().setActive(true);
    engine.frame();
    // off starts only in the second frame, yet its update comes before the others because it was
    // created first.
    EXPECT_EQ(trace, (std::vector<std::string>{"maker.update", "made.update", "maker.late", "made.late", "off.start",
                                                "off.update", "maker.update", "made.update", "off.late", "maker.late",
                                                "made.late"}));
}

// The renderer draws the enabled sprites of active objects in creation order however often
// they were switched; the main camera follows cameras being switched and destroyed.
TEST_F(FrameLists, DrawingAndTheMainCameraFollowSwitches) {
    NullBackend backend;
    Renderer renderer(engine, backend);
    std::vector<SpriteRenderer*> sprites;
    for (int i = 0; i < 4; ++i) {
        sprites.push_back(engine.createObject("sprite")->addComponent<SpriteRenderer>());
        // The sorting order doubles as the sprite's number, by which drawn() recognises it in the
        // draw list.
        sprites.back()->setSortingOrder(i);
    }
    auto drawn = [&] {
        // No engine frame runs in between, so a switch has to show in the very next drawing.
        renderer.drawFrame();
        std::vector<int> orders;
        for (const ShapeItem& item : renderer.drawList().shapes()) orders.push_back(item.sortingOrder);
        return orders;
    };
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3}));
    sprites[0]->setEnabled(false);
    sprites[2]->gameObject().setActive(false);
    EXPECT_EQ(drawn(), (std::vector<int>{1, 3}));
    // Brought back in the order 2, then 0, so a list that merely appended them would give 1, 3, 2,
    // 0.
    sprites[2]->gameObject().setActive(true);
    sprites[0]->setEnabled(true);
    EXPECT_EQ(drawn(), (std::vector<int>{0, 1, 2, 3}));
    engine.destroy(&sprites[1]->gameObject());
    // The frame lets the destruction take effect; sprites[1] must not be used after it.
    engine.frame();
    EXPECT_EQ(drawn(), (std::vector<int>{0, 2, 3}));

    Camera* plain = engine.createObject("plain")->addComponent<Camera>();
    GameObject* mainObject = engine.createObject("main");
    mainObject->setTag("MainCamera");
    Camera* main = mainObject->addComponent<Camera>();
    // The tagged camera wins although plain is older; plain serves only while the tagged one is
    // switched off.
    EXPECT_EQ(Camera::findMain(engine), main);
    main->setEnabled(false);
    EXPECT_EQ(Camera::findMain(engine), plain);
    main->setEnabled(true);
    plain->gameObject().setActive(false);
    EXPECT_EQ(Camera::findMain(engine), main);
    // Only the camera component is destroyed and its tagged object stays, so the tag alone must
    // not count as a camera.
    engine.destroy(main);
    engine.frame();
    // With one camera destroyed and the other on an inactive object the answer is null, so callers
    // have to expect that.
    EXPECT_EQ(Camera::findMain(engine), nullptr);
    plain->gameObject().setActive(true);
    EXPECT_EQ(Camera::findMain(engine), plain);
}

}  // namespace
