#pragma once
// The boosters of one fight scene: the owned counts, the three pause-screen buttons and the
// firing of each kind.
#include "engine/core/Component.h"

class BoosterManager : public engine::Component {
public:
    // True once any booster was fired in the current fight.
    static inline bool UsedSkill = false;
};
