#pragma once
// On a fighter's root: keeps the fighter in its side's look of the palette the options have
// chosen, so turning the colour-blind sides on or off in the pause panel repaints the fight
// at once (fill, edge and the pale colour of hits).
#include "content/SideLooks.h"
#include "engine/core/Component.h"

class SideLookScript : public engine::Component {
public:
    SideRole role = SideRole::Player;

    void awake() override;
    void update() override;

    bool colourBlindShown() const { return colourBlind_; }

private:
    bool colourBlind_ = false;
    void wear(bool colourBlind);
};
