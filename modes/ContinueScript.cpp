/*
 * Fills the hub's card from stored progress and starts the level it offers. refresh() turns the
 * stored mode, level and best kills into the labels and the two flags, continueLevel and
 * firstStart. OnClickContinue() acts on those flags, so a click does nothing until refresh() has
 * run. A stored mode name takes precedence; firstLevel() supplies the offer when there is none.
 */
#include "modes/ContinueScript.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/LevelProgress.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "modes/LevelLaunch.h"
#include "modes/SelectModeManager.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

namespace {
constexpr int kFirstLevel = 1;
}  // namespace

void ContinueScript::start() { refresh(); }

void ContinueScript::onEnable() { refresh(); }

void ContinueScript::refresh() {
    modeName = PlayerPrefs::GetString(StoredKeys::MODE_CONTINUE);
    levelName = PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE);
    bestkill = PlayerPrefs::GetInt(StoredKeys::BESTKILL);
    // The mode name alone decides whether there is something to continue; the level number is not
    // checked.
    continueLevel = !modeName.empty();
    const engine::GameObject& self = gameObject();
    const SelectModeManager* modes = SelectModeManager::Instance.get();
    if (continueLevel) {
        setLabel(txtCaption, Localization1::Get(self, "Continue"));
        MODEINFO mode = modes ? modes->GetInfoMode(modeName) : MODEINFO{};
        std::string name = Localization1::Get(self, mode.nameUI);
        setLabel(txtInfo, "< " + name + " " + std::to_string(levelName) + " >");
    } else {
        LevelChoice first = firstLevel();
        // Written only in this branch, so an older true can remain once a level is stored;
        // OnClickContinue() therefore tests continueLevel first.
        firstStart = !first.modeKey.empty();
        if (firstStart) {
            // modes needs no null check here: firstLevel() gives a key only when the manager
            // exists and its list has entries.
            MODEINFO mode = modes->GetInfoMode(first.modeKey);
            setLabel(txtCaption, Localization1::Get(self, "Start: ") + Localization1::Get(self, mode.nameUI) + " " +
                                     std::to_string(first.level));
            setLabel(txtInfo, Localization1::Get(self, "Your first fight"));
        } else {
            setLabel(txtCaption, Localization1::Get(self, "Continue"));
            setLabel(txtInfo, Localization1::Get(self, "< 无记录 >"));
        }
    }
    setLabel(txtbestKIll, "<" + Localization1::Get(self, "最高击杀") + " = " + std::to_string(bestkill) + " >");
}

// The first mode of the mode list, level 1, when that level is reachable; an empty choice
// otherwise. Its replay flag is read as the level list reads it.
LevelChoice ContinueScript::firstLevel() const {
    const SelectModeManager* modes = SelectModeManager::Instance.get();
    if (!modes || modes->modeINFO.empty()) return {};
    const std::string& key = modes->modeINFO.front().keyMode;
    int stored = PlayerPrefs::GetInt(StoredKeys::Level(key, kFirstLevel));
    if (key.empty() || stored == LEVEL_LOCKED) return {};
    // The replay flag is true for any stored value other than locked and reachable.
    return {key, kFirstLevel, stored != LEVEL_REACHABLE};
}

// A continued level is played as a first completion, whatever its stored state.
void ContinueScript::OnClickContinue() {
    if (continueLevel) {
        startLevelFromMenu(*this, {modeName, levelName, false}, "Continue");
        return;
    }
    if (!firstStart) return;
    // Looked up again at the click, so a level that is no longer reachable by then starts nothing.
    LevelChoice first = firstLevel();
    if (!first.modeKey.empty()) startLevelFromMenu(*this, std::move(first), "Start");
}
