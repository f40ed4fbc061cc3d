#pragma once
// The two-player match's own pause panel and result panel (which names the winner), in
// place of the level modes' panels. The match controller installs what their buttons ask of
// it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class SoloModeManager : public engine::Component {
public:
    static inline engine::Ref<SoloModeManager> Instance;

    std::function<void()> onResume;  // the fight goes on
    std::function<void()> onRetry;   // the match starts again
    std::function<void()> onMenu;    // back to the main menu
    engine::Ref<engine::GameObject> SoloModeEndgame;   // the result panel
    engine::Ref<engine::GameObject> SoloModePauseGame;  // the pause panel
    engine::Ref<engine::GameObject> CanvasPlayer2;     // the second player's controls
    engine::Ref<engine::Text> txtTitle;                 // the result panel's title
    engine::Ref<engine::Text> txtScore;                 // the rounds won, in a longer match

    void start() override;

    // The match controller has frozen the match: the pause panel instead of the controls.
    void clickPause();
    // The result panel naming player `numberPlayer` as the winner, in that fighter's colour,
    // with the rounds each player won when the match had more than one.
    void _OnEndGame(const std::string& numberPlayer);
    void click_Resume();
    void click_Retry();
    void click_Reset();
    void click_Menu();
};
