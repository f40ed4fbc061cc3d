/*
 * Measures one line of text, shrinks it to its box and adds it to a draw list. Painting and
 * fitting both rest on one cached cut of the line into measured runs, rebuilt when the text, size,
 * weight or digit mode differs from the last measurement. Widths are kept at the text's own size
 * and scaled afterwards, so a change of box width needs no new measurement.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/UiSystem.h"

namespace engine {
namespace {

// Compares ASCII codes, so no byte of a multi-byte UTF-8 character counts as a digit and such a
// character is never cut in two.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

float Text::measure(std::string_view piece) const {
    UiSystem* ui = gameObject().engine().service<UiSystem>();
    return ui ? ui->textMeasure().width(piece, size, weight) : TextMeasure::estimate(piece, size, weight);
}

const std::vector<Text::Run>& Text::runs() const {
    if (text_ == measuredText_ && size == measuredSize_ && tabularDigits == measuredTabular_ &&
        weight == measuredWeight_) {
        return runs_;
    }
    // The copy comes before the cutting because the runs are views into measuredText_; setText()
    // can then change text_ without leaving them dangling.
    measuredText_ = text_;
    measuredWeight_ = weight;
    measuredSize_ = size;
    measuredTabular_ = tabularDigits;
    runs_.clear();
    std::string_view all = measuredText_;
    if (!tabularDigits) {
        runs_.push_back({all, measure(all), false});
    } else {
        // The widest of the ten digits sets the cell, so each digit fits whatever the font's
        // proportions.
        float cell = 0.0f;
        for (char d = '0'; d <= '9'; ++d) cell = std::max(cell, measure(std::string_view(&d, 1)));
        std::size_t i = 0;
        // A digit ends its run at once while other characters gather: "1:05" becomes "1", ":",
        // "0", "5".
        while (i < all.size()) {
            std::size_t end = i + 1;
            if (!isDigit(all[i])) {
                while (end < all.size() && !isDigit(all[end])) ++end;
            }
            std::string_view piece = all.substr(i, end - i);
            bool digit = isDigit(all[i]);
            runs_.push_back({piece, digit ? cell : measure(piece), digit});
            i = end;
        }
    }
    measuredWidth_ = 0.0f;
    for (const Run& run : runs_) measuredWidth_ += run.width;
    return runs_;
}

float Text::naturalWidth() const {
    // Called for its side effect: it brings measuredWidth_ up to date.
    runs();
    return measuredWidth_;
}

float Text::fittedSize(float boxWidth) const {
    if (!shrinkToFit || text_.empty()) return size;
    float room = std::max(boxWidth - 2.0f * padding, 0.0f);
    float wide = naturalWidth();
    if (wide <= room || wide <= 0.0f) return size;
    // With size 32, a room of 100 and a natural width of 160 this gives 20; a width of 400 would
    // give 8, so the default minSize of 12 holds and the line overflows.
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
    item.weight = weight;
    item.sortingOrder = sortingOrder;
    item.clip = frame.clip;
    float y = box.center().y;
    float left = box.min.x + padding;
    float right = box.max.x - padding;
    // A line without digits is a single run and needs no cells, so it is drawn whole and aligned
    // by the renderer.
    if (!tabularDigits || (runs().size() == 1 && !runs()[0].digit)) {
        float x = alignment == TextAlign::Left ? left : alignment == TextAlign::Right ? right : box.center().x;
        item.position = frame.toPixels({x, y});
        list.add(item, text_);
        return;
    }
    // Piece by piece from the left edge of the whole line; each digit centred in its cell.
    float k = size > 0.0f ? height / size : 1.0f;
    // Run widths are for the unshrunk size; k brings them to the drawn height, here and at each
    // advance of x.
    float width = naturalWidth() * k;
    float x = alignment == TextAlign::Left ? left : alignment == TextAlign::Right ? right - width
                                                                                  : box.center().x - width * 0.5f;
    for (const Run& run : runs()) {
        TextItem piece = item;
        piece.align = run.digit ? TextAlign::Center : TextAlign::Left;
        piece.position = frame.toPixels({run.digit ? x + run.width * k * 0.5f : x, y});
        list.add(piece, run.text);
        x += run.width * k;
    }
}

}  // namespace engine
