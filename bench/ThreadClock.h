#pragma once
// The CPU time of the calling thread, as a chrono clock. Timings on it leave out the time
// the thread was not running, so a ratio of two timings suffers less from a busy machine.
#include <chrono>
#include <cstdint>
#include <ctime>

namespace bench {

struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec ts{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
        return time_point(duration(static_cast<std::int64_t>(ts.tv_sec) * 1'000'000'000 + ts.tv_nsec));
    }
};

}  // namespace bench
