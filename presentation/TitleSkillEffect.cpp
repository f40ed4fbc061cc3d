#include "presentation/TitleSkillEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"

void TitleSkillEffect::awake() {
    if (engine::TextRenderer* title = txtTitle.get()) restPosition = title->transform().localPosition();
}

void TitleSkillEffect::SetText(const std::string& text) {
    engine::TextRenderer* title = txtTitle.get();
    if (!title) return;
    title->setText(text);
    rewind();
    if (engine::FloatingText* motion = anim.get()) motion->play();
    stopCoroutine(hiding);
    hiding = startCoroutine(hideLater());
}

engine::Routine TitleSkillEffect::hideLater() {
    co_await engine::WaitForSeconds{kShowSeconds};
    rewind();
    gameObject().setActive(false);
}

// Puts the moving text back at its item's place and size.
void TitleSkillEffect::rewind() {
    engine::TextRenderer* title = txtTitle.get();
    if (!title || &title->gameObject() == &gameObject()) return;
    title->transform().setLocalPosition(restPosition);
    title->transform().setLocalScale({1.0f, 1.0f});
}
