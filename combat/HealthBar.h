#pragma once
// What a fighter's health bar shows, on the fighter's root beside its HealthScript: the share
// of health left (health minus the damage taken) and the lighter "lost" segment that each hit
// leaves, which shrinks down to the new share over kDrainSeconds of real time. A revival, or
// the health booster, fills the bar again at once. The screens draw it: an enemy's above the
// fighter, a player's in the fight's on-screen layer.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

class HealthScript;

class HealthBar : public engine::Component {
public:
    static constexpr float kDrainSeconds = 0.4f;  // real seconds

    bool overhead = false;  // drawn above the fighter (an enemy's); else the HUD draws it
    bool wide = false;      // the boss's wider bar

    void awake() override;
    void update() override;

    // Health left, 0 to 1; 0 without a health component.
    float fraction() const;
    // Where the drained segment ends: from fraction() up to 1.
    float lost() const { return lost_; }
    bool alive() const;
    // The fighter's own colour, from its set-up (so a change of the sides' palette follows).
    engine::Color colour() const;
    // The world point an overhead bar is drawn at: beyond the head, on the side the fighter
    // stands upright towards (the lower half stands on the floor, the upper on the ceiling).
    engine::Vec2 overheadPoint() const;

private:
    engine::Ref<HealthScript> health_;
    float lost_ = 1.0f;    // the drained segment's end now
    float from_ = 1.0f;    // where the running drain started
    float target_ = 1.0f;  // where it goes
    float elapsed_ = kDrainSeconds;  // real seconds since the drain started
};
