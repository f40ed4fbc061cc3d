#pragma once
// The main menu's two-player sub-menu: the versus choice, the choice of one round or the
// best of three (stored), and the loads of the two two-player scenes, behind a cover that
// blocks further clicks while a scene loads.
#include <functional>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}

class Multiplayer : public engine::Component {
public:
    static constexpr double kLoadDelay = 0.5;  // real seconds

    static inline engine::Ref<Multiplayer> Instance;
    engine::Ref<engine::GameObject> GUIMultiplayer;
    engine::Ref<engine::GameObject> GUIVersus;
    engine::Ref<engine::GameObject> panelBlock;
    // Marks the chosen number of rounds on the sub-menu (1 or 3).
    std::function<void(int)> showRounds;

    void start() override;

    void clickMultiplayer();
    void back_multiplayer();
    void clickVersus();
    void back_versus();
    void click_classic();
    void click_Boxer();
    // Stores the rounds of the next two-player matches: 1, or 3 for the best of three.
    void chooseRounds(int bestOf);

private:
    void loadBehindCover(std::string_view scene);
    engine::Routine delayLoad(std::string_view scene);
};
