/*
 * Steers the first player's fighter by overriding the two stick axes once a frame. The frame
 * starts with the mission buttons, then finds the player's chest and the nearest enemy that still
 * holds together, and a three-phase cycle of approach, lunge and back-off turns the two positions
 * into a direction. Spike avoidance has the last word on that direction before it becomes the
 * stick. The phase, its end time and the swerve carry over between frames, as does the list of
 * figures and their joints.
 */
#include "app/AutoplayBot.h"

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "app/SpikeAvoidance.h"
#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/ui/ClickByName.h"
#include "fighters/MovementScript.h"
#include "fighters/PlayerMovement.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"

namespace {
// Where a fighter's chest is on screen, or nothing when the fighter has no steered body.
std::optional<engine::Vec2> chestOf(const engine::GameObject& root) {
    auto* movement = root.getComponent<MovementScript>();
    engine::Rigidbody2D* chest = movement ? movement->rigi2d.get() : nullptr;
    if (!chest) return std::nullopt;
    return chest->position();
}

// Positive degrees turn the vector counter-clockwise with y pointing up: (1, 0) turned by 90 gives
// (0, 1).
engine::Vec2 rotated(engine::Vec2 v, float degrees) {
    float radians = degrees * 0.017453292f;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}
}  // namespace

void AutoplayBot::steer(engine::Engine& engine, engine::InputSystem& input) {
    startMissionWhenAsked(engine);
    engine::Vec2 stick{};
    // Figures whose setup reference has become empty go first, so the list holds no entries of
    // fighters that are gone when it is searched below.
    std::erase_if(figures_, [](const Figure& f) { return !f.setup; });
    PlayerMovement* player = PlayerMovement::Instance.get();
    SetupScript* playerSetup = player ? player->getComponent<SetupScript>() : nullptr;
    if (playerSetup && !inPieces(*playerSetup)) {
        std::optional<engine::Vec2> me = chestOf(player->gameObject());
        std::optional<engine::Vec2> target = me ? nearestEnemy(engine, *me) : std::nullopt;
        if (target) stick = steerClearOfSpikes(engine, *me, decide(engine, *me, *target));
    }
    // Both axes are written on every call, zeros included, so the last direction does not stay
    // pushed once the player has fallen or no enemy is left.
    input.setAxisOverride("Horizontal", stick.x);
    input.setAxisOverride("Vertical", stick.y);
}

void AutoplayBot::startMissionWhenAsked(engine::Engine& engine) {
    // The tutorial covers the mission panel; closing it shows the panel at once, so its start
    // button is pressed in the same frame and the fight runs as it would without a tutorial.
    if (engine.find(templatePaths::canvasTutorial)) engine::clickByName(engine, kCloseTutorialButton);
    if (engine.find(kStartMissionButton)) engine::clickByName(engine, kStartMissionButton);
}

std::optional<engine::Vec2> AutoplayBot::nearestEnemy(engine::Engine& engine, engine::Vec2 me) {
    std::optional<engine::Vec2> nearest;
    float best = std::numeric_limits<float>::infinity();
    for (SetupScript* setup : engine.enabledOfType<SetupScript>()) {
        if (setup->isPlayer() || inPieces(*setup)) continue;
        std::optional<engine::Vec2> chest = chestOf(setup->gameObject());
        if (!chest) continue;
        float distance = (*chest - me).length();
        // Starting from infinity, the first standing enemy is always taken; at equal distances the
        // earlier one stays.
        if (distance < best) {
            best = distance;
            nearest = chest;
        }
    }
    return nearest;
}

// A few frames after the joints go off, an enemy's parts leave the figure altogether: a
// figure without joints is in pieces too.
bool AutoplayBot::inPieces(SetupScript& setup) {
    const Figure& figure = figureOf(setup);
    if (figure.joints.empty()) return true;
    // One joint that is gone or switched off is enough to count the fighter as fallen.
    for (const auto& joint : figure.joints) {
        if (!joint || !joint->enabled()) return true;
    }
    return false;
}

// The reference points into figures_ and lasts only until the next figure is added, so use it
// before asking for another one.
const AutoplayBot::Figure& AutoplayBot::figureOf(SetupScript& setup) {
    for (const Figure& figure : figures_) {
        if (figure.setup == &setup) return figure;
    }
    Figure& added = figures_.emplace_back();
    added.setup = &setup;
    for (engine::Joint2D* joint : setup.gameObject().getComponentsInChildren<engine::Joint2D>(true)) {
        added.joints.emplace_back(joint);
    }
    return added;
}

engine::Vec2 AutoplayBot::decide(engine::Engine& engine, engine::Vec2 me, engine::Vec2 target) {
    engine::Vec2 towards = (target - me).normalized();
    float distance = (target - me).length();
    // Read before the phase can change, so a lunge entered below is not judged by the end time of
    // the phase before it.
    bool timeUp = engine.time().time() >= phaseEnds_;
    // The first switch moves to the next phase, at most one step a call, and the second steers by
    // the result. At distance 2.9 an approach becomes a lunge and already pushes at the swerved
    // angle in the same frame.
    switch (phase_) {
        case Phase::Approach:
            if (distance < kStrikeRange) enter(engine, Phase::Lunge);
            break;
        case Phase::Lunge:
            if (timeUp) enter(engine, Phase::BackOff);
            break;
        case Phase::BackOff:
            if (timeUp || distance > kBackOffRange) enter(engine, Phase::Approach);
            break;
    }
    switch (phase_) {
        case Phase::Lunge:
            return rotated(towards, swerve_);
        case Phase::BackOff:
            return -towards;
        case Phase::Approach:
            break;
    }
    return towards;
}

// Approach sets no end time, since it ends by distance alone. Lunge and BackOff each draw one
// number from the seeded source, so another draw here would change every fight that follows from a
// seed.
void AutoplayBot::enter(engine::Engine& engine, Phase phase) {
    phase_ = phase;
    double now = engine.time().time();
    if (phase == Phase::Lunge) {
        swerve_ = engine.random().range(-kMaxSwerve, kMaxSwerve);
        phaseEnds_ = now + kLungeTime;
    } else if (phase == Phase::BackOff) {
        phaseEnds_ = now + engine.random().range(kBackOffMin, kBackOffMax);
    }
}
