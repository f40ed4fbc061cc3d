// Contact resolution: the rules a collision that begins on a body part is tried against, in
// order. Each rule between two body parts acts from one side only and blocks both parts, so
// the other side's call for the same contact finds its part blocked and does nothing.
#include "combat/FighterDamage.h"
#include "combat/StickWeaponScript.h"
#include "combat/SwapColorOnHit.h"
#include "combat/TypeAttack.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"
#include "fighters/MovementScript.h"
#include "frame/Vocabulary.h"
#include "presentation/HitSmokeManager.h"
#include "presentation/PooledEffectPlayer.h"

using engine::GameObject;
using engine::Vec2;

namespace {
// The other object's part when it is one that can take part in a hit: enabled and open.
SwapColorOnHit* openPart(GameObject& other) {
    SwapColorOnHit* part = other.getComponent<SwapColorOnHit>();
    return part && part->enabled() && !part->blockdame ? part : nullptr;
}

// The spark and the ring of a damaging hit.
void playHitEffects(Vec2 point) {
    if (HiAManScript* spark = HiAManScript::Instance.get()) spark->play(engine::Vec3(point));
    if (HitCircleManager* ring = HitCircleManager::Instance.get()) ring->playHit(engine::Vec3(point));
}

void playSmoke(Vec2 point) {
    if (HitSmokeManager* smoke = HitSmokeManager::Instance.get()) smoke->playEffect(engine::Vec3(point));
}

bool isBullet(const GameObject& other) {
    const TypeAttack* kind = other.getComponent<TypeAttack>();
    return kind && kind->typeAttack == TYPE_ATTACK::BULLET;
}

int dameOf(const SwapColorOnHit* part) {
    const FighterDamage* health = part ? part->healthScript.get() : nullptr;
    return health ? health->dame : 0;
}
}  // namespace

void SwapColorOnHit::onCollisionEnter(const engine::Collision2D& collision) {
    if (collision.contactCount == 0 || !collision.gameObject) return;
    Vec2 point = collision.contacts[0].point;
    tempSwap.reset();
    if (blockdame) return;
    GameObject& other = *collision.gameObject;
    int dameBefore = dameOf(this);
    int otherDameBefore = dameOf(other.getComponent<SwapColorOnHit>());
    if (char rule = resolve(other, point)) recordHit(rule, other, dameBefore, otherDameBefore);
}

// Tries the rules in order; returns the letter of the rule that ended the resolution, or of
// the first that acted and went on, or 0 when none applied.
char SwapColorOnHit::resolve(GameObject& other, Vec2 point) {
    char wentOn = 0;
    auto outcome = [&](char letter, Outcome o) {
        if (o == Outcome::GoOn && !wentOn) wentOn = letter;
        return o == Outcome::End;
    };
    if (outcome('A', ruleSpikes(other, point))) return 'A';
    if (outcome('B', ruleWeapon(other, point))) return 'B';
    if (outcome('C', ruleClash(other, point))) return 'C';
    if (outcome('D', ruleStruck(other, point))) return 'D';
    if (outcome('E', ruleHeadClash(other, point))) return 'E';
    if (outcome('F', ruleBump(other, point))) return 'F';
    if (outcome('G', ruleSameSide(other, point))) return 'G';
    return wentOn;
}

void SwapColorOnHit::recordHit(char rule, GameObject& other, int dameBefore, int otherDameBefore) {
    std::uint64_t frame = engine().time().frameCount();
    FighterDamage* own = healthScript.get();
    if (own) own->hits.add(frame, rule, gameObject().name(), other.name(), own->dame - dameBefore);
    // A rule that hurt the other part too (the head clash) is recorded on its fighter as well.
    SwapColorOnHit* otherPart = tempSwap.get();
    FighterDamage* theirs = otherPart ? otherPart->healthScript.get() : nullptr;
    if (theirs && theirs != own && theirs->dame != otherDameBefore) {
        theirs->hits.add(frame, rule, other.name(), gameObject().name(), theirs->dame - otherDameBefore);
    }
}

// A: anything tagged "SPIKES" hurts any part; a bullet is spent on it.
SwapColorOnHit::Outcome SwapColorOnHit::ruleSpikes(GameObject& other, Vec2 point) {
    if (!other.compareTag(tags::SPIKES)) return Outcome::Skip;
    Vec2 away = position() - point;
    pushFighter(away);
    add_force(away, ratioAddForceDame);
    if (shield) return Outcome::GoOn;
    changeColorOnHit();
    int damage = gameObject().compareTag(tags::HEAD) ? 2 : 1;
    if (isPlayer) {
        changeHealth(damage);
    } else {
        changeHealthNotSlow(damage);
    }
    playHitEffects(point);
    // A bullet goes back to its pool in the contact that hurt.
    if (isBullet(other)) other.setActive(false);
    startCoroutine(waitEndFrame(engine::Vec3(point)));
    startCoroutine(delayShield(this));
    BlockDame_();
    return Outcome::End;
}

