#pragma once
// A fighter's health, on its root: counts the damage its body parts report, tints the damage
// overlay with it, and at full damage runs the death: the body falls apart over six frames,
// an enemy's parts are cut loose and destroyed, the player's stay under the root so that a
// revival can put the body together again.
#include <array>
#include <vector>

#include "combat/FighterDamage.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "engine/core/Transform.h"

namespace engine {
class FixedJoint2D;
class GameObject;
class HingeJoint2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class AutoCheckOut;
class MovementScript;
class SwapColorOnHit;

class HealthScript : public FighterDamage {
public:
    int health = 0;  // the damage at which the fighter dies
    bool isPlayer = false;
    engine::Ref<MovementScript> movement;
    engine::Ref<engine::GameObject> centerTrans;  // "FollowPoint" or "CenterPoint"
    std::array<engine::Ref<engine::SpriteRenderer>, 2> SPR_S_C;  // the damage overlay sprites
    engine::Color32 colorDame;  // overlay colour: the hit colour, alpha growing with the damage
    bool endlessMode = false;
    engine::Ref<AutoCheckOut> autoCheckOut;
    engine::Ref<engine::GameObject> headTrans;  // "HeadPlayer"
    std::vector<engine::Ref<engine::FixedJoint2D>> fixedJoint2D;
    std::vector<engine::Ref<engine::HingeJoint2D>> hingeJoint2D;
    std::vector<engine::Ref<SwapColorOnHit>> swapColorOnHits;
    bool inRevive = false;
    engine::Vec3 posHead;  // where the root is held during a revival
    std::vector<float> valueInertia;
    // Where the head sits under the root in the assembled figure; a revival holds it there.
    engine::Vec3 headRestLocal;
    // Where each part sits under the root in the assembled figure, same order as swapColorOnHits.
    std::vector<engine::Pose> partRestPoses;

    void awake() override;
    void start() override;
    void update() override;
    void onDisable() override;
    void onDestroy() override;

    void changeHealth(int value) override;
    int perCurDame() const;
    int perHealthLeft() const override;
    void changeColorWithPerDame();
    void checkHealth();
    void death();
    void resetDame() override;
    void RevivePlayer() override;
    engine::Routine delay_revivePlayer();

private:
    // The player's death loses the fight unless it is already won.
    void loseUnlessWon();
    engine::Routine _delay();
    engine::Vec3 centrePosition() const;
    engine::Color bodyColour() const;
    void holdInPlace();
    std::vector<engine::Rigidbody2D*> fighterBodies();
    void reassemble();
    void setOverlayAlpha(int percent);
    void holdReviveLayer();
    void releaseReviveLayer();

    int reviveLayer = -1;  // the layer a running revival holds apart from itself, or -1
};
