// Reduced motion: a hit no longer pulls a tight camera in, and a glide's old-television
// flicker stays hidden; the slow-down itself is the slow-motion option's business.
#include <gtest/gtest.h>

#include "content/screens/ScreenParts.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "settings/OldTVScript.h"
#include "settings/PlayOptions.h"
#include "tests/presentation/PresentationFixture.h"
#include "tests/support/CaseName.h"

using presentation_test::PresentationFixture;
using presentation_test::SlowMotionSettings;

namespace {

struct MotionCase {
    const char* name;
    bool reduceMotion;
};

// Each case sets the option in the constructor, before the test body creates any component;
// GoogleTest makes GetParam() available by then. The base fixture is built first and destroyed
// last, so its saved statics enclose both preference resets.
class ReducedMotion : public PresentationFixture, public ::testing::WithParamInterface<MotionCase> {
protected:
    ReducedMotion() {
        engine::PlayerPrefs::Install(nullptr);
        PlayOptions::setReduceMotion(GetParam().reduceMotion);
    }
    ~ReducedMotion() override { engine::PlayerPrefs::Install(nullptr); }
};

TEST_P(ReducedMotion, DropsTheHitZoomPulseButKeepsTheSlowDown) {
    SlowMotionSettings settings;
    settings.lookedPlayer = true;
    settings.ortgSizeMin = 8.0f;
    settings.ortgSizeNormal = 10.0f;
    SlowMotionScript* slow = runningSlowMotion(settings);
    // Two seconds at 60 frames per second let the zoom-in drive settle near 10, so that later size
    // changes come from the hit alone.
    engine.runFrames(120);
    float before = camSize();
    slow->_SlowOnHit();
    // Five frames are about 0.083 real seconds, well inside the 0.2 second check period, so the
    // slow-down cannot have ended yet.
    engine.runFrames(5);
    EXPECT_EQ(timeScale(), 0.05f) << "the hit still slows time";
    if (GetParam().reduceMotion) {
        EXPECT_EQ(camSize(), before) << "no pull towards the fighters";
    } else {
        // The pull is 0.1 per slowed frame: from about 10 down to 9.5, still clear of the minimum
        // of 8 that would cut it short.
        EXPECT_NEAR(camSize(), before - 0.5f, 1e-4f);
    }
}

TEST_P(ReducedMotion, LeavesTheOldTelevisionFlickerOut) {
    engine::GameObject* canvas = engine.createObject("CanvasOldTV");
    canvas->addComponent<engine::RectTransform>();
    canvas->addComponent<engine::Canvas>();
    OldTVScript* tv = screens::buildOldTV(canvas);
    engine.frame();
    tv->PlayOldTV();
    engine.frame();
    // activeSelf reads the object's own flag, so an inactive parent could not pass for a hidden
    // flicker.
    EXPECT_EQ(tv->gameObject().activeSelf(), !GetParam().reduceMotion);
}

INSTANTIATE_TEST_SUITE_P(Motion, ReducedMotion,
                         ::testing::Values(MotionCase{"Full", false}, MotionCase{"Reduced", true}),
                         testing_support::CaseName{});

}  // namespace
