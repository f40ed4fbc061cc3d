#pragma once
// What every fuzz target asks of a refused file: one line naming the source, of bounded length,
// and nothing else written to the log. A broken promise aborts, which libFuzzer keeps as a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"

namespace fuzz {

inline constexpr std::size_t kMaxFaultLine = 512;

inline void require(bool condition) {
    if (!condition) std::abort();
}

inline void requireFaultLine(const std::string& error, const std::string& source) {
    require(error.rfind(source + ": ", 0) == 0);
    require(error.find('\n') == std::string::npos && error.find('\r') == std::string::npos);
    require(error.size() <= kMaxFaultLine);
}

// The parsers report through their fault line alone: the log stays empty.
inline void requireQuietLog() {
    require(engine::Log::lines().empty());
    engine::Log::clear();
}

// One input for a file parser `parse(source, text, error)`: what it accepts must keep its limits
// (`check`), what it refuses must give one fault line, and neither may write to the log.
template <class Parse, class Check>
int fuzzParser(const std::uint8_t* data, std::size_t size, Parse parse, Check check) {
    const std::string source = "fuzz.json";
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto parsed = parse(source, text, error);
    if (parsed) {
        check(*parsed);
    } else {
        requireFaultLine(error, source);
    }
    requireQuietLog();
    return 0;
}

}  // namespace fuzz
