/*
 * Reads the last started level and the best kill count from the stored settings into fields. start
 * builds both captions from them. OnClickContinue later launches from the same fields without
 * reading storage again.
 */
#include "modes/ContinueScript.h"

#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"
#include "modes/LevelLaunch.h"
#include "modes/SelectModeManager.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;

void ContinueScript::start() {
    modeName = PlayerPrefs::GetString(StoredKeys::MODE_CONTINUE);
    levelName = PlayerPrefs::GetInt(StoredKeys::LEVEL_CONTINUE);
    bestkill = PlayerPrefs::GetInt(StoredKeys::BESTKILL);
    // An empty mode name means there is nothing to continue; the level number is not tested.
    continueLevel = !modeName.empty();
    const engine::GameObject& self = gameObject();
    if (continueLevel) {
        const SelectModeManager* modes = SelectModeManager::Instance.get();
        // Without the manager a default MODEINFO supplies the name; the click still works, since
        // it uses modeName.
        MODEINFO mode = modes ? modes->GetInfoMode(modeName) : MODEINFO{};
        std::string name = Localization1::Get(self, mode.nameUI);
        setLabel(txtInfo, "< " + name + " " + std::to_string(levelName) + " >");
    } else {
        setLabel(txtInfo, Localization1::Get(self, "< 无记录 >"));
    }
    setLabel(txtbestKIll, "<" + Localization1::Get(self, "最高击杀") + " = " + std::to_string(bestkill) + " >");
}

// A continued level is played as a first completion, whatever its stored state.
void ContinueScript::OnClickContinue() {
    if (!continueLevel) return;
    startLevelFromMenu(*this, {modeName, levelName, false}, "Continue");
}
