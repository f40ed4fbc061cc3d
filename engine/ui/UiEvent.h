#pragma once
// A list of listeners that a widget calls when something happens to it (a click, a new
// value). Listeners added while it is being invoked are called from the next time on.
#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) {
        if (listener) listeners_.push_back(std::move(listener));
    }
    void removeAllListeners() { listeners_.clear(); }
    std::size_t listenerCount() const { return listeners_.size(); }

    // A copy is walked, so a listener may add or remove listeners (or destroy the widget).
    void invoke(Args... args) const {
        std::vector<Listener> current = listeners_;
        for (const Listener& listener : current) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace engine
