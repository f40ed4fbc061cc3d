// libFuzzer entry for a replay file: any bytes must give either a replay whose every field is
// inside its limits or one short error line naming the file, never a crash; what is read must
// code back to a file that reads again.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/ReplayFile.h"
#include "fuzz/FuzzCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string source = "fuzz.sfr";
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    std::string error;
    std::optional<Replay> replay = decodeReplay(bytes, source, error, std::nullopt);
    if (!replay) {
        fuzz::requireFaultLine(error, source);
        fuzz::requireQuietLog();
        return 0;
    }
    std::uint32_t previous = 1;
    for (const ReplayEvent& e : replay->events) {
        fuzz::require(e.frame >= previous && e.frame <= replay->ending.frames);
        previous = e.frame;
        if (e.kind == ReplayEvent::Kind::Axis) fuzz::require(e.index < kReplayAxisCount && std::fabs(e.value) <= 1.0f);
    }
    fuzz::require(replay->header.width >= 64 && replay->header.height >= 64);
    // What was read codes to a file that reads again (no longer: numbers may have come padded).
    std::vector<std::uint8_t> again = encodeReplay(*replay);
    fuzz::require(again.size() <= size);
    std::string_view coded(reinterpret_cast<const char*>(again.data()), again.size());
    fuzz::require(decodeReplay(coded, source, error, std::nullopt).has_value());
    fuzz::requireQuietLog();
    return 0;
}
