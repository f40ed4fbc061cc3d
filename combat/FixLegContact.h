#pragma once
// Keeps a fighter's legs from folding into each other: when the strike points of the two
// upper legs come closer than 0.9, both legs are pushed apart, away from the side where the
// other leg stood when the fighter was made; at most one push pair per 0.5 s of real time.
// Added to the left upper leg by its SwapColorOnHit, outside the boxer mode.
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
}
class BodyPart;

class FixLegContact : public engine::Component {
public:
    engine::Ref<BodyPart> swapMain;    // "3Quad_Leg_Left"
    engine::Ref<BodyPart> swapMain_2;  // "3Quad_Leg_Left (1)"
    engine::Ref<BodyPart> swapDual;    // "3Quad_Leg_Right"
    engine::Ref<BodyPart> swapDual_2;  // "3Quad_Leg_Right (1)"
    engine::Ref<engine::GameObject> pointMain;  // the left upper leg's "PointForce"
    engine::Ref<engine::GameObject> pointDual;  // the right upper leg's "PointForce"
    bool checking = false;

    void awake() override;
    void update() override;
    // Builds the two markers and finds the lower legs; called once by the creator.
    void SetOnStart();
    void fixing();

    float lastDistance() const { return distance; }
    bool pushLocked() const { return ignore; }

private:
    engine::Routine delayIgnore();

    float minRange = 0.9f;
    float distance = 0.0f;
    engine::Ref<engine::GameObject> transMainDirec;
    engine::Ref<engine::GameObject> transDualDirec;
    engine::Template pref;
    bool ignore = false;
};
