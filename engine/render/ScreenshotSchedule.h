#pragma once
// Screenshots asked for by frame: "--screenshot FRAME:FILE" saves the frame whose engine
// frame count is FRAME (the first frame is 1) to FILE as PNG.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ScreenshotRequest {
    std::uint64_t frame = 0;
    std::string path;
    bool operator==(const ScreenshotRequest&) const = default;
};

// Reads "FRAME:FILE"; the file may itself contain ':'. Null with `error` naming the fault.
std::optional<ScreenshotRequest> parseScreenshotRequest(std::string_view text, std::string& error);

class ScreenshotSchedule {
public:
    void add(ScreenshotRequest request) { pending_.push_back(std::move(request)); }
    // Removes and returns the paths due at `frame`, in the order they were added.
    std::vector<std::string> takeDue(std::uint64_t frame);
    const std::vector<ScreenshotRequest>& pending() const { return pending_; }

private:
    std::vector<ScreenshotRequest> pending_;
};

}  // namespace engine
