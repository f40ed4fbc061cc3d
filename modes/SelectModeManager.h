#pragma once
// The mode list of the menu: the mode buttons and the mode descriptions in mode order (entry
// i belongs to button i). At menu start it sets up every button, chains each mode to the
// one after it, hands the descriptions to RAMMode and recounts the star total.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "frame/MODEINFO.h"

class ButtonMode;

class SelectModeManager : public engine::Component {
public:
    static inline engine::Ref<SelectModeManager> Instance;

    std::vector<engine::Ref<ButtonMode>> bttnMode;
    std::vector<MODEINFO> modeINFO;

    void awake() override;
    void start() override;

    // The description of mode `key`, searched over as many entries as there are buttons; an
    // empty description (no key, no name, no levels) when none matches.
    MODEINFO GetInfoMode(std::string_view key) const;
    // The key of the mode after mode `key`; empty when there is none.
    std::string GetKeyNextMode(std::string_view key) const;
};
