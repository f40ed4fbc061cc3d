/*
 * Prepares enemies for later spawning: variant names become fighter templates and hip positions
 * become marker objects. Nothing is spawned here; the caller keeps both lists.
 */
#include "content/PooledEnemies.h"

#include "content/ArenaScenes.h"
#include "content/EnemyVariants.h"
#include "content/FighterTemplate.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

std::vector<engine::Template> pooledEnemyTemplates(const std::vector<std::string>& variants, int firstSlot,
                                                   bool endless) {
    std::vector<engine::Template> templates;
    for (const std::string& name : variants) {
        const EnemyVariant* variant = enemyVariant(name);
        if (!variant) continue;
        // The slot counts the templates made so far, not the names read, so a skipped name leaves
        // no gap. With firstSlot 2 and three names of which the second is unknown, the others get
        // slots 2 and 3, and result indices no longer match the name list.
        FighterSettings settings = inEnemySlot(enemyFighter(*variant), firstSlot + static_cast<int>(templates.size()));
        settings.endlessMode = endless;
        templates.push_back(fighterTemplate(settings));
    }
    return templates;
}

std::vector<engine::Ref<engine::GameObject>> spawnPoints(engine::GameObject& parent, const std::string& name,
                                                         const std::vector<engine::Vec2>& hips) {
    std::vector<engine::Ref<engine::GameObject>> points;
    for (std::size_t i = 0; i < hips.size(); ++i) {
        engine::GameObject* point = parent.engine().createObject(name + std::to_string(i + 1), &parent);
        // Callers think in hip positions, but a fighter is placed by its root, hence the
        // conversion.
        point->transform().setPosition(engine::Vec3(fighterRootPosition(hips[i])));
        points.emplace_back(point);
    }
    return points;
}
