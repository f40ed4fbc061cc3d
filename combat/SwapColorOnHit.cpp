/*
 * Drives one body part of a fighter, from its set-up to the hits it takes and the lunges it makes.
 * Creation reads the fighter's set-up to settle the part's side, tag, layer, forces and joints;
 * start-up then settles its colours and the collider pair that creation recorded, so creation has
 * to run first. In a fight, a trigger zone can make a striking part lunge, while the damage calls
 * announce a hit and pass it to the fighter's health. Pushes, lunges and the no-damage window each
 * have a flag that is set on use and cleared by a timed routine.
 */
#include "combat/SwapColorOnHit.h"

#include "combat/FighterDamage.h"
#include "combat/FixLegContact.h"
#include "combat/PickUpWeapon.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/DeviceVibration.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/CoroutineUtil.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"
#include "presentation/FloatingTextPool.h"
#include "presentation/SlowMotionScript.h"
#include "settings/PlayOptions.h"
#include "settings/SoundManager.h"

using engine::GameObject;
using engine::Vec2;

// ---- set-up at creation ----

void SwapColorOnHit::awake() {
    ratioAddForceHit = 0.6f;
    // Starting values only: the match mode and the lower-leg branch further down replace some of
    // them.
    ratioAddForceDame = 7.0f;
    healthScript = getComponentInParent<FighterDamage>();
    setup = getComponentInParent<SetupScript>();
    movement = getComponentInParent<MovementScript>();
    spr.clear();
    // Gathered before setUpRig adds a guard collider, so a guard's sprites would not be in the
    // list that is painted.
    for (engine::SpriteRenderer* sprite : gameObject().getComponentsInChildren<engine::SpriteRenderer>(true)) {
        spr.emplace_back(sprite);
    }
    rg2d = getComponent<engine::Rigidbody2D>();
    fixedJoint2D = getComponent<engine::FixedJoint2D>();
    blockdame = false;
    isHead = false;
    shield = false;
    isHit = false;
    // Every push and lunge is multiplied by this value, so a part with no movement script above it
    // adds no force to its own body.
    power = movement ? movement->power : 0.0f;

    SetupScript* s = setup.get();
    if (s) {
        // A layer name that is not found gives a negative number, and the part then keeps the
        // layer it had.
        int layer = engine().layers().nameToLayer(s->fix_nameOfLayer);
        if (layer >= 0) gameObject().setLayer(layer);
        tagName = s->nameLayer_body;
        timedelay = s->timedelay;
    }

    // A part with a nameTag takes hits; one with only a nameTagAttack strikes, and its tag is the
    // side's name joined with that suffix. If both are set, nameTag wins. If neither is, the tag
    // is left alone and isHit stays false.
    if (!nameTag.empty()) {
        if (!gameObject().setTag(nameTag)) engine::Log::error(gameObject().name());
        isHit = true;
        tagHit = std::string(tagName == tags::Player ? tags::EnemyAttack : tags::PlayerAttack);
    } else if (!nameTagAttack.empty()) {
        isHit = false;
        if (!gameObject().setTag(tagName + nameTagAttack)) engine::Log::error(gameObject().name());
    }

    isPlayer = tagName == tags::Player;
    isHead = nameTag == tags::HEAD;
    blockdame_death = false;
    isBody = nameTag == tags::BODY;
    isHand = nameTag == tags::ARM;
    // Any part may carry a weapon holder; the rig puts them on the hands.
    pickUp = getComponent<PickUpWeapon>();
    death = false;

    // The zone tag this part reacts to in strikeTrigger, which differs by side.
    tagTriggerCheckAttack = std::string(isPlayer ? tags::SLOWTRIGGER : tags::SLOW_PLAYER);
    // The point where a lunge is applied. A striking part without this child still goes through
    // its one second wait but gets no force.
    if (!isHit) trans_pointAT = gameObject().findChild(names::PointForce);
    if (s) {
        autoAttack = s->autoAttack;
        ratioAttack = s->ratioAttack;
    }
    // At creation the match controller may not have registered yet, so it is found by type.
    if (const MatchKind* match = MatchKind::of(engine())) bolbox = match->modeBoxer;

    // Has to follow the reads of the set-up and the match mode: guards take their layer from the
    // first, and the leg contact fixer depends on the second.
    setUpRig();

    if (bolbox) {
        ratioPowerAttack = 0.3f;
        // Halving power weakens ordinary pushes as well as lunges. For a movement power of 100, a
        // lunge factor is 100 * 0.5 * 0.3 = 15 here, against 100 * 0.26 = 26 in the other modes.
        power *= 0.5f;
        ratioAddForceDame = 6.0f;
    } else {
        ratioPowerAttack = 0.26f;
    }
    if (engine::Rigidbody2D* body = rg2d.get()) body->setInertia(0.31f);

    const std::string& name = gameObject().name();
    // Lower legs have no branch in setUpRig, so their stiffness is set here. This block must stay
    // after the mode branch, which would otherwise put 6 back in place of the 4 in boxer mode.
    if (name == names::LowerLegLeft || name == names::LowerLegRight) {
        if (engine::FixedJoint2D* joint = fixedJoint2D.get()) joint->setFrequency(6.0f);
        ratioAddForceHit = 0.2f;
        ratioAddForceDame = 4.0f;
        makeKneeHinge(name == names::LowerLegLeft ? names::UpperLegLeft : names::UpperLegRight);
    }

    isVibration = BadLogic::isVibration;
    fixWeapon = static_cast<bool>(pickUp);
    if (engine::FixedJoint2D* joint = fixedJoint2D.get()) joint->setDampingRatio(1.0f);
}

