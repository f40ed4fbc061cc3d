#pragma once
// The main menu's controller: writes the first-run values of the stored settings, opens the
// menu on the title or straight on the level list after a fight, switches between the
// menu's panels with a short fade and a camera sweep, and loads the endless and two-player
// scenes.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

#include <string_view>

namespace engine {
class GameObject;
}  // namespace engine

class FadeScript;

class StartManager : public engine::Component {
public:
    static inline engine::Ref<StartManager> Instance;

    // Fade lengths and the wait before a scene load, in real seconds.
    static constexpr float kPanelFade = 0.25f;
    static constexpr float kOpeningFade = 1.0f;
    static constexpr float kEndlessFade = 0.5f;
    static constexpr double kLoadDelay = 0.25;

    engine::Ref<engine::GameObject> GUIStart;
    engine::Ref<engine::GameObject> GUISelectMode;
    engine::Ref<engine::GameObject> GUISelect;
    engine::Ref<engine::GameObject> GUIContinue;
    engine::Ref<engine::GameObject> GUIComingSoon;
    engine::Ref<engine::GameObject> GUIExit;
    engine::Ref<engine::GameObject> GUIOptions;
    engine::Ref<engine::GameObject> GUIBoosters;
    engine::Ref<FadeScript> fade;
    bool loadLevel = false;          // the stored "ToLevel" read 1 at creation
    bool firstTimePlayGame = false;  // this start wrote the first-run values

    void awake() override;
    void start() override;

    void one_player();
    void click_Back_Continue();
    void activeSelectMode();
    void levelMan_clickBack();
    void modeMan_back();
    void activeLevelManager();
    void click_Back_ComingSoon();
    void click_Exit();
    void click_No_Exit();
    void click_Yes_Exit();
    void click_Options();
    void click_Back_Options();
    void click_Boosters();
    void clik_Back_Boosters();
    void click_EndlessMode();
    void click_2Player();
    void offAll();
    void fade_LoadOut(float duration);

    // The Back key on the menu: one step back from the panel in front.
    void back();

private:
    void fadeIn(float duration);
    void sweep(int target);
    engine::Routine delayLoadScene(std::string_view scene);
};
