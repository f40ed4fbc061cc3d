#pragma once
// The fight camera, on the main camera's object: after all per-frame calls it sits on the
// plain average of the player's follow point and every enemy point still in its list. When
// the set of targets changes it glides there (5 % of the way per frame) and follows rigidly
// again once it has caught up. The zoom belongs to SlowMotionScript.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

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

    void start() override;
    void lateUpdate() override;

    // Replaces the targets with the first `value` of `transTemp` at the end of this frame and
    // glides to them.
    void addNewEnemies(int value, std::vector<engine::Ref<engine::GameObject>> transTemp);
    // Drops every target whose object has this identity; a fighter's death drops its point.
    void _RemoveTarger(engine::ObjectId id);
    void slowCam() { enterGlide(); }

    engine::Vec3 targetPoint() const { return target; }
    const std::vector<engine::Ref<engine::GameObject>>& targets() const { return enemiesTrans; }

private:
    engine::Vec3 target;
    std::vector<engine::Ref<engine::GameObject>> enemiesTrans;
    float xMax = 0.0f;
    float yMax = 0.0f;
    int countIndex = 0;
    bool contact = true;
    // When set, glides play no old-television effect; nothing sets it during a fight.
    bool offOldTV = false;

    void enterGlide();
    void aimAtTargets();
    engine::Routine checkCatchUp();
    engine::Routine delayReplaceTargets(int value, std::vector<engine::Ref<engine::GameObject>> transTemp);
};
