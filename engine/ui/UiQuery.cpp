/*
 * Reports what the UI shows by scanning the engine's panels and texts and keeping the enabled ones
 * whose canvas is enabled too.
 */
#include "engine/ui/UiQuery.h"

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

bool underCanvas(const GameObject& object) {
    const Canvas* canvas = object.getComponentInParent<Canvas>();
    // An object with no canvas above it counts as not shown, just like one under a disabled
    // canvas.
    return canvas && canvas->enabled();
}

}  // namespace

std::vector<std::string> visiblePanels(Engine& engine) {
    std::vector<std::string> out;
    for (Panel* panel : engine.findObjectsOfType<Panel>()) {
        if (panel->enabled() && underCanvas(panel->gameObject())) out.push_back(panel->gameObject().name());
    }
    return out;
}

std::vector<std::pair<std::string, std::string>> visibleTexts(Engine& engine) {
    std::vector<std::pair<std::string, std::string>> out;
    for (Text* text : engine.findObjectsOfType<Text>()) {
        // The test looks at components alone: alpha, clipping and position play no part.
        if (text->enabled() && !text->text().empty() && underCanvas(text->gameObject())) {
            out.emplace_back(text->gameObject().name(), text->text());
        }
    }
    return out;
}

}  // namespace engine
