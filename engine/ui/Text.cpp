#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

float Text::measure(std::string_view piece) const {
    UiSystem* ui = gameObject().engine().service<UiSystem>();
    return ui ? ui->textMeasure().width(piece, size) : TextMeasure::estimate(piece, size);
}

std::vector<Text::Run> Text::runs() const {
    float cell = 0.0f;
    for (char d = '0'; d <= '9'; ++d) cell = std::max(cell, measure(std::string_view(&d, 1)));
    std::vector<Run> out;
    std::string_view all = text_;
    std::size_t i = 0;
    while (i < all.size()) {
        if (isDigit(all[i])) {
            out.push_back({all.substr(i, 1), cell, true});
            ++i;
            continue;
        }
        std::size_t end = i;
        while (end < all.size() && !isDigit(all[end])) ++end;
        std::string_view piece = all.substr(i, end - i);
        out.push_back({piece, measure(piece), false});
        i = end;
    }
    return out;
}

float Text::naturalWidth() const {
    if (text_ == measuredText_ && size == measuredSize_ && tabularDigits == measuredTabular_) return measuredWidth_;
    float width = 0.0f;
    if (tabularDigits) {
        for (const Run& run : runs()) width += run.width;
    } else {
        width = measure(text_);
    }
    measuredText_ = text_;
    measuredSize_ = size;
    measuredTabular_ = tabularDigits;
    measuredWidth_ = width;
    return width;
}

float Text::fittedSize(float boxWidth) const {
    if (!shrinkToFit || text_.empty()) return size;
    float room = std::max(boxWidth - 2.0f * padding, 0.0f);
    float wide = naturalWidth();
    if (wide <= room || wide <= 0.0f) return size;
    return std::max(size * room / wide, minSize);
}

void Text::paint(DrawList& list, const UiFrame& frame, int sortingOrder) const {
    if (text_.empty()) return;
    Rect box = frame.local;
    float height = fittedSize(box.size().x);
    TextItem item;
    item.space = DrawSpace::Screen;
    item.height = height * frame.scale;
    item.color = shaded(color, frame);
    item.align = alignment;
    item.sortingOrder = sortingOrder;
    item.clip = frame.clip;
    float y = box.center().y;
    float left = box.min.x + padding;
    float right = box.max.x - padding;
    bool anyDigit = std::any_of(text_.begin(), text_.end(), isDigit);
    if (!tabularDigits || !anyDigit) {
        float x = alignment == TextAlign::Left ? left : alignment == TextAlign::Right ? right : box.center().x;
        item.text = text_;
        item.position = frame.toPixels({x, y});
        list.add(std::move(item));
        return;
    }
    // Piece by piece from the left edge of the whole line; each digit centred in its cell.
    float k = size > 0.0f ? height / size : 1.0f;
    float width = naturalWidth() * k;
    float x = alignment == TextAlign::Left ? left : alignment == TextAlign::Right ? right - width
                                                                                  : box.center().x - width * 0.5f;
    for (const Run& run : runs()) {
        TextItem piece = item;
        piece.text = std::string(run.text);
        piece.align = run.digit ? TextAlign::Center : TextAlign::Left;
        piece.position = frame.toPixels({run.digit ? x + run.width * k * 0.5f : x, y});
        list.add(std::move(piece));
        x += run.width * k;
    }
}

}  // namespace engine
