#include "combat/PickUpWeapon.h"

#include "combat/BodyPart.h"
#include "combat/StickWeaponScript.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody2D.h"
#include "fighters/FighterHealth.h"
#include "fighters/MovementScript.h"
#include "frame/MatchEvents.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"

using engine::GameObject;

void PickUpWeapon::start() {
    Instance = this;
    rg2d = getComponent<engine::Rigidbody2D>();
    picked = false;
    if (const SetupScript* setup = getComponentInParent<SetupScript>()) {
        layerName = setup->fix_nameOfLayer;
        ofPlayer = setup->nameLayer_body == tags::Player;
    }
    movement = getComponentInParent<MovementScript>();
    health = getComponentInParent<FighterHealth>();
    swapColor = getComponent<BodyPart>();
    // A pool runs the start-up before its enemy enters; the marker made then is kept.
    if (triggerFixWeapon) return;
    GameObject* marker = engine().instantiate(templatePaths::TriggerFixWeapon);
    if (!marker) return;
    marker->setTag(gameObject().tag());
    marker->setLayer(gameObject().layer());
    if (const GameObject* point = pointWeapon.get()) marker->transform().setPosition(point->transform().position());
    marker->setParent(&gameObject(), true);
    marker->setActive(false);
    triggerFixWeapon = marker;
}

engine::ObjectId PickUpWeapon::fighterId() const {
    const FighterHealth* fighter = health.get();
    return fighter ? fighter->gameObject().instanceId() : engine::ObjectId{};
}

void PickUpWeapon::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.gameObject) pickUpFrom(*collision.gameObject);
}

// A weapon that becomes free while it still touches a free hand is taken at once.
void PickUpWeapon::onCollisionStay(const engine::Collision2D& collision) {
    if (collision.gameObject) pickUpFrom(*collision.gameObject);
}

// Taking a nunchaku by its loose piece sets up the main piece, which sets up the loose piece
// too. The holder remembers the piece it set up, which is the one parented to the hand, so
// the release watch and the drop on death see the weapon the hand holds.
void PickUpWeapon::pickUpFrom(GameObject& other) {
    const FighterHealth* fighter = health.get();
    if ((fighter && fighter->deathed) || picked || !other.compareTag(tags::Weapon_Stick)) return;
    StickWeaponScript* touched = other.getComponent<StickWeaponScript>();
    if (!touched || touched->used) return;
    StickWeaponScript* weapon = touched;
    if (touched->isNunchakeChil && touched->stickParent) weapon = touched->stickParent.get();
    engine::Rigidbody2D* hand = rg2d.get();
    if (!hand || weapon->used) return;
    stickWeapon = weapon;
    const GameObject* point = pointWeapon.get();
    engine::Vec3 grip = point ? point->transform().position() : transform().position();
    weapon->SetupStick(*hand, grip, layerName, ofPlayer, movement.get(), Instance.get(), swapColor.get(), isLeft);
    picked = true;
    MatchEvents::publish(engine(), match::WeaponTaken{weapon->gameObject().instanceId(), fighterId()});
    check_();
}

// The release watch: a weapon that no longer hangs under this hand frees the holder 2 s later.
void PickUpWeapon::lateUpdate() {
    if (!picked || delayOff) return;
    const StickWeaponScript* weapon = stickWeapon.get();
    if (weapon && weapon->gameObject().parent() == &gameObject()) return;
    resetPickUp();
}

void PickUpWeapon::check_() {
    GameObject* marker = triggerFixWeapon.get();
    if (!marker) return;
    marker->setActive(true);
    startCoroutine(delayCheck());
}

engine::Routine PickUpWeapon::delayCheck() {
    co_await engine::WaitForSecondsRealtime{0.5};
    if (GameObject* marker = triggerFixWeapon.get()) marker->setActive(false);
}

void PickUpWeapon::_freeWeapon() {
    if (StickWeaponScript* weapon = stickWeapon.get()) weapon->resetStick();
    resetPickUp();
}

// One release at a time: a drop is seen both by the weapon and by the release watch, and a
// second, later release would free the holder while it holds its next weapon.
void PickUpWeapon::resetPickUp() {
    if (!picked || delayOff) return;
    delayOff = true;
    startCoroutine(delay_resetPickUp());
}

engine::Routine PickUpWeapon::delay_resetPickUp() {
    co_await engine::WaitForSecondsRealtime{2.0};
    picked = false;
    stickWeapon.reset();
    delayOff = false;
}
