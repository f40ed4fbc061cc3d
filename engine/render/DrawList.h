#pragma once
// What one frame draws: shapes and texts in world space (seen through the camera) or in
// screen space (pixels of the output, origin top left, y down). Backends draw the list
// back to front by sorting order.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class DrawSpace { World, Screen };
// Triangle: pointing along +x, its base the left edge of the box.
enum class ShapeKind { Box, RoundedBox, Capsule, Circle, Texture, Triangle };
enum class TextAlign { Left, Center, Right };
// Titles, buttons and numbers are bold; running text regular.
enum class FontWeight { Regular, Bold };

// A rectangle of the output (pixels, origin top left) outside which a screen item is not
// drawn: scrolled content stays inside its viewport.
struct ScreenClip {
    bool on = false;
    Vec2 min;
    Vec2 max;
    constexpr bool operator==(const ScreenClip&) const = default;
};

struct ShapeItem {
    ShapeKind kind = ShapeKind::Box;
    DrawSpace space = DrawSpace::World;
    Vec2 center;
    Vec2 size{1.0f, 1.0f};  // full width and height; a circle uses size.x as its diameter
    float rotation = 0.0f;  // degrees, anticlockwise in world space
    float cornerRadius = 0.0f;  // RoundedBox: in the same units as size
    Color color;
    int sortingOrder = 0;
    float z = 0.0f;  // ties in sorting order: larger z is further back
    std::string texture;  // Texture: a resource name
    ScreenClip clip;
};

struct TextItem {
    std::string text;  // UTF-8
    DrawSpace space = DrawSpace::Screen;
    Vec2 position;  // anchor point, see align; vertically centred
    float height = 24.0f;  // line height: pixels in screen space, units in world space
    Color color;
    TextAlign align = TextAlign::Center;
    FontWeight weight = FontWeight::Regular;
    int sortingOrder = 0;
    ScreenClip clip;
};

class DrawList {
public:
    // Keeps the texts' buffers for the next frame's texts, so a steady frame allocates none.
    void clear() {
        shapes_.clear();
        // Last first, so each text's buffer goes back to the same place in the next frame;
        // buffers the last frame did not take go.
        spareTexts_.clear();
        for (auto it = texts_.rbegin(); it != texts_.rend(); ++it) spareTexts_.push_back(std::move(it->text));
        texts_.clear();
    }
    void add(const ShapeItem& item) { shapes_.push_back(item); }
    void add(const TextItem& item) { texts_.push_back(item); }
    void add(TextItem&& item) { texts_.push_back(std::move(item)); }
    // The item with `text` for its text, written into a kept buffer.
    void add(const TextItem& style, std::string_view text) {
        std::string buffer;
        if (!spareTexts_.empty()) {
            buffer = std::move(spareTexts_.back());
            spareTexts_.pop_back();
        }
        buffer.assign(text);
        TextItem& item = texts_.emplace_back(style);
        item.text.swap(buffer);
    }
    const std::vector<ShapeItem>& shapes() const { return shapes_; }
    // Drops the world-space shapes and texts, keeping the screen's (a replay drawn under the HUD).
    void dropWorld() {
        std::erase_if(shapes_, [](const ShapeItem& s) { return s.space == DrawSpace::World; });
        std::erase_if(texts_, [](const TextItem& t) { return t.space == DrawSpace::World; });
    }
    const std::vector<TextItem>& texts() const { return texts_; }

    // Size of the output in pixels, for screen-space layout.
    int width = 1280;
    int height = 720;

private:
    std::vector<ShapeItem> shapes_;
    std::vector<TextItem> texts_;
    std::vector<std::string> spareTexts_;
};

}  // namespace engine
