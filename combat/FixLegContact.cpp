/*
 * Keeps two legs apart by giving each strike point a child marker, set down where the opposite
 * point stood at set-up, so a leg's own turning carries its memory of that side along. SetOnStart
 * needs the points and upper parts filled in first; from then on update measures the gap and
 * fixing turns the markers into pushes, spaced out by `ignore`.
 */
#include "combat/FixLegContact.h"

#include "combat/BodyPart.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "frame/Vocabulary.h"

using engine::GameObject;
using engine::Vec2;

namespace {
Vec2 positionOf(const engine::Ref<GameObject>& object) { return object->transform().position().xy(); }

// Null when the part, its parent or the named sibling is missing; fixing then skips that lower
// leg.
BodyPart* siblingPart(const BodyPart* part, std::string_view name) {
    GameObject* parent = part ? part->gameObject().parent() : nullptr;
    GameObject* sibling = parent ? parent->findChild(name) : nullptr;
    return sibling ? sibling->getComponent<BodyPart>() : nullptr;
}
}  // namespace

void FixLegContact::awake() {
    if (const engine::Template* t = engine().templates().find(templatePaths::PosFixLeg)) pref = *t;
}

void FixLegContact::SetOnStart() {
    if (!pointMain || !pointDual) {
        engine::Log::error("FixLegContact on '" + gameObject().name() + "' needs both legs' PointForce points.");
        return;
    }
    if (!pref) awake();
    auto marker = [&](const char* name, const engine::Ref<GameObject>& at, const engine::Ref<GameObject>& under) {
        GameObject* copy = engine().instantiate(pref);
        if (!copy) return engine::Ref<GameObject>();
        copy->setName(name);
        copy->transform().setPosition(at->transform().position());
        copy->setParent(under.get());
        return engine::Ref<GameObject>(copy);
    };
    transMainDirec = marker("PosFixLeg", pointDual, pointMain);
    transDualDirec = marker("PosFixLegDual", pointMain, pointDual);
    swapMain_2 = siblingPart(swapMain.get(), names::LowerLegLeft);
    swapDual_2 = siblingPart(swapDual.get(), names::LowerLegRight);
}

void FixLegContact::update() {
    BodyPart* main = swapMain.get();
    // A fighter's death disables its parts, which ends the pushes until a revival enables them
    // again.
    if (!checking || !main || !main->enabled() || !pointMain || !pointDual) return;
    // Measured during the lock too, so lastDistance() stays current.
    distance = Vec2::distance(positionOf(pointMain), positionOf(pointDual));
    if (distance < minRange) fixing();
}

void FixLegContact::fixing() {
    if (ignore || !transMainDirec || !transDualDirec || !pointMain || !pointDual) return;
    // With pointMain at x = 2 and its marker at x = 3, dMain is +1 and the push -1, even if the
    // other leg has crossed to x = 1.5.
    Vec2 dMain = positionOf(transMainDirec) - positionOf(pointMain);
    Vec2 dDual = positionOf(transDualDirec) - positionOf(pointDual);
    if (BodyPart* p = swapMain.get()) p->add_froce_fixStay(-dMain, 1.0f);
    if (BodyPart* p = swapMain_2.get()) p->add_froce_fixStay(-dMain, 0.6f);
    if (BodyPart* p = swapDual.get()) p->add_froce_fixStay(-dDual, 1.0f);
    if (BodyPart* p = swapDual_2.get()) p->add_froce_fixStay(-dDual, 0.6f);
    ignore = true;
    startCoroutine(delayIgnore());
}

engine::Routine FixLegContact::delayIgnore() {
    // Real time keeps slow motion from stretching the lock.
    co_await engine::WaitForSecondsRealtime{0.5};
    ignore = false;
}
