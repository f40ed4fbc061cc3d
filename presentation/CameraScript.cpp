/*
 * Each unpaused frame averages the target points, fits that aim to the framing rules, moves the
 * camera onto it or a step towards it, fits the result again and adds the shake last. Match events
 * feed this from outside: deaths empty target slots and fill the fallen list, while hits and
 * launches are paired into shakes. The glide state is shared between enterGlide, which requests a
 * glide, lateUpdate, which arms it and keeps contact up to date, and checkCatchUp, which ends it.
 */
#include "presentation/CameraScript.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRaycast.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/Vocabulary.h"
#include "settings/OldTVScript.h"
#include "settings/PlayOptions.h"

namespace {
bool holds(const std::vector<engine::ObjectId>& ids, engine::ObjectId id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}
}  // namespace

void CameraScript::start() {
    if (!Instance) Instance = this;
    if (const MatchKind* match = MatchKind::of(engine())) modeBoxer = match->modeBoxer;
    // A fallen fighter's point leaves the targets (a boxer's lower trunk is no such point).
    MatchEvents::subscribe<match::FighterDied>(engine(), *this, Reaction::Camera,
                                               [this](const match::FighterDied& died) {
                                                   // The two identities differ: the centre is matched
                                                   // against target points, the fighter against root
                                                   // objects in livingBodies.
                                                   _RemoveTarger(died.centre);
                                                   fallen.push_back(died.fighter);
                                               });
    MatchEvents::subscribe<match::FighterRevived>(engine(), *this, Reaction::Camera,
                                                  [this](const match::FighterRevived& revived) {
                                                      // A revival only makes the body count for framing
                                                      // again; a target slot emptied at the death is not
                                                      // refilled here.
                                                      std::erase(fallen, revived.fighter);
                                                  });
    MatchEvents::subscribe<match::HitLanded>(engine(), *this, Reaction::Camera,
                                             [this](const match::HitLanded& hit) { noteHeavy(hit.fighter, true); });
    MatchEvents::subscribe<match::FighterLaunched>(
        engine(), *this, Reaction::Camera,
        [this](const match::FighterLaunched& launched) { noteHeavy(launched.fighter, false); });
    engine::GameObject* playerRoot = engine().findWithTag(tags::Player);
    player = playerRoot ? playerRoot->findChild(names::FollowPoint) : nullptr;
    enemiesTrans.clear();
    for (const auto& enemy : rosterEnemies) {
        engine::GameObject* root = enemy.get();
        // modeBoxer must be settled before this loop, since it picks which child becomes the
        // target. An enemy without that child still gets an entry, an empty one.
        enemiesTrans.emplace_back(root ? root->findChild(modeBoxer ? names::LowerTrunk : names::CenterPoint) : nullptr);
    }
    // blockStyleA is still false here, so the first unpaused lateUpdate arms an opening glide.
    styleA = true;
    offOldTV = false;
}

void CameraScript::enterGlide() {
    if (styleA) return;
    styleA = true;
    // Clearing this lets lateUpdate arm the new glide once. A call during a running glide returns
    // above, so it starts no second catch-up check.
    blockStyleA = false;
}

