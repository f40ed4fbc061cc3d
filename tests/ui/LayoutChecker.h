#pragma once
// Checks what the canvases of an engine show against the house style, at one output size:
// every text at least 24 reference units tall as drawn (after shrink-to-fit) and not clipped
// by its box, every target at least 120 units square and 24 clear of the next one, nothing
// visible inside the 4 % safe margin, and no two visible widgets overlapping unless one of
// them is marked to stack (RectTransform::stacks). Reference units are those of the
// 1920 x 1080 canvas at 100 % interface scale, so a bigger interface scale only helps sizes.
//
// Each problem is one line naming the widget by its path from the canvas and the rule, for
// example "MainMenu/GUIOptions/Card/btnBack: target 96 x 96 units, below 120".
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class Engine;
}

namespace testing_support {

struct LayoutRules {
    float minTextUnits = 24.0f;
    float minTargetUnits = 120.0f;
    float minTargetGapUnits = 24.0f;
    float safeMarginShare = 0.04f;  // of the output's shorter side
};

std::vector<std::string> layoutProblems(engine::Engine& engine, engine::Vec2 output, const LayoutRules& rules = {});

}  // namespace testing_support
