#include "presentation/CountdownReadyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/SceneRefs.h"

// A show effect the scene put on the label is taken as it is; without one the label gets
// the pop.
void CountdownReadyEffect::awake() {
    engine::Text* label = txtNumber.get();
    if (anim || !label) return;
    anim = label->getComponent<engine::UiEffect>();
    if (anim) return;
    auto* pop = label->gameObject().addComponent<engine::UiEffect>();
    pop->fade = false;
    pop->fromScale = kPopFrom;
    pop->showSeconds = kPopSeconds;
    anim = pop;
}

void CountdownReadyEffect::start() { setShown(txtNumber, false); }

// Showing the pop again starts it from its beginning.
void CountdownReadyEffect::setText(const std::string& text, bool highlight) {
    engine::Text* label = txtNumber.get();
    if (!label) return;
    label->setText(text);
    label->color = (highlight ? kHighlight : colorNormal).toColor();
    gameObject().setActive(true);
    label->gameObject().setActive(true);
    if (engine::UiEffect* pop = anim.get()) pop->show();
}
