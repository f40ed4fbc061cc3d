/*
 * Parses screenshot requests given as text and hands out the paths that fall due at a frame.
 * Parsing writes to the error string only when it fails.
 */
#include "engine/render/ScreenshotSchedule.h"

#include <charconv>

namespace engine {

std::optional<ScreenshotRequest> parseScreenshotRequest(std::string_view text, std::string& error) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) {
        error = "screenshot '" + std::string(text) + "' needs the form FRAME:FILE";
        return std::nullopt;
    }
    std::string_view number = text.substr(0, colon);
    ScreenshotRequest out;
    auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), out.frame);
    // Rejects "12x" because parsing stops before the colon, and a number too big for 64 bits
    // through the error code.
    if (number.empty() || ec != std::errc() || end != number.data() + number.size() || out.frame == 0) {
        error = "screenshot '" + std::string(text) + "': FRAME must be a whole number from 1";
        return std::nullopt;
    }
    out.path = std::string(text.substr(colon + 1));
    if (out.path.empty()) {
        error = "screenshot '" + std::string(text) + "': FILE is missing";
        return std::nullopt;
    }
    return out;
}

// Matches the exact frame number, so a request for a frame already passed stays pending.
std::vector<std::string> ScreenshotSchedule::takeDue(std::uint64_t frame) {
    std::vector<std::string> due;
    std::erase_if(pending_, [&](ScreenshotRequest& r) {
        if (r.frame != frame) return false;
        due.push_back(std::move(r.path));
        return true;
    });
    return due;
}

}  // namespace engine
