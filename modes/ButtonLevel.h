#pragma once
// One level button of the level list: the level number, and by its stored state a lock cover
// (locked, not clickable), no lit star (reachable) or one to three lit stars (won).
// A press starts the level through the call the menu installs.
#include <array>
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "modes/LevelChoice.h"

namespace engine {
class Button;
class GameObject;
class Graphic;
class Text;
}  // namespace engine

class ButtonLevel : public engine::Component {
public:
    int currentLevel = 0;
    std::string key;  // the mode key
    engine::Color colorStarNormal;  // scene data, not read by the behaviour
    engine::Color colorStarActive;
    std::array<engine::Ref<engine::Graphic>, 3> sprStar;
    engine::Ref<engine::GameObject> panelBlock;  // the lock cover
    // The star slots; hidden on a locked level, whose lock takes their place.
    engine::Ref<engine::GameObject> starRow;
    // Shown while the level is reachable and not yet won, to invite a first play.
    engine::Ref<engine::GameObject> markReachable;
    engine::Ref<engine::Text> txtInfo;           // the level number
    engine::Ref<engine::Button> btnLevel;        // taken from this object at creation
    bool levelCompleted = false;                 // won before (stored 1 to 3)
    std::function<void(LevelChoice)> startLevel;  // starts the chosen level; none starts nothing

    void awake() override;

    // Shows the state of level `LEVEL` of mode `keyT`.
    void _LoadInfo(int LEVEL, std::string keyT);
    // Star images on or off, the cover and the button the other way round.
    void State_Stars(bool state);
    // Lights star j (0-based) exactly when j + 1 <= index.
    void setColorStars(int index);
    // Starts this button's level.
    void OnClickButton();
};