// Joint stiffness, guard colliders and ignored pairs by part name.
void SwapColorOnHit::setUpRig() {
    // At most one branch runs. A part whose name matches none of them keeps the joint frequency it
    // came with and gets no guard.
    const std::string& name = gameObject().name();
    auto frequency = [&](float hz) {
        if (engine::FixedJoint2D* joint = fixedJoint2D.get()) joint->setFrequency(hz);
    };
    if (name == names::HandLeft || name == names::HandRight) {
        frequency(9.0f);
    } else if (name == names::UpperArmLeft) {
        frequency(4.0f);
        makeGuardCollider(templatePaths::FixlegBoxColliderHandLeft, names::HandLeft);
    } else if (name == names::UpperArmRight) {
        frequency(4.0f);
        makeGuardCollider(templatePaths::FixlegBoxColliderHandRight, names::HandRight);
    } else if (name == names::UpperLegRight) {
        frequency(8.0f);
        ignoreSiblingBoxes(names::LowerTrunk, names::LowerLegRight);
        makeGuardCollider(templatePaths::FixlegBoxCollider, names::LowerLegRight);
    } else if (name == names::LowerTrunk) {
        frequency(9.0f);
    } else if (name == names::UpperTrunk) {
        frequency(9.0f);
        makeGuardCollider(templatePaths::FixlegBoxColliderBody, names::LowerTrunk);
    } else if (name == names::Neck) {
        frequency(18.0f);
    } else if (name == names::UpperLegLeft) {
        frequency(8.0f);
        makeGuardCollider(templatePaths::FixlegBoxCollider, names::LowerLegLeft);
        ignoreSiblingBoxes(names::LowerTrunk, names::LowerLegLeft);
        // Added on the left upper leg only, so a pair of legs has a single fixer that refers to
        // both.
        if (!bolbox) addLegContactFixer();
    }
}

// Hangs a guard collider on this part and notes which sibling it must not collide with; start()
// applies that. There is room for one guard per part, as a second call would overwrite both
// records. If the template cannot be made, nothing is recorded and start() skips the step.
void SwapColorOnHit::makeGuardCollider(std::string_view path, std::string_view ignoredSibling) {
    GameObject* guard = engine().instantiate(path, std::nullopt, std::nullopt, &gameObject());
    if (!guard) return;
    guard->transform().setLocalPosition({0.0f, 0.0f, 0.0f});
    guard->transform().setLocalRotation(0.0f);
    if (SetupScript* s = setup.get()) {
        int layer = engine().layers().nameToLayer(s->fix_nameOfLayer);
        if (layer >= 0) guard->setLayer(layer);
    }
    boxBoxCollider = guard;
    nameboxBoxColl = std::string(ignoredSibling);
}

