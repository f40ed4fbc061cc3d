/*
 * loadIn and loadOut each set up one fade and cancel the other; update then advances the one whose
 * flag is set and clears that flag at the end.
 */
#include "presentation/FadeScript.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "frame/SceneRefs.h"

namespace {
constexpr float kOpaque = 255.0f;

// Truncates, so a share of 0.5 gives 127. The share must lie within 0 to 1, which update ensures
// by calling this just while the elapsed time is below timeMax.
std::uint8_t alphaOf(float share) { return static_cast<std::uint8_t>(share * kOpaque); }
}  // namespace

void FadeScript::awake() {
    colorTemp = colorNormal;
    setShown(blockClick, true);
}

void FadeScript::setAlpha(std::uint8_t value) {
    colorTemp.a = value;
    if (engine::Image* image = img.get()) image->color = colorTemp.toColor();
}

void FadeScript::loadIn(float duration) {
    isLoadIn = true;
    isPlay = true;
    isLoadOut = false;
    setAlpha(255);
    timeMax = duration;
    setShown(blockClick, true);
    timer = 0.0f;
}

void FadeScript::loadOut(float duration) {
    isLoadOut = true;
    isLoadIn = false;
    isPlay = false;
    setAlpha(0);
    timeMax = duration;
    setShown(blockClick, true);
    timerII = 0.0f;
}

void FadeScript::offblock() { setShown(blockClick, false); }

// Real time, so a fade runs on while the game is paused or slowed.
void FadeScript::update() {
    float step = engine().time().unscaledDeltaTime();
    if (isLoadIn) {
        timer += step;
        // A duration of 0 fails this test on the first update, so the fade finishes at once and
        // the division is never reached.
        if (timer < timeMax) {
            setAlpha(alphaOf((timeMax - timer) / timeMax));
            return;
        }
        setAlpha(0);
        isLoadIn = false;
        timer = 0.0f;
        setShown(blockClick, false);
    } else if (isLoadOut) {
        timerII += step;
        if (timerII < timeMax) {
            setAlpha(alphaOf(timerII / timeMax));
            return;
        }
        // blockClick stays shown after covering the screen; a later loadIn that runs to its end,
        // or offblock, releases it.
        setAlpha(255);
        isLoadOut = false;
        timerII = 0.0f;
    }
}
