/*
 * Fills a pool with hidden copies, then shows a text by taking the first inactive copy, placing
 * it, lifting it clear of the texts still floating and only then activating it. The lift search
 * goes through the list of pools gathered in start, so a pool created later is not considered. The
 * two managers at the end reuse this start and show, and differ in the text they pass on.
 */
#include "presentation/FloatingTextPool.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "presentation/TextBox.h"
#include "presentation/TitleSkillEffect.h"
#include "settings/Localization1.h"

using presentation::TextBox;

void FloatingTextPool::start() {
    int count = maxNum > 0 ? maxNum : 0;
    Gos.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine().instantiate(pref);
        // A failed copy leaves its slot empty; show skips it, and the other copies keep their
        // index and name.
        if (!copy) continue;
        copy->setName(pref.name + std::to_string(i));
        copy->setParent(&gameObject());
        copy->setActive(false);
        Gos[static_cast<std::size_t>(i)] = copy;
    }
    // The scene's pools are built together, so they are all here by now.
    neighbours.clear();
    for (FloatingTextPool* pool : engine().findObjectsOfType<FloatingTextPool>(true)) neighbours.emplace_back(pool);
}

void FloatingTextPool::show(engine::Vec3 pos, const std::string& text) {
    for (std::size_t i = 0; i < Gos.size(); ++i) {
        engine::GameObject* copy = Gos[i].get();
        if (!copy || copy->activeSelf()) continue;
        engine::Vec3 at{pos.x, pos.y - kStackStep * static_cast<float>(i), pos.z};
        copy->transform().setPosition(at);
        TitleSkillEffect* title = copy->getComponent<TitleSkillEffect>();
        // The text's box is measured from its world position, so the copy must already stand at
        // its slot here. The new words are passed along because the title still holds its old ones
        // until SetText.
        if (title) {
            at.y += liftClear(*title, text);
            copy->transform().setPosition(at);
        }
        copy->setActive(true);
        if (title) title->SetText(text);
        return;
    }
}

namespace {
// Clear of each other through the rest of `live`'s rise: on the same side at its start and
// at its end, or never side by side.
bool clearOf(const TextBox& freshNow, const TextBox& freshEnd, const TextBox& liveNow, const TextBox& liveEnd) {
    if (!freshNow.sideBySide(liveNow)) return true;
    bool above = freshNow.bottom >= liveNow.top && freshEnd.bottom >= liveEnd.top;
    bool below = freshNow.top <= liveNow.bottom && freshEnd.top <= liveEnd.bottom;
    return above || below;
}
}  // namespace

float FloatingTextPool::liftClear(const TitleSkillEffect& fresh, std::string_view text) const {
    const TextBox start = fresh.boxAfter(0.0f, text);
    std::size_t texts = 0;
    for (const auto& pool : neighbours) texts += pool ? pool->Gos.size() : 0;
    float lift = 0.0f;
    // Each raise puts the text above one more rising text, for good: it ends within a pass
    // per text.
    for (std::size_t pass = 0; pass <= texts; ++pass) {
        // A raise can bring the text against one it had already passed, so the search repeats
        // until a pass finds no conflict.
        bool raised = false;
        for (const auto& pool : neighbours) {
            if (!pool) continue;
            for (const auto& copy : pool->Gos) {
                const engine::GameObject* object = copy.get();
                const TitleSkillEffect* live = object ? object->getComponent<TitleSkillEffect>() : nullptr;
                if (!live || live == &fresh || !live->floating()) continue;
                float left = live->secondsLeft();
                if (clearOf(start.raised(lift), fresh.boxAfter(left, text).raised(lift), live->boxAfter(0.0f),
                            live->boxAfter(left))) {
                    continue;
                }
                // With a live top of 2.0 and a start bottom of 1.7 the lift becomes 0.35; the max
                // keeps an earlier, larger lift.
                lift = std::max(lift, live->boxAfter(0.0f).top + kStackGap - start.bottom);
                raised = true;
            }
        }
        if (!raised) break;
    }
    return lift;
}

void SkillTextManager::start() {
    Instance = this;
    FloatingTextPool::start();
}

void SkillTextManager::playEffect(engine::Vec3 pos, [[maybe_unused]] const std::string& txt) {
    show(pos, Localization1::Get(gameObject(), kDamageKey));
}

void TextCoinManager::start() {
    Instance = this;
    FloatingTextPool::start();
}

void TextCoinManager::playEffect(engine::Vec3 pos, const std::string& txt) { show(pos, txt); }
