#pragma once
// The autoplay bot: plays the first player's fighter the way a player with a stick would.
// Each frame, before the fighters read their input, it looks at what the screen shows (where
// every fighter's chest is, which side it is on by its colour, and which fighters have
// fallen apart) and pushes the "Horizontal" and "Vertical" axes, the stick's own path into
// PlayerMovement. It closes on the nearest standing enemy, lunges through it so the limbs
// strike, backs off, and comes again from a slightly different angle; near a spike strip it
// steers clear of the teeth (app/SpikeAvoidance.h). Its only randomness
// is the engine's seeded source, so the same seed plays the same fight. While a level's
// mission panel shows its start button, the bot clicks it, as a player would; a tutorial
// shown first it closes with its done button.
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace engine {
class Engine;
class InputSystem;
class Joint2D;
}  // namespace engine
class SetupScript;

class AutoplayBot {
public:
    // Distances in world units, durations in seconds of game time.
    static constexpr float kStrikeRange = 3.0f;    // closer than this, the approach turns into a lunge
    static constexpr float kLungeTime = 0.6f;      // how long a lunge pushes through the enemy
    static constexpr float kBackOffRange = 5.0f;   // backing off ends this far away ...
    static constexpr float kBackOffMin = 0.3f;     // ... or after a time drawn between these two
    static constexpr float kBackOffMax = 0.7f;
    static constexpr float kMaxSwerve = 25.0f;     // degrees a lunge may aim beside the enemy
    static constexpr const char* kStartMissionButton = "btnStartMission";
    static constexpr const char* kCloseTutorialButton = "btnDone";

    // Sets the stick for this frame; a fallen player or no enemy left leaves it at rest.
    void steer(engine::Engine& engine, engine::InputSystem& input);

private:
    enum class Phase { Approach, Lunge, BackOff };

    void startMissionWhenAsked(engine::Engine& engine);

    // A fighter on screen and the joints that hold its figure together, taken when it is
    // first seen (a figure gains no joints later).
    struct Figure {
        engine::Ref<SetupScript> setup;
        std::vector<engine::Ref<engine::Joint2D>> joints;
    };

    // The standing enemy whose chest is nearest to `me`, if any stands.
    std::optional<engine::Vec2> nearestEnemy(engine::Engine& engine, engine::Vec2 me);
    // A fallen fighter is visibly in pieces: the joints that held its parts together are off.
    bool inPieces(SetupScript& setup);
    const Figure& figureOf(SetupScript& setup);
    // The stick direction for this frame, from the player's and the target's chests.
    engine::Vec2 decide(engine::Engine& engine, engine::Vec2 me, engine::Vec2 target);
    void enter(engine::Engine& engine, Phase phase);

    Phase phase_ = Phase::Approach;
    double phaseEnds_ = 0.0;  // game time at which a lunge or back-off ends
    float swerve_ = 0.0f;     // degrees, drawn when a lunge starts
    std::vector<Figure> figures_;
};
