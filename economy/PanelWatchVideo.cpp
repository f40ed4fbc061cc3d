/*
 * Spins three random digits and reports the number they stop on. StartAnim resets the count and
 * covers the panel, update draws a frame whenever durationFrame has passed, and showTextNumber
 * ends the spin, calls onStopped and lifts the cover.
 */
#include "economy/PanelWatchVideo.h"

#include <charconv>
#include <string>

#include "engine/core/Engine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"

void PanelWatchVideo::start() { Instance = this; }

void PanelWatchVideo::onEnable() { blockPanel(false); }

void PanelWatchVideo::update() {
    if (!play) return;
    timer += engine().time().unscaledDeltaTime();
    if (timer >= durationFrame) {
        _PlayRanDom();
        // Time beyond the frame's length is dropped, so one update draws at most one frame,
        // however long it took.
        timer = 0.0f;
    }
}

void PanelWatchVideo::StartAnim() {
    play = true;
    count = 0;
    s.clear();
    blockPanel(true);
}

void PanelWatchVideo::_PlayRanDom() {
    ++count;
    engine::Random& random = engine().random();
    int r = random.range(1, 10);
    number[0] = r == 9 ? random.range(6, 10) : random.range(0, 3);
    number[1] = random.range(1, 10);
    number[2] = random.range(1, 10);
    showTextNumber();
}

void PanelWatchVideo::showTextNumber() {
    // This is cleared before the loop so that s gathers the digits of the last frame and no
    // others.
    if (count >= kLastFrame) play = false;
    for (std::size_t i = 0; i < number.size(); ++i) {
        setLabel(txtNumber[i], std::to_string(number[i]));
        if (!play) s += std::to_string(number[i]);
    }
    if (play) return;
    // Read as a decimal number: a leading 0 drops out.
    int coins = 0;
    // Digits 0, 4 and 7 make "047", which is handed on as 47.
    std::from_chars(s.data(), s.data() + s.size(), coins);
    if (onStopped) onStopped(coins);
    blockPanel(false);
}

void PanelWatchVideo::blockPanel(bool blocked) {
    if (engine::Image* cover = imgBlockOnRandomCoin.get()) cover->setEnabled(blocked);
}
