#pragma once
// A headless engine for tests: virtual clock at 60 frames per second, quiet log.
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace testing_support {

// Silences the log's echo and clears its lines; the echo comes back as it was.
class QuietLog {
public:
    QuietLog() : echo_(engine::Log::echo()) {
        engine::Log::setEcho(false);
        engine::Log::clear();
    }
    ~QuietLog() { engine::Log::setEcho(echo_); }
    QuietLog(const QuietLog&) = delete;
    QuietLog& operator=(const QuietLog&) = delete;

private:
    bool echo_;
};

}  // namespace testing_support
