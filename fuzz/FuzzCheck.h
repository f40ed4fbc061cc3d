#pragma once
// What every fuzz target asks of a refused file: one line naming the source, of bounded length,
// and nothing else written to the log. A broken promise aborts, which libFuzzer keeps as a crash.
#include <cstdlib>
#include <string>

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

}  // namespace fuzz
