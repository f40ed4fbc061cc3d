#include "combat/HealthScript.h"

#include <algorithm>

#include "combat/SwapColorOnHit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Joint2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "fighters/AutoCheckOut.h"
#include "fighters/MovementScript.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/SetupScript.h"
#include "frame/Vocabulary.h"
#include "presentation/CameraScript.h"
#include "presentation/PooledEffectPlayer.h"
#include "presentation/SlowMotionScript.h"
#include "settings/SoundManager.h"

using engine::GameObject;

namespace {
// Keeps Refs and not raw pointers, because parts can be destroyed later and the loops over these
// lists test each entry before using it.
template <class T>
std::vector<engine::Ref<T>> refsBelow(const GameObject& root) {
    std::vector<engine::Ref<T>> out;
    for (T* c : root.getComponentsInChildren<T>(true)) out.emplace_back(c);
    return out;
}
}  // namespace

// The fighter's joints and parts are taken here, so the health component must be made
// after the parts' own set-up (which adds the knee hinges).
void HealthScript::awake() {
    deathed = false;
    fixedJoint2D = refsBelow<engine::FixedJoint2D>(gameObject());
    hingeJoint2D = refsBelow<engine::HingeJoint2D>(gameObject());
    swapColorOnHits = refsBelow<SwapColorOnHit>(gameObject());
    movement = getComponent<MovementScript>();
    if (SetupScript* setup = getComponent<SetupScript>()) colorDame = engine::Color32::from(setup->colorHit);
    if (GameObject* head = gameObject().findChild(names::HeadPlayer)) headRestLocal = head->transform().localPosition();
    partRestPoses.clear();
    // One pose is stored per part in the same order as swapColorOnHits; reassemble pairs the two
    // lists by index, so neither may be reordered or filtered alone.
    for (auto& part : swapColorOnHits) partRestPoses.push_back(part->transform().localPose());
}

void HealthScript::start() {
    SetupScript* setup = getComponent<SetupScript>();
    isPlayer = setup && setup->isPlayer();
    centerTrans = gameObject().findChild(isPlayer ? names::FollowPoint : names::CenterPoint);
    autoCheckOut = centerTrans ? centerTrans->getComponent<AutoCheckOut>() : nullptr;
    if (setup) colorDame = engine::Color32::from(setup->colorHit);
    colorDame.a = 0;
    for (auto& sprite : SPR_S_C) {
        if (!sprite) continue;
        sprite->setColor(colorDame.toColor());
        sprite->setSortingOrder(3);
    }
    headTrans = gameObject().findChild(names::HeadPlayer);
    if (isPlayer) {
        MatchEvents::subscribe<match::FighterDied>(engine(), *this, Reaction::Match,
                                                   [this](const match::FighterDied& died) {
                                                       if (died.fighter == gameObject().instanceId()) loseUnlessWon();
                                                   });
    }
}

void HealthScript::update() {
    if (inRevive) holdInPlace();
}

// A revival cut short (the fighter switched off or destroyed, a scene load among them) gives
// the layer back: its routine ends with the object, and the layer would otherwise pass
// through itself in every later match. A mere disable of this component leaves the routine
// running, and the hold with it.
void HealthScript::onDisable() {
    if (!gameObject().activeInHierarchy()) releaseReviveLayer();
}

void HealthScript::onDestroy() { releaseReviveLayer(); }

// While a revival holds the player, the parts on the layer "Player1" pass through each other.
void HealthScript::holdReviveLayer() {
    if (reviveLayer >= 0) return;
    int layer = engine().layers().nameToLayer(layers::Player1);
    if (layer < 0) return;
    engine::PhysicsWorld::of(engine()).holdLayerIgnore(layer, layer);
    reviveLayer = layer;
}

void HealthScript::releaseReviveLayer() {
    if (reviveLayer < 0) return;
    engine::PhysicsWorld::of(engine()).releaseLayerIgnore(reviveLayer, reviveLayer);
    reviveLayer = -1;
}

// Outside the assembled figure's pose the head would be pulled through the trunk, so it is
// held where it sits in the figure (the root's origin in a figure built around the head).
// Every body is stopped each frame: moving the root alone would leave the joints to pull the
// rest along, and the speed they gather would fling the fighter when the hold ends.
void HealthScript::holdInPlace() {
    transform().setPosition(posHead);
    if (GameObject* head = headTrans.get()) head->transform().setLocalPosition(headRestLocal);
    for (engine::Rigidbody2D* body : fighterBodies()) {
        body->setVelocity({0.0f, 0.0f});
        body->setAngularVelocity(0.0f);
    }
}

