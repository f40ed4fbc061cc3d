/*
 * Builds the mode and level captions from the level name and mode held in RAMMode. Each update
 * compares language revisions and reruns start when they differ, so start must stay repeatable.
 */
#include "modes/AutoSetInfoLevel.h"

#include <optional>

#include "engine/core/GameObject.h"
#include "frame/RAMMode.h"
#include "frame/SceneRefs.h"
#include "settings/Localization1.h"

void AutoSetInfoLevel::update() {
    if (revision_ != Localization1::revision()) start();
}

void AutoSetInfoLevel::start() {
    revision_ = Localization1::revision();
    const std::string& n = RAMMode::nameLevel;
    std::optional<MODEINFO> mode = RAMMode::_MODEINFO(RAMMode::nameMode);
    // When the lookup finds no mode, the display name kept in RAMMode is used.
    std::string name = Localization1::Get(gameObject(), mode ? mode->nameUI : RAMMode::nameUI);
    std::string levelWord = Localization1::Get(gameObject(), "Level ");
    for (const auto& label : txtMode) setLabel(label, name + " " + n);
    for (const auto& label : txtLevel) setLabel(label, levelWord + n);
}
