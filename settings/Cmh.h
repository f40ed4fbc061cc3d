#pragma once
// Records footage: while `snap` is set it saves a screenshot every 0.5 s of game time as
// "<frame count, four digits or more> shot.png" in `folder`. The folder lies inside the
// player's data folder (the store's folder); a name that is absolute or climbs out of the
// data folder is refused, and nothing is recorded then.
#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/core/Component.h"

class Cmh : public engine::Component {
public:
    static constexpr float kShotEvery = 0.5f;  // game seconds

    std::string folder = "ScreenshotFolder";
    bool snap = false;

    void start() override;
    void update() override;

    // Where the shots go; empty when the folder was refused or could not be made.
    const std::filesystem::path& outputFolder() const { return outputFolder_; }
    // The file name of a shot taken at this frame count.
    static std::string shotName(std::uint64_t frame);

private:
    float timecheck = 0.0f;
    std::filesystem::path outputFolder_;
};
