#pragma once
// The endless mode's revive offer: when asked to revive, showing an "ad" brings the player
// back at once (no video plays). Kept across scene loads from its first frame.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

class RellumAds : public engine::Component {
public:
    static RellumAds* Instance() { return instance.get(); }

    // The next ShowAd call is to revive the player.
    bool revivePlayer = false;

    void awake() override;
    void start() override;

    // When asked to revive, tells the match the revive is granted; the zone is not used.
    void ShowAd(const std::string& zone);
    engine::Routine WaitForAd();

    static inline engine::Ref<RellumAds> instance;
};
