/*
 * Copies the component's text settings into a world-space draw item, anchored at the x and y of
 * its object's position.
 */
#include "engine/render/TextRenderer.h"

#include "engine/core/Transform.h"

namespace engine {

TextItem TextRenderer::item() const {
    TextItem out;
    out.text = text_;
    out.space = DrawSpace::World;
    out.position = transform().position().xy();
    out.height = height_;
    out.color = color_;
    out.align = align_;
    out.weight = weight_;
    out.sortingOrder = sortingOrder_;
    return out;
}

}  // namespace engine