// Puts every part back where it sits in the upright figure, so the joints have nothing to
// pull together: pulled from where they fell, the parts would snap in and tangle.
void HealthScript::reassemble() {
    transform().setRotation(0.0f);
    for (std::size_t i = 0; i < swapColorOnHits.size() && i < partRestPoses.size(); ++i) {
        SwapColorOnHit* part = swapColorOnHits[i].get();
        if (!part) continue;
        part->transform().setLocalPosition(engine::Vec3(partRestPoses[i].position, 0.0f));
        part->transform().setLocalRotation(partRestPoses[i].rotation);
    }
}

// Gathers the root's own body and those of the parts that still exist. The list is built anew on
// each call because its raw pointers must not be kept across frames.
std::vector<engine::Rigidbody2D*> HealthScript::fighterBodies() {
    std::vector<engine::Rigidbody2D*> bodies;
    if (auto* own = getComponent<engine::Rigidbody2D>()) bodies.push_back(own);
    for (auto& ref : swapColorOnHits) {
        SwapColorOnHit* part = ref.get();
        if (engine::Rigidbody2D* body = part ? part->rg2d.get() : nullptr) bodies.push_back(body);
    }
    return bodies;
}

void HealthScript::changeHealth(int value) {
    dame += value;
    // The tint is updated before the death check, so the killing blow shows too. With health 200
    // and total damage 50, the percentage is 25 and the alpha is 63 (63.75 cut down).
    setOverlayAlpha(perCurDame());
    changeColorWithPerDame();
    if (dame < health) return;
    death();
}

void HealthScript::setOverlayAlpha(int percent) {
    // Damage may run past the limit: 250 of 200 gives 125 percent, which is clamped to 100 so that
    // the alpha stops at 255 and does not overflow its byte.
    float share = static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
    colorDame.a = static_cast<std::uint8_t>(share * 255.0f);
}

// A fighter without health counts as fully damaged.
int HealthScript::perCurDame() const {
    if (health <= 0) return 100;
    // The division is done in float, as integer division would give 0 for every value below full
    // damage. The result is cut down, so 1 of 3 gives 33.
    return static_cast<int>(static_cast<float>(dame) / static_cast<float>(health) * 100.0f);
}

// Not clamped, so damage of 250 against 200 health gives -25. Both percentages are cut down
// separately and need not add up to 100: 1 damage of 3 gives 33 here lost and 66 left.
int HealthScript::perHealthLeft() const {
    if (health <= 0) return 0;
    return static_cast<int>(static_cast<float>(health - dame) / static_cast<float>(health) * 100.0f);
}

void HealthScript::changeColorWithPerDame() {
    for (auto& sprite : SPR_S_C) {
        if (sprite) sprite->setColor(colorDame.toColor());
    }
}

void HealthScript::checkHealth() {
    if (dame >= health) death();
}

// What follows a death elsewhere (the roster, the endless run's next enemy, the loss, the
// camera's targets) reacts to its event, delivered at the frame's next event point.
void HealthScript::death() {
    if (deathed) return;
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->playClip_Dead();
    if (SlowMotionScript* slow = SlowMotionScript::Instance.get()) {
        slow->_SlowOnHit();
        slow->_slowOnDeath();
    }
    if (MovementScript* m = movement.get()) m->setEnabled(false);
    if (!isPlayer) engine().destroy(&gameObject(), endlessMode ? 2.0f : 4.0f);
    startCoroutine(_delay());
    deathed = true;
    GameObject* centre = centerTrans.get();
    MatchEvents::publish(engine(), match::FighterDied{gameObject().instanceId(), isPlayer, endlessMode,
                                                      transform().position(),
                                                      centre ? centre->instanceId() : engine::ObjectId{}});
}

// Decided where the death's event is delivered, in the order of the moment's events: a win
// that an enemy's death just before brought stands, and a player who dies after the match
// was won does not lose.
void HealthScript::loseUnlessWon() {
    if (BadLogic::win) return;
    BadLogic::lose = true;
    MatchEvents::publish(engine(), match::FightLost{});
}

