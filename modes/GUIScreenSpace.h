#pragma once
// The on-screen layer of a fight scene: the fight timer (the kill counter in the endless
// mode), the coin label, the countdown that releases a fight, the win and loss banners, the
// pause button, the joystick layouts and, in two-player scenes, the second player's controls.
// It puts up the banner and takes the pause button away when the fight is won or lost, and
// brings the controls back when a revived fighter can be steered again (match channel). The
// match controller installs what the pause button and the countdown's end ask of it.
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class CountdownReadyEffect;

class GUIScreenSpace : public engine::Component {
public:
    static constexpr double kCountdownStep = 1.0;  // real seconds per countdown step

    bool twoPlayer = false;  // CanvasPlayerSecond is given
    static inline engine::Ref<GUIScreenSpace> Instance;
    engine::Ref<engine::Text> txtTime;  // the fight timer; the kill counter in the endless mode
    engine::Ref<engine::Text> txtCoin;
    float timer = 0.0f;  // game seconds fought
    engine::Ref<CountdownReadyEffect> countdownready;
    engine::Ref<CountdownReadyEffect> panelWin_Lose;  // the win and loss banner
    engine::Ref<engine::GameObject> GUIPlay;  // the in-fight controls; child "txtTitle" captions txtTime
    engine::Ref<engine::GameObject> btnPause;
    engine::Ref<engine::GameObject> CanvasPlayerSecond;  // absent outside two-player scenes
    bool endLessMode = false;  // the scene's kind of match is the endless run, taken before the first frame
    engine::Ref<engine::Text> txtTitleTime;
    engine::Ref<engine::GameObject> canvasJoyLeft;
    engine::Ref<engine::GameObject> canvasJoyRight;
    std::function<void()> onPause;     // the pause button was pressed
    std::function<void()> onReleased;  // the countdown is over: the fight runs

    void awake() override;
    void start() override;
    void update() override;

    void setTextTime(int time);
    void setCoin(int text);
    void setTextOnWin_Lose(const std::string& text);
    // Takes the banner down (a revived player fights on).
    void hideTextWin_Lose();
    void setTextOnWin();
    void setTextOnLose();
    // The two-player banner naming the winner.
    void setTextSoloMode(const std::string& text);
    void setTextOnCompletedMode(const std::string& nameMode);
    void clickPause();
    // True while no more than `value` seconds have been fought.
    bool checkCompleteInSeconds(int value) const;
    // "3", "2", "1", "GO!" one real second apart, then the fight is released.
    void startCountReady();
    void changeToLeft(bool state);

private:
    engine::Routine countReady();
    void onFightWon();
    void onFightLost();
};
