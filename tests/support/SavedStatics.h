#pragma once
// Saves the game's static holders (the match flags, the current mode and level, the coin
// balance, the Instance fields of the players, the slow motion, the camera, the roster, the
// match controller and its screens, the effect players, the language table and choice) and
// puts them back when it goes, so a test leaves them as it found them. A test adds holders
// of its own with keep().
#include <functional>
#include <vector>

#include "combat/BulletPoolingManager.h"
#include "fighters/PlayerMovement.h"
#include "fighters/PlayerNumberTwoMovement.h"
#include "frame/BadLogic.h"
#include "frame/CoinManager.h"
#include "frame/RAMMode.h"
#include "modes/EnemiesManager.h"
#include "modes/GUIManager.h"
#include "modes/GUIScreenSpace.h"
#include "modes/Multiplayer.h"
#include "modes/PauseGameScript.h"
#include "modes/SoloModeManager.h"
#include "presentation/CameraScript.h"
#include "presentation/EffectFadeCamera.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"
#include "presentation/SlowMotionScript.h"
#include "services/AdsController.h"
#include "services/RellumAds.h"
#include "settings/Languages.h"
#include "settings/Localization1.h"
#include "settings/MusicAndSoundMan.h"
#include "settings/MusicManager.h"
#include "settings/SoundManager.h"

namespace testing_support {

class SavedStatics {
public:
    SavedStatics() {
        keep(BadLogic::win, BadLogic::lose, BadLogic::pause, BadLogic::ranger, BadLogic::rangerMoveScript,
             BadLogic::boosterStengh, BadLogic::useHealth, BadLogic::powerOfStick, BadLogic::isVibration,
             BadLogic::speedVelocity);
        keep(RAMMode::nameMode, RAMMode::nameLevel, RAMMode::nameUI, RAMMode::keyModeNext, RAMMode::maxlevel,
             RAMMode::replay, RAMMode::replayLevel, RAMMode::MODEINFOS, RAMMode::CURMODEINFO);
        keep(CoinManager::coin, CoinManager::totalStar);
        keep(PlayerMovement::Instance, PlayerNumberTwoMovement::Instance, SlowMotionScript::Instance,
             CameraScript::Instance, EnemiesManager::Instance);
        keep(GUIManager::Instance, GUIScreenSpace::Instance, PauseGameScript::Instance, SoloModeManager::Instance,
             Multiplayer::Instance);
        keep(HiAManScript::Instance, HitCircleManager::Instance, HitSmokeManager::Instance, HitCircleBMan::Instance,
             HitBMan::Instance, SkillTextManager::Instance, TextCoinManager::Instance, EffectFadeCamera::Instance);
        keep(MusicAndSoundMan::Instance, MusicManager::Instance, SoundManager::Instance);
        keep(BulletPoolingManager::Instance);
        keep(AdsController::instance, RellumAds::instance);
        keep(Localization1::filePath, Localization1::dictionary, Localization1::localizationLoaded,
             Localization1::currentLanguage, Languages::isInitLanguages);
    }
    ~SavedStatics() {
        for (auto it = restores_.rbegin(); it != restores_.rend(); ++it) (*it)();
    }
    SavedStatics(const SavedStatics&) = delete;
    SavedStatics& operator=(const SavedStatics&) = delete;

    template <class... T>
    void keep(T&... holders) {
        (keepOne(holders), ...);
    }

private:
    template <class T>
    void keepOne(T& holder) {
        restores_.push_back([&holder, saved = holder] { holder = saved; });
    }

    std::vector<std::function<void()>> restores_;
};

}  // namespace testing_support
