#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace platform {

// A list of callbacks a widget runs, such as a button's click.
template <class... Args>
class UiEvent {
public:
    using Listener = std::function<void(Args...)>;

    void AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t ListenerCount() const { return listeners_.size(); }

    // Runs a copy of the list, so a listener may add or remove listeners (its own too) safely;
    // the change applies from the next call.
    void Invoke(Args... args) const {
        std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) listener(args...);
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace platform
