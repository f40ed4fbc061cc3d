#pragma once
// The level list of one mode in the main menu: one button per level slot, those past the
// mode's level count hidden, and the mode's display name as the list's title.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/MODEINFO.h"

namespace engine {
class Text;
}

class ButtonLevel;

class LevelManager : public engine::Component {
public:
    static constexpr int kLevelSlots = 15;

    static inline engine::Ref<LevelManager> Instance;
    std::string key;  // the mode being listed
    std::vector<engine::Ref<ButtonLevel>> btnLevels;  // in level order
    engine::Ref<engine::Text> Title;
    std::string nameUI;  // the listed mode's display name, a localization key
    int maxLevel = 0;

    void awake() override;

    // Fills the list with the levels of the mode `TEMP` from their stored states.
    void _setInfo(MODEINFO TEMP);
};
