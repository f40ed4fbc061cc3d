#pragma once
// Whether the device is online, found by a request that runs off the main thread. A check
// hands back a result at once; whoever does the request fills it in later, from any thread,
// and the main thread reads it in a later frame. Reached as an engine service
// (engine.service<ConnectivityCheck>()); no service attached means there is no way to ask.
#include <atomic>
#include <memory>

namespace engine {

// The answer of one check. Thread-safe: one side finishes it, the main thread reads it.
class ConnectivityResult {
public:
    bool done() const { return state_.load(std::memory_order_acquire) != kPending; }
    // Meaningful once done().
    bool online() const { return state_.load(std::memory_order_acquire) == kOnline; }
    // The first call counts; later ones are ignored.
    void finish(bool online) {
        int pending = kPending;
        state_.compare_exchange_strong(pending, online ? kOnline : kOffline, std::memory_order_acq_rel);
    }

private:
    static constexpr int kPending = 0;
    static constexpr int kOnline = 1;
    static constexpr int kOffline = 2;
    std::atomic<int> state_{kPending};
};

class ConnectivityCheck {
public:
    virtual ~ConnectivityCheck() = default;
    // Starts one check without waiting for it.
    virtual std::shared_ptr<const ConnectivityResult> begin() = 0;
};

}  // namespace engine
