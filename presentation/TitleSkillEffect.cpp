#include "presentation/TitleSkillEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"

void TitleSkillEffect::awake() {
    if (engine::TextRenderer* title = txtTitle.get()) restPosition = title->transform().localPosition();
    if (engine::TextRenderer* shadow = txtShadow.get()) shadowRestPosition = shadow->transform().localPosition();
}

void TitleSkillEffect::SetText(const std::string& text) {
    engine::TextRenderer* title = txtTitle.get();
    if (!title) return;
    title->setText(text);
    if (engine::TextRenderer* shadow = txtShadow.get()) shadow->setText(text);
    rewind();
    if (engine::FloatingText* motion = anim.get()) motion->play();
    if (engine::FloatingText* motion = animShadow.get()) motion->play();
    stopCoroutine(hiding);
    hiding = startCoroutine(hideLater());
}

engine::Routine TitleSkillEffect::hideLater() {
    co_await engine::WaitForSeconds{kShowSeconds};
    rewind();
    gameObject().setActive(false);
}

// Puts the moving texts back at their places and size.
void TitleSkillEffect::rewind() {
    rewindOne(txtTitle.get(), restPosition);
    rewindOne(txtShadow.get(), shadowRestPosition);
}

void TitleSkillEffect::rewindOne(engine::TextRenderer* text, engine::Vec3 rest) const {
    if (!text || &text->gameObject() == &gameObject()) return;
    text->transform().setLocalPosition(rest);
    text->transform().setLocalScale({1.0f, 1.0f});
}