// A missing parent, sibling or box gives null in the same way, so callers need a single test.
engine::BoxCollider2D* SwapColorOnHit::siblingBox(std::string_view name) const {
    GameObject* parent = gameObject().parent();
    GameObject* sibling = parent ? parent->findChild(name) : nullptr;
    return sibling ? sibling->getComponent<engine::BoxCollider2D>() : nullptr;
}

// Each pair is handled by itself: if one sibling has no box, the other is still ignored.
void SwapColorOnHit::ignoreSiblingBoxes(std::string_view a, std::string_view b) {
    auto* own = getComponent<engine::BoxCollider2D>();
    if (!own) return;
    for (std::string_view name : {a, b}) {
        if (engine::BoxCollider2D* other = siblingBox(name)) engine::PhysicsWorld::of(engine()).ignoreCollision(*own, *other);
    }
}

void SwapColorOnHit::makeKneeHinge(std::string_view upperLeg) {
    // A part that already has a hinge keeps it, with its own anchor and limits.
    if (getComponent<engine::HingeJoint2D>()) return;
    GameObject* parent = gameObject().parent();
    GameObject* upper = parent ? parent->findChild(upperLeg) : nullptr;
    auto* hinge = gameObject().addComponent<engine::HingeJoint2D>();
    hinge->setAnchor({0.0f, 0.9678017f});
    hinge->setLimits(limit.min, limit.max);
    hinge->setEnableCollision(false);
    hinge->setUseLimits(true);
    hinge->setConnectedBody(upper ? upper->getComponent<engine::Rigidbody2D>() : nullptr);
}

void SwapColorOnHit::addLegContactFixer() {
    GameObject* parent = gameObject().parent();
    GameObject* right = parent ? parent->findChild(names::UpperLegRight) : nullptr;
    auto* fixer = gameObject().addComponent<FixLegContact>();
    fixer->swapMain = this;
    fixer->swapDual = right ? right->getComponent<SwapColorOnHit>() : nullptr;
    fixer->pointMain = gameObject().findChild(names::PointForce);
    fixer->pointDual = right ? right->findChild(names::PointForce) : nullptr;
    // The four references are filled in before this call, and checking is switched on last. The
    // right leg's references are null if that leg is not found.
    fixer->SetOnStart();
    fixer->checking = true;
}

// ---- start-up colouring ----

void SwapColorOnHit::start() {
    // Makes a repeated start-up harmless to colours that repaint() has changed since.
    if (callStart) return;
    GameObject* guard = boxBoxCollider.get();
    auto* guardBox = guard ? guard->getComponent<engine::BoxCollider2D>() : nullptr;
    // Completes what makeGuardCollider recorded: the guard and the named sibling's box stop
    // colliding.
    if (guardBox) {
        engine::BoxCollider2D* sibling = siblingBox(nameboxBoxColl);
        if (sibling) engine::PhysicsWorld::of(engine()).ignoreCollision(*guardBox, *sibling);
    }
    SetupScript* s = setup.get();
    // The head is drawn one order above the other parts: 1 over 0, or 2 over 1 with a local
    // colour. A flash adds one more, so the highest order used is 2 + 1 = 3.
    int headOrder;
    if (isColorLocal) {
        colorNormal = ColorLocal;
        orderLayerNormal = 1;
        headOrder = 2;
    } else {
        orderLayerNormal = 0;
        if (s) colorNormal = s->colorNormal;
        headOrder = 1;
    }
    if (isHead) orderLayerNormal = headOrder;
    if (s) {
        colorHit = s->colorHit;
        colorHitA = s->coloHitA;
    }
    paintSprites(colorNormal, orderLayerNormal);
    // This is the flag strikeTrigger reads; bolbox, read at creation, only shaped the forces and
    // the rig.
    if (const MatchKind* match = MatchKind::of(engine())) modeBoxer = match->modeBoxer;
    callStart = true;
}

void SwapColorOnHit::paintSprites(engine::Color color, int order) {
    for (auto& ref : spr) {
        engine::SpriteRenderer* sprite = ref.get();
        // Sprites with this tag keep their own colour and order through flashes and repaints.
        if (!sprite || sprite->gameObject().compareTag(tags::BLOCKCOLOR)) continue;
        sprite->setColor(color);
        sprite->setSortingOrder(order);
    }
}

