#include "services/RellumAds.h"

#include "engine/core/GameObject.h"
#include "modes/GUIManager.h"

void RellumAds::awake() { instance = this; }

void RellumAds::start() { gameObject().markDontDestroyOnLoad(); }

void RellumAds::ShowAd(const std::string& /*zone*/) {
    if (revivePlayer) {
        if (GUIManager* controller = GUIManager::Instance.get()) controller->revivePlayer();
    }
    revivePlayer = false;
}

engine::Routine RellumAds::WaitForAd() { co_await engine::NextFrame{}; }
