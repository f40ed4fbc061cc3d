/*
 * Fills and shows a screen of two stored best scores. open refreshes the labels before it shows
 * the panel, so the panel does not appear with old numbers, and update repeats the refresh each
 * frame while the panel is active. A label is written only when its text differs, which spares
 * needless setText calls.
 */
#include "services/PanelLeaderboard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/OfflineLeaderboard.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"
#include "services/GPGSIds.h"

namespace {

void show(const engine::Ref<engine::Text>& label, std::string text) {
    engine::Text* t = label.get();
    if (t && t->text() != text) t->setText(std::move(text));
}

}  // namespace

void PanelLeaderboard::awake() { Instance = this; }

void PanelLeaderboard::update() {
    engine::GameObject* screen = panel.get();
    if (screen && screen->activeSelf()) refresh();
}

void PanelLeaderboard::open() {
    refresh();
    setShown(panel, true);
}

void PanelLeaderboard::close() { setShown(panel, false); }

void PanelLeaderboard::refresh() {
    show(txtStars, scoreText(engine::OfflineLeaderboard::storedBest(GPGSIds::leaderboard_hight_star)));
    show(txtBestKills, scoreText(engine::OfflineLeaderboard::storedBest(GPGSIds::leaderboard_best_kiler)));
}

std::string PanelLeaderboard::scoreText(std::optional<std::int64_t> best) {
    // An empty optional gives the dash, while a stored best of 0 gives "0", so the two can be told
    // apart.
    return best ? std::to_string(*best) : std::string("\xE2\x80\x93");
}
