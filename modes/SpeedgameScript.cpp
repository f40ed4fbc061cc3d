/*
 * Ties the game-speed slider to its stored value and its label. Both start and onChangeValue write
 * the label through show, which remembers the value and the language revision so that update can
 * write it again after a language change.
 */
#include "modes/SpeedgameScript.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "frame/DecimalText.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

void SpeedgameScript::start() {
    float stored = PlayerPrefs::GetFloat(StoredKeys::GAMESPEED);
    if (engine::Slider* s = slider.get()) s->setValue(stored, false);
    show(stored);
}

void SpeedgameScript::onChangeValue() {
    engine::Slider* s = slider.get();
    if (!s) return;
    // The label and the stored value get the rounded number while the slider is not moved to it:
    // 1.23 is shown and stored as 1.2.
    float rounded = roundToTenthHalfEven(s->value());
    show(rounded);
    PlayerPrefs::SetFloat(StoredKeys::GAMESPEED, rounded);
    PlayerPrefs::Save();
}

void SpeedgameScript::update() {
    if (revision_ != Localization1::revision()) show(shown_);
}

void SpeedgameScript::show(float value) {
    shown_ = value;
    revision_ = Localization1::revision();
    setLabel(txtInfo, Localization1::Get(gameObject(), kCaptionKey) + shortestDecimal(value));
}