void CameraScript::lateUpdate() {
    engine::Transform& self = transform();
    if (BadLogic::pause) {
        // A shake cut short by the pause leaves the view where the fight was framed.
        if (shaken != engine::Vec2{}) self.setPosition(engine::Vec3(framed, self.position().z));
        shaken = {};
        shakeMotion.stop();
        return;
    }
    aimAtTargets();
    // Last frame's shake is taken off first, so the glide continues from the framed point and the
    // shake never builds up in the camera's path.
    engine::Vec3 at(self.position().xy() - shaken, self.position().z);
    engine::Camera* cam = getComponent<engine::Camera>();
    bool bounded = arena && cam;
    std::vector<engine::Vec2> bodies = bounded ? livingBodies() : std::vector<engine::Vec2>{};
    float size = cam ? cam->orthographicSize() : 0.0f;
    camera_framing::View aimView = viewAt(target.xy());
    aimView.halfHeight = size;
    if (bounded) aimView = camera_framing::frame(aimView, bodies, *arena, safeArea());
    engine::Vec3 aim = bounded ? engine::Vec3(aimView.centre, kCameraZ) : target;
    engine::Vec3 next = aim;
    if (styleA) {
        // With a still aim 10 units away, the first frame moves 0.5 and leaves 9.5. The gap
        // shrinks to 0.95 of itself per frame, so it takes 104 frames to come within
        // kContactDistance.
        next = at + (aim - at) * kGlideShare;
        if (!blockStyleA) {
            blockStyleA = true;
            startCoroutine(checkCatchUp());
            if (!offOldTV) {
                if (OldTVScript* tv = OldTV.get()) tv->PlayOldTV();
            }
        }
    }
    camera_framing::View placed = viewAt(next.xy());
    placed.halfHeight = size;
    if (bounded) {
        // The aim already obeys the rules, but a point part of the way to it may not, so the glide
        // step is framed again before it is used.
        placed = camera_framing::frame(placed, bodies, *arena, safeArea());
        cam->setOrthographicSize(placed.halfHeight);
        measure(placed, bodies);
    }
    framed = placed.centre;
    shaken = shakeMotion.offset(engine().time().realtimeSinceStartup());
    self.setPosition(engine::Vec3(framed + shaken, kCameraZ));
    // Compared with the bounded aim, not the raw target: near a wall the raw average may be out of
    // reach, and the glide would then never end. The shake is left out as well.
    contact = engine::Vec2::distance(framed, aim.xy()) <= kContactDistance;
}

// The main bodies (the fighters' roots) of the targets whose fighters live.
std::vector<engine::Vec2> CameraScript::livingBodies() const {
    std::vector<engine::Vec2> bodies;
    auto add = [&](const engine::Ref<engine::GameObject>& point) {
        engine::GameObject* p = point.get();
        if (!p) return;
        engine::GameObject* root = p->root();
        // Needed for fighters whose point stays a target after death, such as a boxer's lower
        // trunk: the camera may still aim at them but no longer has to keep them in view.
        if (!root || holds(fallen, root->instanceId())) return;
        bodies.push_back(root->transform().position().xy());
    };
    for (const auto& entry : enemiesTrans) add(entry);
    add(player);
    return bodies;
}

// The half height stays 0 for the caller to fill in. An output without a size keeps the default
// 16:9 aspect.
camera_framing::View CameraScript::viewAt(engine::Vec2 centre) const {
    engine::Vec2 output = engine::uiOutputSize(engine());
    camera_framing::View view;
    view.centre = centre;
    if (output.x > 0.0f && output.y > 0.0f) view.aspect = output.x / output.y;
    return view;
}

camera_framing::SafeShares CameraScript::safeArea() const {
    engine::Vec2 output = engine::uiOutputSize(engine());
    float band = hudTopBand * engine::Canvas::scaleFor(output);
    // At 1920 x 1080 the margin is 0.04 * 1080 = 43.2 pixels, which is 0.0225 of the width at each
    // side and 0.04 of the height at the bottom. The top takes the band instead when that is
    // larger.
    return camera_framing::safeShares(output.x, output.y, kSafeMarginShare, band);
}

// Call it only with an arena set, as it is dereferenced below. A frame with several bodies outside
// counts as one miss, and one frame can add to both miss counters.
void CameraScript::measure(const camera_framing::View& view, const std::vector<engine::Vec2>& bodies) {
    camera_framing::SafeShares safe = safeArea();
    ++figures.frames;
    bool miss = std::any_of(bodies.begin(), bodies.end(),
                            [&](engine::Vec2 body) { return !camera_framing::insideSafeArea(body, view, safe); });
    if (miss) ++figures.safeAreaMisses;
    float beyond = camera_framing::beyondWalls(view, *arena);
    // A hair over the share is rounding, not a miss.
    if (beyond > camera_framing::kBeyondWallsShare + 1e-4f) ++figures.wallMisses;
    figures.beyondWalls = std::max(figures.beyondWalls, beyond);
}

