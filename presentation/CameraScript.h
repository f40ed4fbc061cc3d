#pragma once
// The fight camera, on the main camera's object: after all per-frame calls it sits on the
// plain average of the player's follow point and every enemy point still in its list. When
// the set of targets changes it glides there (5 % of the way per frame) and follows rigidly
// again once it has caught up. The zoom belongs to SlowMotionScript.
//
// Given the arena, the camera also keeps the fight framed (CameraFraming.h): each living
// fighter's main body inside the safe area, and little of the world beyond the walls; it
// narrows or widens the zoom it was given only as far as those rules need, and counts how
// well they held. A heavy hit (a hit that throws its fighter) shakes the view slightly, unless
// the player asked for reduced motion; the shake is drawn only.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "presentation/CameraFraming.h"
#include "presentation/CameraShake.h"

namespace engine {
class GameObject;
}

class OldTVScript;

class CameraScript : public engine::Component {
public:
    static inline engine::Ref<CameraScript> Instance;

    static constexpr float kCameraZ = -10.0f;
    static constexpr float kGlideShare = 0.05f;    // of the remaining way, per frame
    static constexpr float kContactDistance = 0.05f;
    static constexpr double kCatchUpCheckSeconds = 0.5;  // real time
    static constexpr float kSafeMarginShare = 0.04f;     // of the output's shorter side

    // How well the framing held over the frames the camera framed the fight (not paused).
    struct FramingFigures {
        std::uint64_t frames = 0;
        std::uint64_t safeAreaMisses = 0;  // frames with a living fighter's main body outside the safe area
        float beyondWalls = 0.0f;          // the largest share of the view beyond the arena
        std::uint64_t wallMisses = 0;      // frames showing more than the allowed share beyond it
    };

    engine::Ref<engine::GameObject> player;  // the player's "FollowPoint"
    // The roster's enemies in roster order, handed over by the scene (the roster sits in a
    // higher layer), and whether the match is a boxer match, whose targets are lower trunks
    // (copied from the scene's kind of match before the first frame when there is one).
    std::vector<engine::Ref<engine::GameObject>> rosterEnemies;
    bool modeBoxer = false;
    // The old-television effect played when a glide begins (optional).
    engine::Ref<OldTVScript> OldTV;
    bool styleA = false;       // gliding
    bool blockStyleA = false;  // this glide has been armed
    // The arena's outer faces, handed over by the scene; without them nothing is bounded.
    std::optional<camera_framing::ArenaBox> arena;
    // How far down the fight screen's top row reaches, in units of the 1920 x 1080 canvas.
    float hudTopBand = 0.0f;

    void start() override;
    void lateUpdate() override;

    // Replaces the targets with the first `value` of `transTemp` at the end of this frame and
    // glides to them.
    void addNewEnemies(int value, std::vector<engine::Ref<engine::GameObject>> transTemp);
    // Drops every target whose object has this identity; a fighter's death drops its point.
    void _RemoveTarger(engine::ObjectId id);
    void slowCam() { enterGlide(); }
    // Shakes the view for a moment, unless reduced motion is on.
    void shake();

    engine::Vec3 targetPoint() const { return target; }
    const std::vector<engine::Ref<engine::GameObject>>& targets() const { return enemiesTrans; }
    const FramingFigures& framing() const { return figures; }
    // Where the camera frames the fight, without the shake.
    engine::Vec2 framedPosition() const { return framed; }
    engine::Vec2 shakeOffset() const { return shaken; }

private:
    engine::Vec3 target;
    std::vector<engine::Ref<engine::GameObject>> enemiesTrans;
    float xMax = 0.0f;
    float yMax = 0.0f;
    int countIndex = 0;
    bool contact = true;
    // When set, glides play no old-television effect; nothing sets it during a fight.
    bool offOldTV = false;
    engine::Vec2 framed;
    engine::Vec2 shaken;
    CameraShake shakeMotion;
    FramingFigures figures;
    std::vector<engine::ObjectId> fallen;  // fighters dead and not revived
    // This frame's hit and thrown fighters, to tell a heavy hit.
    std::uint64_t heavyFrame = 0;
    std::vector<engine::ObjectId> hitNow;
    std::vector<engine::ObjectId> launchedNow;

    void enterGlide();
    void aimAtTargets();
    std::vector<engine::Vec2> livingBodies() const;
    camera_framing::View viewAt(engine::Vec2 centre) const;
    camera_framing::SafeShares safeArea() const;
    void measure(const camera_framing::View& view, const std::vector<engine::Vec2>& bodies);
    void noteHeavy(engine::ObjectId fighter, bool hit);
    engine::Routine checkCatchUp();
    engine::Routine delayReplaceTargets(int value, std::vector<engine::Ref<engine::GameObject>> transTemp);
};
