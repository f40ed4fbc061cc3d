#include "presentation/CameraScript.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "frame/BadLogic.h"
#include "frame/MatchEvents.h"
#include "frame/MatchKind.h"
#include "frame/Vocabulary.h"
#include "settings/OldTVScript.h"

void CameraScript::start() {
    if (!Instance) Instance = this;
    if (const MatchKind* match = MatchKind::of(engine())) modeBoxer = match->modeBoxer;
    // A fallen fighter's point leaves the targets (a boxer's lower trunk is no such point).
    MatchEvents::subscribe<match::FighterDied>(engine(), *this, Reaction::Camera,
                                               [this](const match::FighterDied& died) { _RemoveTarger(died.centre); });
    engine::GameObject* playerRoot = engine().findWithTag(tags::Player);
    player = playerRoot ? playerRoot->findChild(names::FollowPoint) : nullptr;
    enemiesTrans.clear();
    for (const auto& enemy : rosterEnemies) {
        engine::GameObject* root = enemy.get();
        enemiesTrans.emplace_back(root ? root->findChild(modeBoxer ? names::LowerTrunk : names::CenterPoint) : nullptr);
    }
    styleA = true;
    offOldTV = false;
}

void CameraScript::enterGlide() {
    if (styleA) return;
    styleA = true;
    blockStyleA = false;
}

void CameraScript::lateUpdate() {
    if (BadLogic::pause) return;
    aimAtTargets();
    engine::Transform& self = transform();
    engine::Vec3 at = self.position();
    if (styleA) {
        engine::Vec3 next = at + (target - at) * kGlideShare;
        self.setPosition(engine::Vec3(next.xy(), kCameraZ));
        if (!blockStyleA) {
            blockStyleA = true;
            startCoroutine(checkCatchUp());
            if (!offOldTV) {
                if (OldTVScript* tv = OldTV.get()) tv->PlayOldTV();
            }
        }
    } else {
        self.setPosition(target);
    }
    contact = engine::Vec2::distance(self.position().xy(), target.xy()) <= kContactDistance;
}

// Every target weighs the same, the player included; a target that is gone starts a glide.
// Without a player point the enemies alone count; with no target at all the camera stays.
void CameraScript::aimAtTargets() {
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
    if (countIndex == 0) {
        target = engine::Vec3(transform().position().xy(), kCameraZ);
        return;
    }
    float n = static_cast<float>(countIndex);
    target = engine::Vec3(xMax / n, yMax / n, kCameraZ);
}

engine::Routine CameraScript::checkCatchUp() {
    for (;;) {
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
    std::size_t count = std::min(transTemp.size(), static_cast<std::size_t>(std::max(value, 0)));
    enemiesTrans.assign(transTemp.begin(), transTemp.begin() + static_cast<std::ptrdiff_t>(count));
}

void CameraScript::_RemoveTarger(engine::ObjectId id) {
    for (auto& entry : enemiesTrans) {
        if (entry && entry->instanceId() == id) entry.reset();
    }
}