void CameraScript::shake() {
    if (PlayOptions::reduceMotion()) return;
    shakeMotion.start(engine().time().realtimeSinceStartup());
}

// A hit and a throw of the same fighter in one frame make a heavy hit, in either order.
void CameraScript::noteHeavy(engine::ObjectId fighter, bool hit) {
    std::uint64_t frame = engine().time().frameCount();
    if (frame != heavyFrame) {
        heavyFrame = frame;
        hitNow.clear();
        launchedNow.clear();
    }
    std::vector<engine::ObjectId>& mine = hit ? hitNow : launchedNow;
    const std::vector<engine::ObjectId>& other = hit ? launchedNow : hitNow;
    if (holds(other, fighter)) {
        shake();
        // The pair is used up, so a further hit on this fighter in the same frame needs another
        // launch to shake again.
        std::erase(launchedNow, fighter);
        std::erase(hitNow, fighter);
        return;
    }
    mine.push_back(fighter);
}

// Every target weighs the same, the player included; a target that is gone starts a glide.
// Without a player point the enemies alone count; with no target at all the camera stays.
void CameraScript::aimAtTargets() {
    // Despite their names, these two hold running sums. Points at x 0, 4 and 8 give 12, and
    // dividing by 3 puts the target at 4.
    xMax = 0.0f;
    yMax = 0.0f;
    countIndex = 0;
    auto add = [this](const engine::GameObject& point) {
        engine::Vec3 p = point.transform().position();
        xMax += p.x;
        yMax += p.y;
        ++countIndex;
    };
    for (const auto& entry : enemiesTrans) {
        if (engine::GameObject* point = entry.get()) {
            add(*point);
        } else {
            enterGlide();
        }
    }
    if (engine::GameObject* follow = player.get()) add(*follow);
    // Returning here also keeps the division below from running with a count of zero.
    if (countIndex == 0) {
        target = engine::Vec3(transform().position().xy(), kCameraZ);
        return;
    }
    float n = static_cast<float>(countIndex);
    target = engine::Vec3(xMax / n, yMax / n, kCameraZ);
}

engine::Routine CameraScript::checkCatchUp() {
    for (;;) {
        // Waiting before the first look gives lateUpdate time to replace a contact value left from
        // before the glide. Rigid following can therefore begin up to half a second after the
        // camera has caught up.
        co_await engine::WaitForSecondsRealtime{kCatchUpCheckSeconds};
        if (contact) {
            styleA = false;
            co_return;
        }
    }
}

void CameraScript::addNewEnemies(int value, std::vector<engine::Ref<engine::GameObject>> transTemp) {
    enterGlide();
    startCoroutine(delayReplaceTargets(value, std::move(transTemp)));
}

// A count beyond the list given keeps what there is.
engine::Routine CameraScript::delayReplaceTargets(int value, std::vector<engine::Ref<engine::GameObject>> transTemp) {
    co_await engine::WaitForEndOfFrame{};
    // Negative counts become 0 before the cast; -1 would otherwise turn into a huge size and
    // select the whole list.
    std::size_t count = std::min(transTemp.size(), static_cast<std::size_t>(std::max(value, 0)));
    enemiesTrans.assign(transTemp.begin(), transTemp.begin() + static_cast<std::ptrdiff_t>(count));
}

void CameraScript::_RemoveTarger(engine::ObjectId id) {
    for (auto& entry : enemiesTrans) {
        // The slot is emptied rather than erased, because an empty entry is what makes
        // aimAtTargets start a glide. The player's point is not in this list and stays a target.
        if (entry && entry->instanceId() == id) entry.reset();
    }
}
