/*
 * Settles the output folder once at the start and then takes timed screenshots into it. A failed
 * start logs its reason and leaves the folder path empty, which update takes as the sign to save
 * nothing.
 */
#include "settings/Cmh.h"

#include <cstdio>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/render/Renderer.h"

namespace {

// `name` as a folder inside `base`, or empty when it would lie elsewhere.
std::filesystem::path inside(const std::filesystem::path& base, const std::string& name) {
    // Normalizing first brings a hidden climb to the front: "a/../../b" becomes "../b", which the
    // check on the first part refuses.
    std::filesystem::path relative = std::filesystem::path(name).lexically_normal();
    // On Windows "C:shots" is not absolute, yet joining it could discard the base, hence the root
    // name test.
    if (name.empty() || relative.is_absolute() || relative.has_root_name()) return {};
    auto first = relative.begin();
    if (first == relative.end() || *first == ".." || relative == ".") return {};
    return base / relative;
}

}  // namespace

std::string Cmh::shotName(std::uint64_t frame) {
    char name[32];
    // Frame 42 gives "0042 shot.png". The longest 64-bit count has 20 digits, so 30 characters
    // with the terminator fit in 32.
    std::snprintf(name, sizeof name, "%04llu shot.png", static_cast<unsigned long long>(frame));
    return name;
}

void Cmh::start() {
    std::filesystem::path data = engine::PlayerPrefs::Store().filePath().parent_path();
    if (data.empty()) {
        engine::Log::error("Cmh: there is no data folder to save screenshots in; nothing will be recorded.");
        return;
    }
    std::filesystem::path out = inside(data, folder);
    if (out.empty()) {
        engine::Log::error("Cmh: the screenshot folder '" + folder + "' is not a folder inside the data folder '" +
                           data.string() + "'; nothing will be recorded.");
        return;
    }
    std::error_code error;
    std::filesystem::create_directories(out, error);
    if (error) {
        engine::Log::error("Cmh: cannot make the screenshot folder '" + out.string() + "': " + error.message() +
                           "; nothing will be recorded.");
        return;
    }
    outputFolder_ = out;
}

void Cmh::update() {
    if (!snap) return;
    timecheck += engine().time().deltaTime();
    if (timecheck < kShotEvery) return;
    // Any excess over the interval is dropped, so a long frame yields one shot, not several.
    timecheck = 0.0f;
    auto* renderer = engine().service<engine::Renderer>();
    if (outputFolder_.empty() || !renderer) return;
    renderer->requestScreenshot((outputFolder_ / shotName(engine().time().frameCount())).string());
}
