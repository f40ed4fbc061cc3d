/*
 * Steers an enemy by writing a direction into its MovementScript each frame. steer() runs first
 * and uses the range flag that measure() left in the previous frame; measure() then refreshes the
 * distance and the flag, even when the player is dead. The evasive pattern is a coroutine that
 * only flips flags, and steer() turns those flags into a changed direction.
 */
#include "fighters/EnemyMovement.h"

#include <cmath>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/MatchKind.h"
#include "frame/Vocabulary.h"

using engine::Vec3;

namespace {
float length(Vec3 v) { return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z); }

// A zero vector stays zero.
Vec3 normalized(Vec3 v) {
    float len = length(v);
    return len > 1e-5f ? v * (1.0f / len) : Vec3{};
}
}  // namespace

void EnemyMovement::start() {
    // The flag is set even when no player was found, so a later call does not search again.
    if (callStart) return;
    pointCenter = gameObject().findChild(names::CenterPoint);
    engine::GameObject* player = engine().findWithTag(tags::Player);
    if (player) {
        targetMovement = player->getComponent<FighterHealth>();
        if (const MatchKind* match = MatchKind::of(engine(), false)) modeBoxer = match->modeBoxer;
        transPlayer = modeBoxer ? player : player->findChild(names::FollowPoint);
    } else {
        engine::Log::warning("EnemyMovement on \"" + gameObject().name() +
                             "\": no object is tagged \"Player\"; the enemy stands still.");
    }
    callStart = true;
}

void EnemyMovement::update() {
    FighterHealth* target = targetMovement.get();
    if (target && !target->deathed) steer();
    measure();
}

void EnemyMovement::steer() {
    engine::GameObject* chased = transPlayer.get();
    engine::GameObject* centre = pointCenter.get();
    if (chased && centre) direction = normalized(chased->transform().position() - centre->transform().position());
    MovementScript* target = movement.get();
    if (!target) return;
    // A running pattern outranks the range test. With direction (0.6, 0.8) the retreat steers
    // (-0.6, -0.8) and the side-step (-0.6, 0.8).
    if (switchDirec) {
        Vec3 d = direction;
        if (moveBackward) d = d * -1.0f;
        if (move90) {
            // Mirror across the larger component: the smaller one (y on a tie) flips.
            if (std::abs(d.x) < std::abs(d.y)) {
                d.x = -d.x;
            } else {
                d.y = -d.y;
            }
        }
        target->setHV(d.x, d.y);
    } else if (!inRanger) {
        target->setHV(direction.x, direction.y);
    } else if (modeBoxer) {
        // Writes no steering itself: h and v keep their last values until the pattern's flags are
        // read in the next frame, or for as long as the request is refused.
        switchDirection();
    } else {
        target->setHV(-direction.x, -direction.y);
    }
}

// The range test of this frame steers the next one.
void EnemyMovement::measure() {
    engine::GameObject* chased = transPlayer.get();
    engine::GameObject* centre = pointCenter.get();
    if (chased && centre) distance = length(chased->transform().position() - centre->transform().position());
    inRanger = distance <= rangeAttack;
    if (modeBoxer) {
        // Steering runs before MovementScript, so this stops or allows acceleration in the same
        // frame.
        if (MovementScript* target = movement.get()) target->inranger = inRanger;
    }
}

void EnemyMovement::switchDirection() {
    if (blockSwitch || switchDirec || !isActiveAndEnabled()) return;
    switchDirec = true;
    startCoroutine(delaySwitchDirection());
}

// Real-time waits, so slow motion does not stretch the pattern.
engine::Routine EnemyMovement::delaySwitchDirection() {
    blockSwitch = true;
    moveBackward = true;
    move90 = false;
    co_await engine::WaitForSecondsRealtime{0.5};
    moveBackward = false;
    move90 = true;
    co_await engine::WaitForSecondsRealtime{1.0};
    switchDirec = false;
    moveBackward = false;
    move90 = false;
    co_await engine::WaitForSecondsRealtime{4.0};
    // Counted from the start, the retreat ends at 0.5 s, the side-step at 1.5 s and the block at
    // 5.5 s.
    blockSwitch = false;
}

void EnemyMovement::onDisable() {
    stopAllCoroutines();
    // A stopped coroutine can no longer clear its flags, so they are cleared here; otherwise
    // blockSwitch would refuse every later pattern.
    endPattern();
}

void EnemyMovement::endPattern() {
    switchDirec = false;
    moveBackward = false;
    move90 = false;
    blockSwitch = false;
}
