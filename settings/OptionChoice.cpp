/*
 * Keeps a row's buttons and faces in step with a value held elsewhere: the buttons are bound once,
 * and each start, enable or press ends in show.
 */
#include "settings/OptionChoice.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

void OptionChoice::start() {
    if (!bound_) {
        bound_ = true;
        engine::Ref<OptionChoice> self(this);
        for (const Choice& c : choices) {
            engine::Button* button = c.button.get();
            if (!button) continue;
            button->onClick.addListener([self, value = c.value] {
                if (OptionChoice* o = self.get()) o->choose(value);
            });
        }
    }
    if (read) show(read());
}

void OptionChoice::onEnable() {
    if (read) show(read());
}

void OptionChoice::choose(int value) {
    if (write) write(value);
    // Reads back after writing, so the faces show what was really kept; without `read` the pressed
    // value itself is shown.
    show(read ? read() : value);
}

void OptionChoice::show(int value) {
    shown_ = value;
    for (const Choice& c : choices) {
        if (engine::GameObject* lit = c.chosen.get()) lit->setActive(c.value == value);
        if (engine::GameObject* plain = c.choose.get()) plain->setActive(c.value != value);
    }
}
