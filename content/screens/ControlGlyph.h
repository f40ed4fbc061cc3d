#pragma once
// A drawn control for the legends of the tutorial, the pause panel and the controls page: a
// key cap showing the key bound to a player's action, a pad button in its printed colour, the
// D-pad with the bound direction lit, or the pad's left stick. What a bound glyph shows is read
// from the input system's bindings every frame, so a new binding shows at once; its name goes
// on the text of the child "Label" (arrows and D-pad directions are drawn instead).
#include "engine/core/Object.h"
#include "engine/input/ControlBindings.h"
#include "engine/ui/Graphic.h"

namespace engine {
class Text;
}

class ControlGlyph : public engine::Graphic {
public:
    enum class Kind { Bound, Stick };
    Kind kind = Kind::Bound;
    engine::BindingSlot slot;
    engine::Ref<engine::Text> label;

    void update() override;
    void paint(engine::DrawList& list, const engine::UiFrame& frame, int sortingOrder) const override;

    // What a bound slot holds as the glyph draws it: the name on the label (empty when the
    // glyph draws it), and the shape.
    enum class Face { Empty, Cap, Arrow, Round, Pill, DPad };
    struct Look {
        Face face = Face::Empty;
        std::string name;
        float degrees = 0.0f;  // an arrow's or a D-pad arm's direction, 0 right, 90 up
        engine::Color color;   // a round button's printed colour
    };
    static Look lookOf(const engine::ControlBindings& bindings, const engine::BindingSlot& slot);

private:
    Look look_;
};
