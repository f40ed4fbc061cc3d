#pragma once
// What the device tells the game about its life: it went to the background, came back to the
// foreground, or is short of memory. Input scripts name them "background", "foreground" and
// "lowMemory"; a window hears them from SDL, and on a desktop from its focus.
#include <optional>
#include <string_view>

enum class AppEvent { Background, Foreground, LowMemory };

// The event of that script name, or nothing.
std::optional<AppEvent> appEventNamed(std::string_view name);
const char* appEventName(AppEvent event);
