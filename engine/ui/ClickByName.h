#pragma once
// Clicks a widget found by its object name, as a player would, for tests and the headless
// runner. The result says why nothing happened when nothing did.
#include <string_view>

namespace engine {

class Engine;

enum class ClickResult {
    Clicked,
    NotFound,      // no object of that name
    Hidden,        // the object is not active in the hierarchy
    NotClickable,  // no widget on it, disabled, or covered by something above it
};

ClickResult clickByName(Engine& engine, std::string_view name);
// "clicked", "not found", "hidden", "not clickable".
const char* clickResultName(ClickResult result);

}  // namespace engine
