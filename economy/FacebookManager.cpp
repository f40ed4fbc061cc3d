/*
 * Pays the coins for a share and for an invite. awake copies the stored keys into the static
 * flags, resetInvite_Share sets both flags and covers together, and each AddCoin method spends its
 * own reward through payOnce, which brings flag, cover and key to the spent state.
 */
#include "economy/FacebookManager.h"

#include <string_view>

#include "economy/EventAnimBuyCompleted.h"
#include "engine/core/GameObject.h"
#include "engine/platform/PlayerPrefs.h"
#include "frame/MatchEvents.h"
#include "frame/SceneRefs.h"
#include "frame/StoredKeys.h"

using engine::PlayerPrefs;

namespace {

// Pays one armed reward: the stored balance plus 50, the pop-up, then the reward spent.
void payOnce(engine::Engine& engine, bool& armed, const engine::Ref<engine::GameObject>& cover, std::string_view key,
             const engine::Ref<EventAnimBuyCompleted>& popup) {
    // armed refers to the static flag itself, so clearing it below makes a second call return here
    // without paying.
    if (!armed) return;
    MatchEvents::publish(engine, match::CoinsEarned{FacebookManager::kReward, true});
    if (EventAnimBuyCompleted* shown = popup.get()) shown->setTextCoin("+50");
    armed = false;
    setShown(cover, true);
    PlayerPrefs::SetInt(key, 0);
    PlayerPrefs::Save();
}

}  // namespace

void FacebookManager::awake() {
    Instance = this;
    invite = PlayerPrefs::GetInt(StoredKeys::FB_INVITE) == 1;
    share = PlayerPrefs::GetInt(StoredKeys::FB_SHARE) == 1;
}

void FacebookManager::activeFaceWindow(bool state) { setShown(faceWindow, state); }

void FacebookManager::resetInvite_Share(bool state) {
    setShown(blockShare, !state);
    setShown(blockInvite, !state);
    invite = state;
    share = state;
    // With false the stored keys keep their values, so a reward stored as 1 is armed again at the
    // next awake.
    if (!state) return;
    PlayerPrefs::SetInt(StoredKeys::FB_INVITE, 1);
    PlayerPrefs::SetInt(StoredKeys::FB_SHARE, 1);
    PlayerPrefs::Save();
}

void FacebookManager::AddCoinOnShare() { payOnce(engine(), share, blockShare, StoredKeys::FB_SHARE, buyComplete); }

void FacebookManager::AddCoinOnInvite() { payOnce(engine(), invite, blockInvite, StoredKeys::FB_INVITE, buyComplete); }
