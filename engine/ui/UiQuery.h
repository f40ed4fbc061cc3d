#pragma once
// What the UI shows, for reports: the names of the visible panels and the visible text
// labels with what they say, in creation order.
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Engine;

std::vector<std::string> visiblePanels(Engine& engine);
// Object name and shown text of every visible, non-empty Text.
std::vector<std::pair<std::string, std::string>> visibleTexts(Engine& engine);

}  // namespace engine
