#pragma once
// The device's own leaderboard screen (the desktop has no online one): the player's best on
// the star board and on the best-kill board, as the offline leaderboard service keeps them.
// The offline service opens it; while it shows, its numbers follow the stored bests, so a
// score posted just after opening shows at once.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

class PanelLeaderboard : public engine::Component {
public:
    static inline engine::Ref<PanelLeaderboard> Instance;

    // The screen ("GUILeaderboard") and its two score labels, set by the scene.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> txtStars;
    engine::Ref<engine::Text> txtBestKills;

    void awake() override;
    void update() override;

    void open();
    void close();
    // Shows the stored bests; a board without one shows a dash.
    void refresh();

    // How a stored best reads on the screen.
    static std::string scoreText(std::optional<std::int64_t> best);
};
