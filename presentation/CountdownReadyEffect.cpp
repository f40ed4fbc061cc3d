#include "presentation/CountdownReadyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiEffect.h"
#include "frame/SceneRefs.h"

void CountdownReadyEffect::start() { setShown(txtNumber, false); }

void CountdownReadyEffect::setText(const std::string& text, bool highlight) {
    engine::Text* label = txtNumber.get();
    if (!label) return;
    label->setText(text);
    label->color = (highlight ? kHighlight : colorNormal).toColor();
    gameObject().setActive(true);
    // Each step pops again from the start when the label carries a show effect.
    if (auto* pop = label->getComponent<engine::UiEffect>()) {
        pop->show();
    } else {
        label->gameObject().setActive(true);
    }
}
