/*
 * Keeps one stored switch, its two faces and the audio state in step. start() reads the stored
 * value and binds the buttons; each press then flips the value, redraws and stores it.
 */
#include "settings/OptionChil.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/ui/Button.h"
#include "settings/MusicAndSoundMan.h"

void OptionChil::start() {
    _status = engine::PlayerPrefs::GetInt(key) == 1;
    changeStatus(_status);
    // The listener holds a reference it tests on each press, not a bare pointer to this component.
    engine::Ref<OptionChil> self(this);
    for (const engine::Ref<engine::Button>& ref : bttn) {
        if (engine::Button* button = ref.get()) {
            button->onClick.addListener([self] {
                if (OptionChil* o = self.get()) o->OnClickButton();
            });
        }
    }
}

void OptionChil::changeStatus(bool status) {
    if (engine::GameObject* on = go_On.get()) on->setActive(status);
    if (engine::GameObject* off = go_Off.get()) off->setActive(!status);
}

void OptionChil::OnClickButton() {
    _status = !_status;
    changeStatus(_status);
    UpToPref();
}

void OptionChil::UpToPref() {
    engine::PlayerPrefs::SetInt(key, _status ? 1 : 0);
    engine::PlayerPrefs::Save();
    // This must follow the write, because changeInfo() reads the switches back from the stored
    // preferences.
    if (MusicAndSoundMan* audio = MusicAndSoundMan::Instance.get()) audio->changeInfo();
}
