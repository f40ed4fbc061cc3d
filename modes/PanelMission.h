#pragma once
// On the mission panel before a fight: its start button starts the opening zoom and the
// countdown and closes the panel.
#include "engine/core/Component.h"

class PanelMission : public engine::Component {
public:
    void clickStart();
};
