// libFuzzer entry for the headless runner's input file: any bytes must give either events that
// hold only checked values or one short error line naming the source, never a crash.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/InputScript.h"

namespace {
void require(bool condition) {
    if (!condition) std::abort();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const engine::OutputSize screen{1280, 720};
    InputScript script;
    std::string error;
    if (!script.parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", screen, error)) {
        require(error.rfind("fuzz.json: ", 0) == 0 && error.find('\n') == std::string::npos);
        require(error.size() <= 512);
        return 0;
    }
    for (const InputEvent& e : script.events()) {
        require(e.frame >= 1 && e.frame <= static_cast<std::uint64_t>(InputEvent::kMaxFrame));
        require(std::isfinite(e.value) && e.value >= -1.0f && e.value <= 1.0f);
        require(std::isfinite(e.x) && e.x >= 0.0f && e.x < static_cast<float>(screen.width));
        require(std::isfinite(e.y) && e.y >= 0.0f && e.y < static_cast<float>(screen.height));
        require(e.id == InputEvent::kMouse || (e.id >= 0 && e.id <= InputEvent::kMaxFinger));
    }
    return 0;
}
