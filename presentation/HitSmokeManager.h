#pragma once
// The puff of a parry or a clash. A request within 1 unit of the last puff is skipped, so a
// sliding contact does not leave a trail of them.
#include "presentation/PooledEffectPlayer.h"

class HitSmokeManager : public PooledEffectPlayer {
public:
    static constexpr float kMinSpacing = 1.0f;
    static inline engine::Ref<HitSmokeManager> Instance;

    void start() override { Instance = this; }
    void playEffect(engine::Vec3 pos);

private:
    engine::Vec3 posLate{};
};
