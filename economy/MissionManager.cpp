/*
 * Judges a level's three missions and records what a win earns. awake reads the flags stored for
 * RAMMode's current level, builds the texts and fills the panels. After the fight _setAllMisssion
 * takes the level's names, runs checkMissionCompleted and sends the results to the same panels.
 * The names must be set before the check, since the star rating is recorded under them, while the
 * mission flags are keyed by RAMMode's current mode and level.
 */
#include "economy/MissionManager.h"

#include <algorithm>

#include "economy/LoadInfoMission.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "fighters/PlayerMovement.h"
#include "frame/CoinManager.h"
#include "frame/MatchEvents.h"
#include "frame/DecimalText.h"
#include "frame/LevelProgress.h"
#include "frame/MatchEvents.h"
#include "frame/RAMMode.h"
#include "frame/StoredKeys.h"
#include "settings/Localization1.h"

using engine::PlayerPrefs;
using StoredKeys::MissionSlot;

namespace {
// The stored flag of a mission of the current level.
std::string flagKey(MissionSlot slot) { return StoredKeys::Mission(RAMMode::nameMode, RAMMode::levelNumber(), slot); }

bool metBeforeFlag(MissionSlot slot) { return PlayerPrefs::GetInt(flagKey(slot)) == 1; }

void storeFlag(MissionSlot slot) { PlayerPrefs::SetInt(flagKey(slot), 1); }

int playerHealthPercent() {
    PlayerMovement* player = PlayerMovement::Instance.get();
    // Without a player the health reads as 0 percent, which fails the health mission at the
    // default threshold of 30.
    return player ? player->perHealthLeft() : 0;
}
}  // namespace

void MissionManager::awake() {
    aCur = metBeforeFlag(MissionSlot::A);
    bCur = metBeforeFlag(MissionSlot::B);
    cCur = metBeforeFlag(MissionSlot::C);
    // A manager already registered keeps its place; this one takes it only when the reference is
    // empty.
    if (!Instance) Instance = this;
    a = b = c = false;
    const engine::GameObject& self = gameObject();
    missAConfig = {Localization1::Get(self, "杀死所有的敌人"), aCur, 0.0f};
    missBConfig = {Localization1::Get(self, "不要使用任何帮助"), bCur, 0.0f};
    missC_is_2 = missC != MISSION::HEALTH_LEFT;
    if (missC_is_2) {
        missCConfig = {Localization1::Get(self, "Complete in ") + shortestDecimal(completeInSeconds) +
                           Localization1::Get(self, " seconds"),
                       cCur, completeInSeconds};
    } else {
        missCConfig = {Localization1::Get(self, "Finish with over ") + shortestDecimal(rate_health_left) +
                           Localization1::Get(self, " % health"),
                       cCur, rate_health_left};
    }
    for (const auto& panel : loadInfo) {
        if (LoadInfoMission* p = panel.get()) p->setInfoAll(missAConfig, missBConfig, missCConfig);
    }
}

void MissionManager::checkMissionCompleted(bool win, const FightFacts& fight) {
    evaluated_ = true;
    if (aCur) {
        a = true;
    } else {
        a = fight.killedAll;
        // The result stays true after a loss as well, so the panels can tick a mission that is not
        // stored as met.
        if (a && win) storeFlag(MissionSlot::A);
    }
    if (bCur) {
        b = true;
    } else {
        b = !fight.boosterUsed;
        if (b && win) storeFlag(MissionSlot::B);
    }
    if (cCur) {
        c = true;
    } else {
        // Health is read at this moment, not taken from the fight facts, so the check must run
        // while the player still has the health the fight ended with.
        int percent = playerHealthPercent();
        engine::Log::info("perHealthLeft@" + std::to_string(percent));
        if (missC_is_2) {
            // Whole seconds count: 15.9 allows 15.
            int limit = static_cast<int>(missCConfig.special);
            // A fight without a timer fails. With 15.9 configured the limit is 15, so 15.0 seconds
            // passes and 15.2 does not.
            c = fight.secondsFought && *fight.secondsFought <= static_cast<float>(limit);
        } else {
            // The share must be exceeded: with a threshold of 30, 30 percent fails and 31 passes.
            c = static_cast<float>(percent) > rate_health_left;
        }
        if (c && win) storeFlag(MissionSlot::C);
    }
    int count = starCount();
    engine::Log::info(_nameMode + _nameLevel + "sdasdasdasdasdasdasdas0");
    if (!win) return;
    // The level's stars are recorded before recountStars runs, so that the new total can include
    // them.
    RecordLevelStars(_nameMode, RAMMode::levelNumber(_nameLevel), count);
    PlayerPrefs::Save();
    recountStars();
    MatchEvents::publish(engine(), match::StarsEarned{count});
    // The count includes missions met in earlier wins, so a replay that adds nothing new to a
    // three-star level still pays 30 coins.
    if (RAMMode::replay) MatchEvents::publish(engine(), match::CoinsEarned{kReplayCoinsPerStar * count});
}

// The star total over every mode follows each win at once (the leaderboard posts the stored
// total), not only the next opening of the mode list. Without a mode list there is nothing
// to count, and the stored total stays.
void MissionManager::recountStars() {
    if (RAMMode::MODEINFOS.empty()) return;
    CoinManager::totalStar = TotalStars(RAMMode::MODEINFOS);
    CoinManager::UpTotalStar();
}

int MissionManager::starCount() const {
    // After an evaluation a, b and c already include the earlier results; before one, the stored
    // flags alone make up the count.
    return static_cast<int>(a || aCur) + static_cast<int>(b || bCur) + static_cast<int>(c || cCur);
}

void MissionManager::_setAllMisssion(bool win, const FightFacts& fight, std::string nameMode, std::string nameLevel) {
    _nameMode = std::move(nameMode);
    _nameLevel = std::move(nameLevel);
    checkMissionCompleted(win, fight);
    for (const auto& panel : loadInfo) {
        if (LoadInfoMission* p = panel.get()) p->SetCompletedMission(a, b, c);
    }
}

MISSION MissionManager::kindOf(int slot) const {
    if (slot == 0) return MISSION::KILL_ALL;
    if (slot == 1) return MISSION::DO_NOT_USE_BOOSTER;
    return missC_is_2 ? MISSION::COMPLETE_IN : MISSION::HEALTH_LEFT;
}

float MissionManager::thresholdOf(int slot) const {
    const MissionConfig* configs[] = {&missAConfig, &missBConfig, &missCConfig};
    // A slot out of range is clamped to the nearest mission: -1 reads the first and 7 the third.
    return configs[std::clamp(slot, 0, kMissions - 1)]->special;
}

bool MissionManager::metBefore(int slot) const {
    const bool flags[] = {aCur, bCur, cCur};
    return flags[std::clamp(slot, 0, kMissions - 1)];
}

bool MissionManager::metNow(int slot) const {
    const bool results[] = {a, b, c};
    return results[std::clamp(slot, 0, kMissions - 1)];
}
