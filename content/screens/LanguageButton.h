#pragma once
// The options' language button: "Language" over the name of the language in use, written in
// that language; a press switches to the next language table, stores the choice and re-texts
// every text on screen.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace screens {

engine::GameObject* languageButton(engine::GameObject* parent, std::string name, engine::Vec2 anchor,
                                   engine::Vec2 position, engine::Vec2 size);

// The language after the current one among the tables (by name, wrapping round).
std::string nextLanguage();

}  // namespace screens
