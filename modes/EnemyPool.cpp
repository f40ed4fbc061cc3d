/*
 * Builds hidden enemies ahead of the fight and later places them one at a time. build() returns
 * slots that the caller keeps and indexes; farthest() picks a position, and bringIn() moves a
 * slot's enemy there and shows it. A slot refers to the enemy's centre, and bringIn() takes that
 * object's parent as the root, so the centre must sit directly under the template's root.
 */
#include "modes/EnemyPool.h"

#include <string>

#include "combat/PickUpWeapon.h"
#include "combat/SwapColorOnHit.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "fighters/EnemyMovement.h"
#include "frame/Vocabulary.h"
#include "presentation/CameraScript.h"

namespace enemy_pool {

int drawIndex(engine::Engine& engine, int max) { return engine.random().range(0, max); }

Slots build(engine::Engine& engine, const std::vector<engine::Template>& templates, int size, bool restartParts) {
    Slots slots;
    if (size < 1) return slots;
    if (templates.empty()) {
        engine::Log::warning("An enemy pool of " + std::to_string(size) +
                             " has no enemy templates to draw from; no enemy will be brought in.");
        return slots;
    }
    slots.reserve(static_cast<std::size_t>(size));
    for (int i = 0; i < size; ++i) {
        int drawnIndex = drawIndex(engine, static_cast<int>(templates.size()));
        const engine::Template& drawn = templates[static_cast<std::size_t>(drawnIndex)];
        engine::GameObject* root = engine.instantiate(drawn);
        engine::GameObject* centre = root ? root->findChild(names::CenterPoint) : nullptr;
        // Added before the check, so a failed template still takes up its slot and the pool keeps
        // the requested size; bringIn() returns false for such a slot.
        slots.emplace_back(centre);
        if (!centre) {
            engine::Log::warning("The enemy template \"" + drawn.name + "\" has no \"" +
                                 std::string(names::CenterPoint) + "\"; its pool slot stays empty.");
            // An enemy without a centre could not be reached through its slot and would stay
            // visible in the scene.
            if (root) engine.destroy(root);
            continue;
        }
        if (auto* steering = centre->getComponentInParent<EnemyMovement>(true)) steering->start();
        // The weapon holders make their markers now, not when the enemy enters.
        for (PickUpWeapon* hand : root->getComponentsInChildren<PickUpWeapon>(true)) hand->start();
        if (restartParts) {
            for (SwapColorOnHit* part : root->getComponentsInChildren<SwapColorOnHit>(true)) {
                part->offCalls();
                part->start();
            }
        }
        // Hidden last, after the start-up calls above have run.
        root->setActive(false);
    }
    return slots;
}

engine::Vec3 farthest(const std::vector<engine::Ref<engine::GameObject>>& points, engine::Vec3 from, int& indexMax) {
    indexMax = -1;
    // Below any real distance, so the first existing point is taken even when it lies exactly at
    // `from`.
    float best = -1.0f;
    // The fallback flips x and y and keeps z: (3, 2, 0) gives (-3, -2, 0).
    engine::Vec3 chosen{-from.x, -from.y, from.z};
    for (std::size_t i = 0; i < points.size(); ++i) {
        const engine::GameObject* point = points[i].get();
        if (!point) continue;
        engine::Vec3 at = point->transform().position();
        float distance = engine::Vec3::distance(at, from);
        // Distances of 4, 9 and 9 choose index 1, as an equal distance does not replace the
        // earlier point.
        if (distance <= best) continue;
        best = distance;
        chosen = at;
        indexMax = static_cast<int>(i);
    }
    return chosen;
}

bool bringIn(const engine::Ref<engine::GameObject>& centre, engine::Vec3 at, int value) {
    engine::GameObject* point = centre.get();
    engine::GameObject* root = point ? point->parent() : nullptr;
    if (!root) return false;
    // Moved while still hidden, so the enemy does not appear at its old place first.
    root->transform().setPosition(at);
    root->setActive(true);
    // The camera is optional: without one the enemy still enters and the result is true.
    if (CameraScript* camera = CameraScript::Instance.get()) camera->addNewEnemies(value, {centre});
    return true;
}

}  // namespace enemy_pool
