#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {

float Text::fittedSize(float boxWidth) const {
    if (!shrinkToFit || text_.empty()) return size;
    UiSystem* ui = gameObject().engine().service<UiSystem>();
    TextMeasure fallback;
    TextMeasure& measure = ui ? ui->textMeasure() : fallback;
    float room = std::max(boxWidth - 2.0f * padding, 0.0f);
    float wide = measure.width(text_, size);
    if (wide <= room || wide <= 0.0f) return size;
    return std::max(size * room / wide, minSize);
}

void Text::paint(DrawList& list, const UiFrame& frame, int sortingOrder) const {
    if (text_.empty()) return;
    Rect box = frame.local;
    TextItem item;
    item.text = text_;
    item.space = DrawSpace::Screen;
    item.height = fittedSize(box.size().x) * frame.scale;
    item.color = shaded(color, frame);
    item.align = alignment;
    item.sortingOrder = sortingOrder;
    item.clip = frame.clip;
    float y = box.center().y;
    float x = alignment == TextAlign::Left    ? box.min.x + padding
              : alignment == TextAlign::Right ? box.max.x - padding
                                              : box.center().x;
    item.position = frame.toPixels({x, y});
    list.add(std::move(item));
}

}  // namespace engine
