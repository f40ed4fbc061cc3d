// The menus' camera fly-to: the camera moves toward its target by `duration` a frame and,
// once within 0.1 units of it, goes back to `From`.
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "presentation/EffectFadeCamera.h"
#include "tests/presentation/PresentationFixture.h"

namespace {

using engine::Vec3;

// Steps an EffectFadeCamera frame by frame and reads where it puts the camera object. The
// constructor sets two targets, 4 units left and 2 units up from `From`, and runs one frame before
// a test calls PlayEffect with a target's index. Each later frame is one step of `duration`.
struct CameraFlyTo : presentation_test::PresentationFixture {
    EffectFadeCamera* fly = nullptr;
    const Vec3 from{0.0f, 0.0f, CameraScript::kCameraZ};

    CameraFlyTo() {
        fly = engine.createObject("FlyTo")->addComponent<EffectFadeCamera>();
        fly->From = from;
        fly->To = {Vec3(-4.0f, 0.0f, CameraScript::kCameraZ), Vec3(0.0f, 2.0f, CameraScript::kCameraZ)};
        fly->duration = 0.5f;
        engine.frame();
    }
    Vec3 camAt() const { return cameraObject->transform().position(); }
};

TEST_F(CameraFlyTo, MovesByDurationEachFrameAndReturnsToFromNearTheTarget) {
    ASSERT_EQ(EffectFadeCamera::Instance.get(), fly);
    fly->PlayEffect(1);
    engine.frame();
    EXPECT_FLOAT_EQ(camAt().y, 0.5f);
    engine.frame();
    EXPECT_FLOAT_EQ(camAt().y, 1.0f);
    engine.frame();
    EXPECT_FLOAT_EQ(camAt().y, 1.5f);
    EXPECT_TRUE(fly->playing());
    // The fourth step covers the last 0.5 of the 2 units and the return happens in that same
    // frame, so y = 2 is not seen.
    engine.frame();
    EXPECT_EQ(camAt(), from) << "arrived: back at From";
    EXPECT_FALSE(fly->playing());
    engine.frame();
    EXPECT_EQ(camAt(), from);
}

TEST_F(CameraFlyTo, ReturnsOnceWithinATenthOfTheTarget) {
    // Two steps of 1.96 end 0.08 short of the target, so the second frame can finish only through
    // the margin.
    fly->duration = 1.96f;
    fly->PlayEffect(0);
    engine.frame();
    EXPECT_FLOAT_EQ(camAt().x, -1.96f);
    engine.frame();
    EXPECT_EQ(camAt(), from) << "3.92 of 4 units is within 0.1";
}

TEST_F(CameraFlyTo, AnIndexWithoutATargetIsRefused) {
    // `To` has indexes 0 and 1, so 2 is the first past its end.
    fly->PlayEffect(2);
    engine.frame();
    EXPECT_FALSE(fly->playing());
    EXPECT_EQ(camAt(), from);
    EXPECT_TRUE(engine::Log::contains("no fly-to target 2"));
}

}  // namespace