// ---- damage, flash, windows ----

void SwapColorOnHit::changeHealth(int value) {
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) slow->_SlowOnHit();
    // Only hits on the side that is not the player's are doubled by the booster: a value of 10
    // becomes 20, both in the published hit and in the health change.
    int m = !isPlayer && BadLogic::boosterStengh ? 2 : 1;
    // The damage sound goes first: it restarts the sound source, which would cut off the death
    // sting that a killing blow starts.
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->playClipDame();
    hitLanded(value * m);
    if (FighterDamage* health = healthScript.get()) health->changeHealth(value * m);
    // The switch is read at the hit, so turning it on or off in the pause panel's options
    // applies to the fight in progress.
    if (isPlayer && BadLogic::isVibration) {
        if (engine::DeviceVibration* device = engine().service<engine::DeviceVibration>()) device->vibrate();
    }
}

// Changes health without slow motion, sound, vibration or the booster, so a value of 10 stays 10
// on either side.
void SwapColorOnHit::changeHealthNotSlow(int value) {
    hitLanded(value);
    if (FighterDamage* health = healthScript.get()) health->changeHealth(value);
}

// Told before the health counts the damage, so that a killing blow's hit comes before the death.
void SwapColorOnHit::hitLanded(int damage) {
    // The hit is published under the identity of the object that carries the health, not of this
    // part. A part without health above it publishes nothing.
    FighterDamage* health = healthScript.get();
    if (!health) return;
    MatchEvents::publish(engine(), match::HitLanded{health->gameObject().instanceId(), isPlayer, damage,
                                                    transform().position()});
}

// With reduced motion a flash goes only part of the way from the part's colour to the
// flash colours, so hits still show without bright blinks.
engine::Color SwapColorOnHit::flashColor(engine::Color flash) const {
    if (!PlayOptions::reduceMotion()) return flash;
    // Mixes each channel in a straight line: a factor of 0 would leave the part's colour, and 1
    // would give the full flash.
    auto mix = [](float from, float to) { return from + (to - from) * kSoftFlash; };
    return {mix(colorNormal.r, flash.r), mix(colorNormal.g, flash.g), mix(colorNormal.b, flash.b),
            mix(colorNormal.a, flash.a)};
}

void SwapColorOnHit::repaint(engine::Color normal, engine::Color hitAfter) {
    // Set before the early return, so a part with a local colour keeps that colour but still takes
    // the new second flash colour.
    colorHitA = hitAfter;
    if (isColorLocal) return;
    colorNormal = normal;
    paintSprites(colorNormal, orderLayerNormal);
}

void SwapColorOnHit::changeColorOnHit() {
    paintSprites(flashColor(colorHit), orderLayerNormal + 1);
    startCoroutine(delayHit());
}

engine::Routine SwapColorOnHit::delayHit() {
    // The flash has two stages. With a timedelay of 0.3, the first colour shows for 0.2 s and the
    // second for 0.3 s, and the normal colour and order return after 0.5 s.
    co_await engine::WaitForSecondsRealtime{timedelay / 1.5};
    paintSprites(flashColor(colorHitA), orderLayerNormal + 1);
    co_await engine::WaitForSecondsRealtime{timedelay};
    paintSprites(colorNormal, orderLayerNormal);
}

void SwapColorOnHit::BlockDame_() {
    // Calls during the window do not extend it: with calls at 0 and 0.1 s, it still closes at 0.25
    // s.
    if (blockdame) return;
    blockdame = true;
    startCoroutine(delayBlockDame());
}

engine::Routine SwapColorOnHit::delayBlockDame() {
    co_await startCoroutine(CoroutineUtil::WaitForRealSeconds(0.25f));
    // Once blockdame_death is set, the window stays closed to damage when the wait ends.
    if (!blockdame_death) blockdame = false;
}

// The part is held by reference and looked up again after the wait, because it may be gone by the
// end of the frame.
engine::Routine SwapColorOnHit::delayShield(engine::Ref<SwapColorOnHit> part) {
    if (SwapColorOnHit* p = part.get()) p->shield = true;
    co_await engine::WaitForEndOfFrame{};
    if (SwapColorOnHit* p = part.get()) p->shield = false;
}

