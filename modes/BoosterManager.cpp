/*
 * Loads the owned booster counts from the preferences, shows them on the buttons and the pause
 * screen, and fires boosters on request. ActiveBooster refuses invalid requests before anything is
 * spent, then spend stores the lower count and the effect follows. The used-up state is shared
 * through the BadLogic flags, which awake resets.
 */
#include "modes/BoosterManager.h"

#include "engine/platform/PlayerPrefs.h"
#include "fighters/PlayerMovement.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/StoredKeys.h"
#include "modes/BoosterScript.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/PauseGameScript.h"

using engine::PlayerPrefs;

void BoosterManager::awake() {
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = PlayerPrefs::GetInt(StoredKeys::Boosters[i]);
    // These flags are static and outlive a scene, so without the reset a booster used in one fight
    // would stay refused in the next.
    BadLogic::boosterStengh = false;
    BadLogic::useHealth = false;
    UsedSkill = false;
}

void BoosterManager::start() { setInfoValues(); }

BoosterScript* BoosterManager::button(int index) const {
    // The order must match kHealth, kStrength and kKill. There is no range check here: callers
    // pass 0 to 2.
    const engine::Ref<BoosterScript>* buttons[] = {&boosterHealth, &boosterStrengh, &boosterKill};
    return buttons[index]->get();
}

void BoosterManager::setInfoValues() {
    for (int i = 0; i < 3; ++i) {
        if (BoosterScript* b = button(i)) b->setInfo(values[static_cast<std::size_t>(i)]);
    }
    if (PauseGameScript* pause = PauseGameScript::Instance.get()) {
        // Passes true for each empty kind: counts of 2, 0 and 1 give false, true, false.
        pause->setStateBlock(values[kHealth] < 1, values[kStrength] < 1, values[kKill] < 1);
    }
}

void BoosterManager::spend(int index) {
    auto slot = static_cast<std::size_t>(index);
    --values[slot];
    if (BoosterScript* b = button(index)) b->setInfo(values[slot]);
    PlayerPrefs::SetInt(StoredKeys::Boosters[slot], values[slot]);
    PlayerPrefs::Save();
    if (values[slot] < 1) setInfoValues();  // the emptied booster's cover goes up
    if (GUIManager* gui = GUIManager::Instance.get()) gui->click_UnPause();
}

void BoosterManager::ActiveBooster(int index) {
    if (index < kHealth || index > kKill) return;
    if (values[static_cast<std::size_t>(index)] < 1) return;
    // These refusals must come before spend, or a repeated press would cost a booster.
    if (index == kHealth && BadLogic::useHealth) return;
    if (index == kStrength && BadLogic::boosterStengh) return;
    spend(index);
    switch (index) {
        case kHealth:
            if (PlayerMovement* player = PlayerMovement::Instance.get()) player->resetDameHealth();
            BadLogic::useHealth = true;
            break;
        case kStrength:
            BadLogic::boosterStengh = true;
            break;
        // The range check above leaves only kKill to reach this case.
        default:
            ++killsUsed_;
            startCoroutine(delayBOOSTER_KILL());
            break;
    }
    UsedSkill = true;
    MatchEvents::publish(engine(), match::BoosterUsed{index});
}

engine::Routine BoosterManager::delayBOOSTER_KILL() {
    co_await engine::WaitForSecondsRealtime{kKillDelaySeconds};
    // The roster is looked up after the wait, so it is the one present at that moment that is
    // emptied.
    if (EnemiesManager* roster = EnemiesManager::Instance.get()) roster->deleteAllEnemy();
}
