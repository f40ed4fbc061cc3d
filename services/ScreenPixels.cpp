/*
 * Asks the input system anew on each call, so the answer follows its current output size.
 */
#include "services/ScreenPixels.h"

#include "engine/core/Engine.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"

engine::Vec2 screenPixels(engine::Engine& engine) {
    if (engine::InputSystem* input = engine.service<engine::InputSystem>()) return input->outputSize();
    return engine::Canvas::kReferenceResolution;
}
