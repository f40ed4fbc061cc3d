/*
 * Turns app events into their script names and back; the lookup by name compares against the names
 * the switch gives, so no spelling is written twice.
 */
#include "app/AppEvent.h"

namespace {
// An event left out of this list cannot be found by name.
constexpr AppEvent kEvents[] = {AppEvent::Background, AppEvent::Foreground, AppEvent::LowMemory};
}  // namespace

std::optional<AppEvent> appEventNamed(std::string_view name) {
    for (AppEvent event : kEvents) {
        if (name == appEventName(event)) return event;
    }
    return std::nullopt;
}

const char* appEventName(AppEvent event) {
    switch (event) {
        case AppEvent::Background: return "background";
        case AppEvent::Foreground: return "foreground";
        case AppEvent::LowMemory: return "lowMemory";
    }
    return "";
}