// The floating damage text waits for the end of the frame.
engine::Routine SwapColorOnHit::waitEndFrame(engine::Vec3 pos) {
    co_await engine::WaitForEndOfFrame{};
    if (SkillTextManager* texts = SkillTextManager::Instance.get()) texts->playEffect(pos, "");
}

// ---- pushes ----

Vec2 SwapColorOnHit::position() const { return transform().position().xy(); }

void SwapColorOnHit::pushFighter(Vec2 direction) {
    if (MovementScript* m = movement.get()) m->add_force(direction);
}

void SwapColorOnHit::add_force(Vec2 direction, float ratio) {
    // One push per 0.1 s of real time; calls in between are dropped, not queued. The same lock
    // also refuses lunges in addForce_Attack.
    if (delayAddForce) return;
    // Only the direction counts, not its length, so strength comes from the factors below: a ratio
    // of 0.4 gives 40% of a full push.
    Vec2 d = direction.normalized();
    if (engine::Rigidbody2D* body = rg2d.get()) body->addForce(d * BadLogic::ranger * power * ratio);
    if (isLeg) {
        // The linked part gets the same unit direction with the ratio's sign turned: 1 is passed
        // on as -1. A part tagged as an arm passes it unchanged.
        if (SwapColorOnHit* lower = LegLess.get()) lower->add_forceFix_Leg(d, isHand ? ratio : -ratio);
    }
    delayAddForce = true;
    startCoroutine(DelayAddForce());
}

engine::Routine SwapColorOnHit::DelayAddForce() {
    co_await engine::WaitForSecondsRealtime{0.1};
    delayAddForce = false;
}

// ---- strike triggers ----

void SwapColorOnHit::onTriggerEnter(engine::Collider2D& other) { strikeTrigger(other); }

void SwapColorOnHit::onTriggerStay(engine::Collider2D& other) {
    // Trying again on every stay lets a limb that remains inside a zone strike once its one second
    // latch clears.
    strikeTrigger(other);
    pushWeaponHolder(other);
}

void SwapColorOnHit::strikeTrigger(engine::Collider2D& other) {
    if (!autoAttack || isHit || blockdame || attacked) return;
    GameObject& zone = other.gameObject();
    if (!zone.compareTag(tagTriggerCheckAttack)) return;
    // The zone may sit below the part it belongs to, so the target is searched for upwards from
    // it.
    SwapColorOnHit* target = zone.getComponentInParent<SwapColorOnHit>();
    if (!target || target->blockdame) return;
    // In boxer mode lunges go only at parts that take hits, not at the opponent's striking parts.
    if (modeBoxer && !target->isHit) return;
    // Set before the lunge, whose routine clears it a second later; without it, each stay contact
    // would start another lunge.
    attacked = true;
    addForce_Attack(zone.transform().position().xy() - position());
}

bool SwapColorOnHit::attacking() {
    // A ratio of 100 skips the roll and draws no random number. Otherwise the ratio acts as a
    // percentage, and since the roll starts at 1, a ratio of 1 or less refuses every lunge.
    if (ratioAttack == 100.0f) return true;
    return engine().random().range(1.0f, 100.0f) < ratioAttack;
}

// A refused lunge (push lock or a failed roll) keeps the latch for the same second as a
// lunge would, so the limb tries again later instead of never.
void SwapColorOnHit::addForce_Attack(Vec2 direction) {
    // The lock is tested first, so no random number is drawn while a push is still recent.
    if (!delayAddForce && attacking()) {
        engine::Rigidbody2D* body = rg2d.get();
        GameObject* point = trans_pointAT.get();
        if (body && point) {
            // The direction is not normalised, so a zone 2 units away pulls twice as hard as one 1
            // unit away. Applying the force at the point rather than the centre can also turn the
            // limb.
            body->addForceAtPosition(direction * power * ratioPowerAttack, point->transform().position().xy());
        }
    }
    startCoroutine(delayAttack());
}

engine::Routine SwapColorOnHit::delayAttack() {
    co_await engine::WaitForSecondsRealtime{1.0};
    attacked = false;
}