// B: a weapon held by the other side. A striking part parries it; a receiving part takes 1.
// Either way the part and its fighter are pushed away, the weapon is pushed back, and both
// are closed for a while.
SwapColorOnHit::Outcome SwapColorOnHit::ruleWeapon(GameObject& other, Vec2 point) {
    if (!other.compareTag(tags::Weapon_Stick)) return Outcome::Skip;
    stickWeapon = other.getComponentInParent<StickWeaponScript>();
    StickWeaponScript* weapon = stickWeapon.get();
    if (!weapon || !weapon->used || weapon->blockdame || weapon->ofPlayer == isPlayer) return Outcome::Skip;
    if (!isHit) {
        playSmoke(point);
    } else if (!shield) {
        changeColorOnHit();
        changeHealth(1);
        startCoroutine(delayShield(this));
        startCoroutine(waitEndFrame(engine::Vec3(point)));
        playHitEffects(point);
    }
    Vec2 away = position() - point;
    pushFighter(away);
    add_force(away, ratioAddForceDame);
    weapon->addFoce_(point - position());
    BlockDame_();
    weapon->resetBlockDame();
    return Outcome::End;
}

// C: the player's striking part meets an enemy's: both are pushed apart, nobody is hurt.
SwapColorOnHit::Outcome SwapColorOnHit::ruleClash(GameObject& other, Vec2 point) {
    if (!isPlayer || isHit || modeBoxer || modeBoxer_Fix || !other.compareTag(tags::EnemyAttack)) return Outcome::Skip;
    SwapColorOnHit* o = openPart(other);
    if (!o || o->modeBoxer_Fix) return Outcome::Skip;
    tempSwap = o;
    Vec2 otherAway = o->position() - point;
    o->add_force(otherAway, ratioAddForceHit);
    o->pushFighter(otherAway);
    playSmoke(point);
    Vec2 away = position() - point;
    pushFighter(away);
    add_force(away, ratioAddForceHit);
    startCoroutine(delayShield(this));
    BlockDame_();
    o->BlockDame_();
    return Outcome::End;
}

// D: an opponent's striking part hits a receiving part other than a leg.
SwapColorOnHit::Outcome SwapColorOnHit::ruleStruck(GameObject& other, Vec2 point) {
    if (!isHit || !other.compareTag(tagHit)) return Outcome::Skip;
    SwapColorOnHit* o = openPart(other);
    if (!o || o->modeBoxer_Fix || gameObject().compareTag(tags::LEG)) return Outcome::Skip;
    tempSwap = o;
    Vec2 away = position() - point;
    Vec2 back = point - position();
    pushFighter(away);
    add_force(away, ratioAddForceDame);
    o->pushFighter(back);
    o->add_force(back, ratioAddForceDame);
    if (shield) return Outcome::GoOn;
    changeColorOnHit();
    changeHealth(gameObject().compareTag(tags::HEAD) ? 2 : 1);
    playHitEffects(point);
    startCoroutine(waitEndFrame(engine::Vec3(point)));
    startCoroutine(delayShield(this));
    BlockDame_();
    o->BlockDame_();
    return Outcome::End;
}

// E: the player's head meets another head: both take 2.
SwapColorOnHit::Outcome SwapColorOnHit::ruleHeadClash(GameObject& other, Vec2 point) {
    if (!isHead || !isPlayer || modeBoxer_Fix || !other.compareTag(tags::HEAD)) return Outcome::Skip;
    SwapColorOnHit* o = openPart(other);
    if (!o) return Outcome::Skip;
    tempSwap = o;
    o->add_force(point - position(), ratioAddForceDame);
    if (!o->shield) {
        o->changeColorOnHit();
        o->changeHealth(2);
        startCoroutine(delayShield(o));
    }
    Vec2 away = position() - point;
    pushFighter(away);
    add_force(away, ratioAddForceDame);
    if (!shield) {
        changeColorOnHit();
        changeHealth(2);
        startCoroutine(waitEndFrame(engine::Vec3(point)));
        playHitEffects(point);
        startCoroutine(delayShield(this));
    }
    BlockDame_();
    o->BlockDame_();
    return Outcome::End;
}

// F: receiving parts of opposing fighters bump; a head bumping into this part hurts it.
SwapColorOnHit::Outcome SwapColorOnHit::ruleBump(GameObject& other, Vec2 point) {
    if (!isHit || modeBoxer_Fix || isHead || other.layer() == gameObject().layer()) return Outcome::Skip;
    SwapColorOnHit* o = openPart(other);
    if (!o || o->tagName == tagName || !o->isHit || o->modeBoxer_Fix) return Outcome::Skip;
    tempSwap = o;
    if (o->isHead && !shield) {
        changeColorOnHit();
        changeHealth(1);
        playHitEffects(point);
        startCoroutine(waitEndFrame(engine::Vec3(point)));
        startCoroutine(delayShield(this));
    }
    if (GameObject* root = gameObject().parent()) pushFighter(root->transform().position().xy() - point);
    if (GameObject* root = other.parent()) o->pushFighter(root->transform().position().xy() - point);
    BlockDame_();
    o->BlockDame_();
    return Outcome::End;
}

// G: parts of two fighters of one side touch: the other one is nudged away.
SwapColorOnHit::Outcome SwapColorOnHit::ruleSameSide(GameObject& other, Vec2 point) {
    if (death) return Outcome::Skip;
    SwapColorOnHit* o = other.getComponent<SwapColorOnHit>();
    MovementScript* theirs = o ? o->movement.get() : nullptr;
    if (!theirs || theirs->addForceFixAI) return Outcome::Skip;
    if (o->gameObject().parent() == gameObject().parent() || o->isPlayer != isPlayer) return Outcome::Skip;
    theirs->add_force_FixAI(point - position());
    return Outcome::End;
}
