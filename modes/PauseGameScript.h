#pragma once
// The pause panel of a level or endless fight. It starts closed; in the endless mode one
// cover hides all booster buttons, elsewhere each booster button has its own cover, shown
// while the player owns none of that booster.
#include <array>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
}

class PauseGameScript : public engine::Component {
public:
    static inline engine::Ref<PauseGameScript> Instance;

    engine::Ref<engine::GameObject> panelBlockModeEndless;
    // One cover per booster button: health, strength, kill.
    std::array<engine::Ref<engine::GameObject>, 3> blockItem;
    bool state = false;  // the scene's EndlessMode, taken before the first frame

    void awake() override;
    void start() override;

    // Shows or hides the three booster covers; nothing in the endless mode.
    void setStateBlock(bool a, bool b, bool c);
};
