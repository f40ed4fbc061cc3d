#include "presentation/CountdownReadyEffect.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "frame/SceneRefs.h"

void CountdownReadyEffect::start() { setShown(txtNumber, false); }

void CountdownReadyEffect::setText(const std::string& text, bool highlight) {
    engine::Text* label = txtNumber.get();
    if (!label) return;
    label->setText(text);
    label->color = (highlight ? kHighlight : colorNormal).toColor();
    label->gameObject().setActive(true);
    gameObject().setActive(true);
}
