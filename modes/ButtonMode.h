#pragma once
// One mode of the mode list: its picture, display name, stars earned out of the stars
// possible and, while the mode is locked, the unlock button with its price. Buying takes
// the coins, unlocks the mode and makes its first level reachable; opening an unlocked
// mode fills the level list with its levels through the call the menu installs.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "frame/MODEINFO.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

class ModeImage;

class ButtonMode : public engine::Component {
public:
    std::string key;
    engine::Ref<engine::Text> info;  // the star line, "7/45"
    int numStarActive = 0;
    engine::Ref<engine::Button> bttnMode;
    engine::Ref<engine::Button> bttnUnlock;
    engine::Ref<engine::Text> txtPriceUnlock;
    engine::Ref<engine::GameObject> imgUnlock;
    int priceUnlock = 0;
    // Entry 0: the title colour of an unlocked mode; entry 1: of a locked one.
    std::vector<engine::Color> colors;
    bool unlocked = false;
    engine::Ref<engine::Text> txtTitle;
    engine::Ref<ModeImage> imageMap;
    int maxLevel = 0;
    std::string nameUI;
    MODEINFO CURmodeInfo;
    std::function<void(const MODEINFO&)> openLevels;  // opens a mode's level list; none opens nothing

    // Binds the unlock button's click.
    void awake() override;

    // Shows the mode `TEMP` on the button.
    void _SETUP(MODEINFO TEMP);
    // The mode button takes clicks exactly when unlocked; the unlock button shows otherwise.
    void SetStatus(bool statusUnlock);
    // The stars of levels 1..level (a reachable, unwon level counts 0), kept in numStarActive.
    int getTotalNumStarMode(int level);
    // The balance covers the price.
    bool checkUnlocked() const;
    // Buys the mode when the balance covers the price; else tells the player it does not.
    void onClick_bttnUnlock();
    // Opens the mode's level list.
    void OnClickButton();

private:
    // The title in the colour of the mode's state.
    void colorTitle();
};
