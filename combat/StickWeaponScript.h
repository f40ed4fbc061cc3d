#pragma once
// A melee weapon (or one piece of a nunchaku). Lying free it is a plain physics object; taken
// into a hand it is welded to the hand by a breakable fixed joint, turned to its grip, moved
// to the weapon layer of the holder's side and marked used. A held weapon is pushed back
// when it lands a hit, cannot score again until a quarter second passes without a hit,
// swings at the opponent, swings back when it meets another weapon, pushes its holder off
// the floor, and is dropped when its weld breaks or its holder lets go.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class FixedJoint2D;
class GameObject;
class Rigidbody2D;
class SpriteRenderer;
struct Collision2D;
}  // namespace engine

class BodyPart;
class MovementScript;
class WeaponHolder;

class StickWeaponScript : public engine::Component {
public:
    engine::Color colorNormal;
    engine::Color colorBlock;  // sprites tagged "BLOCKCOLOR"
    std::vector<engine::Ref<engine::SpriteRenderer>> sprs;
    bool used = false;  // held
    engine::Ref<engine::FixedJoint2D> fixedJoint2D;
    bool ofPlayer = false;  // held by the player's side
    int wp_maskOfPlayer = -1;
    int wp_maskOfEnemy = -1;
    int MaskLimit = -1;
    float frequencyFj = 16.0f;
    float breakForce = 3000.0f;
    bool blockdame = false;  // cannot score while set
    bool attacked = false;   // a swing is running
    bool isDagger = false;
    bool isBaton = false;
    bool isNunchake = false;  // main piece of a nunchaku
    engine::Ref<StickWeaponScript> stickParent;  // on a loose nunchaku piece: its main piece
    bool isNunchakeChil = false;                 // loose piece of a nunchaku
    engine::Ref<StickWeaponScript> stickChil;    // on a nunchaku's main piece: its loose piece

    void awake() override;
    void update() override;
    void onDestroy() override;
    void onCollisionEnter(const engine::Collision2D& collision) override;
    void onCollisionStay(const engine::Collision2D& collision) override;

    void SetupStick(engine::Rigidbody2D& hand, engine::Vec3 pos, std::string_view layerName, bool stateOfP,
                    MovementScript* movementTemp, WeaponHolder* pickUpTemp, BodyPart* swapTemp, bool isLeft);
    void resetStick();
    void addFoce_(engine::Vec2 direction);
    void addFoce_Pistol(engine::Vec2 direction);
    void addFoce_Pistol_01(engine::Vec2 direction);
    void resetBlockDame();
    void attack_Stick(engine::Vec2 direction, engine::Vec2 pos);
    void fixNunchakeChil();

    // Working state, readable by tests and the headless report.
    engine::Rigidbody2D* body() const;
    float pushPower() const { return power; }
    const std::string& holderLayer() const { return layerOfBoss; }
    WeaponHolder* holder() const;
    BodyPart* holderPart() const;
    engine::GameObject* axeBlade() const;
    bool floorPushLocked() const { return contactPlatform; }
    bool counterSwingLocked() const { return contactWeapon; }

private:
    void paintSprites();
    void grip(bool isLeft);
    void holdLayerPairs();
    void releaseLayerPairs();
    void counterSwing(const engine::Collision2D& collision);
    void recoil(engine::Vec2 direction, float ratio);

    engine::Routine delay_BlockDame();
    engine::Routine delay_attack_stick();
    engine::Routine delay_resetContactPlatform();
    engine::Routine delay_resetContactWeapon();

    engine::Ref<engine::Rigidbody2D> rg2d;
    float power = 0.0f;
    engine::Ref<MovementScript> movement;
    std::string layerOfBoss;
    engine::Ref<WeaponHolder> pickUp;
    engine::Ref<BodyPart> swapColorOnHit;
    engine::Ref<engine::GameObject> transAxe;
    std::int32_t countBlockDame = 0;
    std::int32_t countBlockDameLate = 0;
    bool contactPlatform = false;
    bool contactWeapon = false;
    // The layer pairs this weapon holds apart while held (given back at the drop).
    struct LayerPair {
        int a;
        int b;
    };
    std::vector<LayerPair> heldPairs;
};
