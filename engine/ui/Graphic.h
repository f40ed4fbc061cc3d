#pragma once
// Something a canvas draws in a UI object's rectangle (an image, a text). The canvas calls
// paint once per drawn frame with where the object lands and the draw order to use.
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic : public Component {
public:
    Graphic() { ignoreContacts(); }
    // When set, the graphic takes the pointer like a panel does (blocks what is under it).
    bool raycastTarget = false;

    virtual void paint(DrawList& list, const UiFrame& frame, int sortingOrder) const = 0;

protected:
    // `color` with the frame's opacity and shade applied.
    static Color shaded(Color color, const UiFrame& frame) {
        return {color.r * frame.shade, color.g * frame.shade, color.b * frame.shade, color.a * frame.alpha};
    }
};

}  // namespace engine