// Where the death effects play: the fighter's centre point, or its root without one.
engine::Vec3 HealthScript::centrePosition() const {
    if (GameObject* centre = centerTrans.get()) return centre->transform().position();
    return transform().position();
}

// The resting colour of the fighter's first body part, white without one.
engine::Color HealthScript::bodyColour() const {
    for (const auto& ref : swapColorOnHits) {
        if (const SwapColorOnHit* part = ref.get()) return part->colorNormal;
    }
    return {};
}

void HealthScript::resetDame() {
    dame = 0;
    colorDame.a = 0;
    changeColorWithPerDame();
    // With damage at 0 this leads to death only for a fighter whose health is zero or less.
    checkHealth();
}

void HealthScript::RevivePlayer() { startCoroutine(delay_revivePlayer()); }

// The falling apart, one step per frame.
engine::Routine HealthScript::_delay() {
    if (AutoCheckOut* centre = autoCheckOut.get()) centre->_findParentHead();
    co_await engine::WaitForEndOfFrame{};
    if (HitCircleBMan* ring = HitCircleBMan::Instance.get()) ring->play(centrePosition());
    co_await engine::WaitForEndOfFrame{};
    if (HitBMan* burst = HitBMan::Instance.get()) burst->play(centrePosition(), bodyColour());
    co_await engine::WaitForEndOfFrame{};
    for (auto& joint : fixedJoint2D) {
        if (joint) joint->setEnabled(false);
    }
    co_await engine::WaitForEndOfFrame{};
    for (auto& joint : hingeJoint2D) {
        if (joint) joint->setEnabled(false);
    }
    co_await engine::WaitForEndOfFrame{};
    float t = endlessMode ? 3.0f : 4.0f;
    for (auto& ref : swapColorOnHits) {
        SwapColorOnHit* part = ref.get();
        if (!part) continue;
        part->add_froceOnDeath();
        if (!isPlayer) part->gameObject().setParent(nullptr);
        part->setEnabled(false);
        part->BlockDame_Death();
        if (!isPlayer) part->Destroythisgo(t);
    }
}

engine::Routine HealthScript::delay_revivePlayer() {
    co_await engine::WaitForSecondsRealtime{0.5};
    if (CameraScript* camera = CameraScript::Instance.get()) camera->slowCam();
    inRevive = true;
    posHead = {0.0f, 0.0f, 0.0f};
    holdInPlace();
    reassemble();
    if (AutoCheckOut* centre = autoCheckOut.get()) centre->findParentPlayer();
    holdReviveLayer();
    resetDame();
    for (auto& joint : hingeJoint2D) {
        if (joint) joint->setEnabled(true);
    }
    for (auto& joint : fixedJoint2D) {
        if (joint) joint->setEnabled(true);
    }
    valueInertia.assign(swapColorOnHits.size(), 0.0f);
    for (std::size_t i = 0; i < swapColorOnHits.size(); ++i) {
        SwapColorOnHit* part = swapColorOnHits[i].get();
        engine::Rigidbody2D* body = part ? part->rg2d.get() : nullptr;
        if (!body) continue;
        body->setVelocity({0.0f, 0.0f});
        valueInertia[i] = body->inertia();
        body->setInertia(1.0f);
    }
    // Weightless while held; the movement's gravity comes back at the release.
    for (engine::Rigidbody2D* body : fighterBodies()) body->setGravityScale(0.0f);
    co_await engine::WaitForSecondsRealtime{0.25};
    co_await engine::WaitForSecondsRealtime{6.0};
    releaseReviveLayer();
    deathed = false;
    for (std::size_t i = 0; i < swapColorOnHits.size(); ++i) {
        SwapColorOnHit* part = swapColorOnHits[i].get();
        if (!part) continue;
        part->setEnabled(true);
        part->revivePlayer();
        if (engine::Rigidbody2D* body = part->rg2d.get()) body->setInertia(valueInertia[i]);
    }
    inRevive = false;
    // The in-fight controls and the pause button that the death took away come back.
    MatchEvents::publish(engine(), match::FighterRevived{gameObject().instanceId()});
    if (MovementScript* m = movement.get()) {
        m->revivePlayer();
        m->setEnabled(true);
    }
}
