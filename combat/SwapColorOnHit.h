#pragma once
// One body part of a fighter. It sets the part up when the fighter is made, turns every
// collision that begins on the part into a hit, a clash, a head clash, a bump, a separation
// push or nothing, pushes the bodies involved, flashes the part, and closes it against
// further hits for a moment. Striking parts (fists and feet) also lunge by themselves at an
// opponent's trigger zone. The death and revival steps of a part live here too.
#include <string>
#include <string_view>
#include <vector>

#include "combat/BodyPart.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class BoxCollider2D;
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class FighterDamage;
class MovementScript;
class PickUpWeapon;
class SetupScript;
class StickWeaponScript;

class SwapColorOnHit : public BodyPart {
public:
    struct JointAngleLimits {
        float min = 0.0f;  // degrees
        float max = 0.0f;
    };

    engine::Ref<engine::Rigidbody2D> rg2d;
    engine::Ref<MovementScript> movement;
    std::vector<engine::Ref<engine::SpriteRenderer>> spr;  // the part's sprites and its children's
    engine::Color colorHit;
    engine::Color colorHitA;
    engine::Color colorNormal;
    engine::Ref<SetupScript> setup;
    float timedelay = 0.0f;
    std::string nameTag;        // kind of a receiving part: "HEAD", "BODY", "ARM", "LEG"
    std::string nameTagAttack;  // suffix of a striking part: its tag is the side name + this
    std::string tagHit;         // tag of the opposing striking parts that hurt this part
    bool isHit = false;         // a receiving part
    float power = 0.0f;
    bool isPlayer = false;
    bool shield = false;        // a damaging hit this frame: later contacts of the frame deal none
    bool isHead = false;
    engine::Ref<FighterDamage> healthScript;
    bool blockdame = false;     // closed against hits
    engine::Ref<engine::GameObject> goTrigger;  // switched off when the fighter dies
    std::string tagName;        // the fighter's side name
    bool isBody = false;
    bool isLeg = false;         // a limb part: forwards pushes to its lower segment
    bool isHand = false;
    engine::Ref<SwapColorOnHit> LegLess;  // the lower segment of a limb part
    engine::Ref<StickWeaponScript> stickWeapon;  // the weapon of the last weapon contact
    engine::Ref<PickUpWeapon> pickUp;            // the part's weapon holder, if it has one
    engine::Vec2 directionLate;  // death push of a limb part; never assigned, so limbs get none
    float ratioAddForceHit = 0.16f;
    float ratioAddForceDame = 0.16f;
    bool death = false;
    std::string tagTriggerCheckAttack;  // tag of the opponent zones that make a striking part lunge
    engine::Ref<engine::GameObject> trans_pointAT;  // "PointForce": where strike forces apply
    bool autoAttack = false;
    float ratioAttack = 100.0f;
    bool isColorLocal = false;
    engine::Color ColorLocal;
    int orderLayerNormal = 1;
    bool modeBoxer_Fix = false;
    bool modeBoxer = false;
    bool isVibration = false;
    bool callStart = false;
    bool bolbox = false;
    engine::Ref<engine::FixedJoint2D> fixedJoint2D;
    engine::Ref<engine::GameObject> boxBoxCollider;  // the guard collider made at set-up
    bool fixWeapon = false;     // the part has a weapon holder
    JointAngleLimits limit;     // of the knee hinge a lower leg makes
    std::string nameboxBoxColl;  // the sibling whose collider the guard ignores
    bool delayAddForce = false;  // push lock
    engine::Ref<SwapColorOnHit> tempSwap;  // the other part of the contact being resolved
    bool blockdame_death = false;
    bool attacked = false;      // lunge latch
    float ratioPowerAttack = 0.18f;
    bool blockAddforceFixLeg = false;

    void awake() override;
    // The start-up colouring: runs once, and again when called after offCalls().
    void start() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onTriggerEnter(engine::Collider2D& other) override;
    void onTriggerStay(engine::Collider2D& other) override;

    void offCalls() { callStart = false; }
    void changeHealth(int value);
    void changeHealthNotSlow(int value);
    void changeColorOnHit();
    // New colours for the part (the palette changed): drawn at once, a part with its own
    // colour keeps it.
    void repaint(engine::Color normal, engine::Color hitAfter);
    void add_force(engine::Vec2 direction, float ratio) override;
    void BlockDame_();
    bool attacking();
    void addForce_Attack(engine::Vec2 direction);

    // Knockback and death.
    void add_forceFix_Leg(engine::Vec2 direction, float ratio);
    void add_froce_fixStay(engine::Vec2 direction, float ratio) override;
    void add_froceOnDeath();
    void BlockDame_Death();
    void Destroythisgo(float time);
    void revivePlayer();

private:
    void setUpRig();
    void makeGuardCollider(std::string_view path, std::string_view ignoredSibling);
    void ignoreSiblingBoxes(std::string_view a, std::string_view b);
    void makeKneeHinge(std::string_view upperLeg);
    void addLegContactFixer();
    engine::BoxCollider2D* siblingBox(std::string_view name) const;
    // Gives every sprite of the part, except those tagged "BLOCKCOLOR", a colour and order.
    void paintSprites(engine::Color color, int order);
    // A flash colour as drawn: softened towards the part's colour with reduced motion.
    static constexpr float kSoftFlash = 0.35f;
    engine::Color flashColor(engine::Color flash) const;

    // Contact rules, tried in order: a rule that does not apply skips, one that acted may
    // go on to the next rule or end the resolution.
    enum class Outcome { Skip, GoOn, End };
    Outcome ruleSpikes(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleWeapon(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleClash(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleStruck(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleHeadClash(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleBump(engine::GameObject& other, engine::Vec2 point);
    Outcome ruleSameSide(engine::GameObject& other, engine::Vec2 point);
    char resolve(engine::GameObject& other, engine::Vec2 point);
    void recordHit(char rule, engine::GameObject& other, int dameBefore, int otherDameBefore);

    void strikeTrigger(engine::Collider2D& other);
    void pushWeaponHolder(engine::Collider2D& other);
    void pushFighter(engine::Vec2 direction);
    engine::Vec2 position() const;
    void hitLanded(int damage);

    engine::Routine delayHit();
    engine::Routine delayBlockDame();
    static engine::Routine delayShield(engine::Ref<SwapColorOnHit> part);
    engine::Routine delayAttack();
    engine::Routine waitEndFrame(engine::Vec3 pos);
    engine::Routine DelayAddForce();
    engine::Routine delay_blockAddforceFixLeg();
};
