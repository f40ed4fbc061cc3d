/*
 * Gathers the mode buttons of its object's whole subtree, sums their star counts and hands the
 * total to CoinManager.
 */
#include "modes/AutoTakeTotalStar.h"

#include "engine/core/GameObject.h"
#include "frame/CoinManager.h"
#include "modes/ButtonMode.h"

namespace {
// The object's own buttons, then its children's, depth first.
void collectButtons(const engine::GameObject& object, std::vector<engine::Ref<ButtonMode>>& out) {
    for (ButtonMode* button : object.getComponents<ButtonMode>()) out.emplace_back(button);
    for (engine::GameObject* child : object.children()) collectButtons(*child, out);
}
}  // namespace

void AutoTakeTotalStar::start() {
    // Clearing first keeps a repeated start from counting buttons twice.
    bttnMode.clear();
    collectButtons(gameObject(), bttnMode);
    int total = 0;
    for (const auto& button : bttnMode) {
        if (ButtonMode* b = button.get()) total += b->numStarActive;
    }
    // The sum replaces the earlier total and must be stored before UpTotalStar is called.
    CoinManager::totalStar = total;
    CoinManager::UpTotalStar();
}
