/*
 * Runs one floating text: awake records how title and shadow rest, SetText writes the words and
 * restarts the motion and the hide timer, and the timer deactivates the object. lateUpdate derives
 * the shadow from the title, while boxAfter predicts the space both cover so that texts can be
 * kept apart. Both depend on the values recorded in awake.
 */
#include "presentation/TitleSkillEffect.h"

#include "engine/core/GameObject.h"
#include "engine/render/FloatingText.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/TextMeasure.h"

void TitleSkillEffect::awake() {
    engine::TextRenderer* title = txtTitle.get();
    if (!title) return;
    restPosition = title->transform().localPosition();
    titleHeight = title->height();
    titleAlpha = title->color().a;
    if (engine::TextRenderer* shadow = txtShadow.get()) {
        shadowOffset = shadow->transform().localPosition() - restPosition;
        shadowAlpha = shadow->color().a;
    }
}

// The shadow copies where the motion has put the title, its size and its fading.
void TitleSkillEffect::lateUpdate() {
    engine::TextRenderer* title = txtTitle.get();
    engine::TextRenderer* shadow = txtShadow.get();
    if (!title || !shadow) return;
    shadow->setEnabled(title->enabled());
    shadow->transform().setLocalPosition(title->transform().localPosition() + shadowOffset);
    shadow->setHeight(title->height());
    engine::Color c = shadow->color();
    // Scales the shadow's alpha by the share the title has left: a title faded from 0.8 to 0.4
    // turns a shadow alpha of 0.5 into 0.25. The test avoids dividing by zero.
    c.a = titleAlpha > 0.0f ? shadowAlpha * title->color().a / titleAlpha : 0.0f;
    shadow->setColor(c);
}

void TitleSkillEffect::SetText(const std::string& text) {
    engine::TextRenderer* title = txtTitle.get();
    if (!title) return;
    title->setText(text);
    if (engine::TextRenderer* shadow = txtShadow.get()) shadow->setText(text);
    rewind();
    if (engine::FloatingText* motion = anim.get()) motion->play();
    // A timer left from an earlier text would otherwise hide this one too early.
    stopCoroutine(hiding);
    hiding = startCoroutine(hideLater());
}

engine::Routine TitleSkillEffect::hideLater() {
    co_await engine::WaitForSeconds{kShowSeconds};
    // Rewinding before hiding matters because the pool measures the next text's box before SetText
    // rewinds again.
    rewind();
    gameObject().setActive(false);
}

// Puts the moving text back at its place and size.
void TitleSkillEffect::rewind() {
    engine::TextRenderer* title = txtTitle.get();
    // A title on this very object has its place set by the pool, and resetting it would undo that.
    if (!title || &title->gameObject() == &gameObject()) return;
    title->transform().setLocalPosition(restPosition);
    title->transform().setLocalScale({1.0f, 1.0f});
}

bool TitleSkillEffect::floating() const {
    const engine::FloatingText* motion = anim.get();
    return motion && motion->visible() && gameObject().activeInHierarchy();
}

// floating() is true only when a motion is set, so anim can be dereferenced here.
float TitleSkillEffect::secondsLeft() const { return floating() ? anim->secondsLeft() : 0.0f; }

namespace {
// The font is not known here; the estimate from the characters, with room to spare, keeps the
// boxes at least as wide as the drawn text.
constexpr float kWidthSlack = 1.2f;
}  // namespace

presentation::TextBox TitleSkillEffect::boxAfter(float seconds, std::string_view text) const {
    const engine::TextRenderer* title = txtTitle.get();
    if (!title) return {};
    const engine::FloatingText* motion = anim.get();
    engine::Vec3 at = title->transform().position();
    if (motion) at.y += motion->riseAfter(seconds);
    float height = titleHeight * engine::FloatingText::kPopScale;
    // An estimated width of 2.0 gives a half width of 1.2, so the box is 2.4 wide.
    float half = engine::TextMeasure::estimate(text, height) * kWidthSlack * 0.5f;
    presentation::TextBox box{at.x - half, at.x + half, at.y - height * 0.5f, at.y + height * 0.5f};
    if (!txtShadow) return box;
    return box.joined(box.raised(shadowOffset.y).shifted(shadowOffset.x));
}

presentation::TextBox TitleSkillEffect::boxAfter(float seconds) const {
    const engine::TextRenderer* title = txtTitle.get();
    return title ? boxAfter(seconds, title->text()) : presentation::TextBox{};
}
