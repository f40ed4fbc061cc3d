#include "combat/HealthBar.h"

#include <algorithm>

#include "combat/HealthScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/SetupScript.h"

namespace {
// From the root (at the chest) to beyond the head, in world units.
constexpr float kOverheadReach = 2.4f;
}  // namespace

void HealthBar::awake() { health_ = getComponent<HealthScript>(); }

float HealthBar::fraction() const {
    const HealthScript* health = health_.get();
    if (!health || health->health <= 0) return 0.0f;
    float left = static_cast<float>(health->health - health->dame) / static_cast<float>(health->health);
    return std::clamp(left, 0.0f, 1.0f);
}

bool HealthBar::alive() const {
    const HealthScript* health = health_.get();
    return health && !health->deathed;
}

// A rise (a revival, the health booster) shows at once; a fall starts a drain from wherever
// the segment is, so hits in a row keep one segment shrinking. A paused fight (time scale 0)
// holds the drain where it is.
void HealthBar::update() {
    float now = fraction();
    if (now >= lost_) {
        lost_ = from_ = target_ = now;
        elapsed_ = kDrainSeconds;
        return;
    }
    if (now < target_) {
        from_ = lost_;
        target_ = now;
        elapsed_ = 0.0f;
    }
    if (engine().time().timeScale() > 0.0f) elapsed_ += engine().time().unscaledDeltaTime();
    float t = std::min(elapsed_ / kDrainSeconds, 1.0f);
    lost_ = from_ + (target_ - from_) * t;
}

engine::Color HealthBar::colour() const {
    const SetupScript* setup = getComponent<SetupScript>();
    return setup ? setup->colorNormal : engine::Color{};
}

engine::Vec2 HealthBar::overheadPoint() const {
    engine::Vec2 root = transform().position().xy();
    return {root.x, root.y + (root.y > 0.0f ? -kOverheadReach : kOverheadReach)};
}
