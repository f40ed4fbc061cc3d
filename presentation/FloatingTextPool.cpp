/*
 * Creates a fixed set of hidden copies at start and reuses them: show takes the first inactive
 * one, places it, activates it and sets its text. The two managers differ in the text they pass.
 */
#include "presentation/FloatingTextPool.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "presentation/TitleSkillEffect.h"
#include "settings/Localization1.h"

void FloatingTextPool::start() {
    int count = maxNum > 0 ? maxNum : 0;
    Gos.assign(static_cast<std::size_t>(count), {});
    for (int i = 0; i < count; ++i) {
        engine::GameObject* copy = engine().instantiate(pref);
        // A failed copy leaves its slot empty, and show skips such slots.
        if (!copy) continue;
        copy->setName(pref.name + std::to_string(i));
        copy->setParent(&gameObject());
        copy->setActive(false);
        Gos[static_cast<std::size_t>(i)] = copy;
    }
}

void FloatingTextPool::show(engine::Vec3 pos, const std::string& text) {
    for (std::size_t i = 0; i < Gos.size(); ++i) {
        engine::GameObject* copy = Gos[i].get();
        // An active copy is still in use; when none is free, the text is dropped.
        if (!copy || copy->activeSelf()) continue;
        // The offset follows the slot number, so texts shown together do not overlap at one point:
        // slot 0 sits at pos, slot 2 two steps lower.
        copy->transform().setPosition({pos.x, pos.y - kStackStep * static_cast<float>(i), pos.z});
        copy->setActive(true);
        if (TitleSkillEffect* title = copy->getComponent<TitleSkillEffect>()) title->SetText(text);
        return;
    }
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
