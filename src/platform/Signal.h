#pragma once
// An event that listeners subscribe to for as long as they live.

#include <functional>
#include <memory>
#include <vector>

namespace morqi {

/// Keeps a listener subscribed. Dropping it unsubscribes.
using Subscription = std::shared_ptr<void>;

template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;

    [[nodiscard]] Subscription subscribe(Listener listener) {
        std::erase_if(listeners, [](const auto& entry) { return entry.expired(); });
        auto shared = std::make_shared<Listener>(std::move(listener));
        listeners.push_back(shared);
        return shared;
    }

    void raise(Args... args) const {
        // A copy, because a listener may subscribe or unsubscribe others.
        for (const auto& entry : std::vector(listeners))
            if (const auto listener = entry.lock())
                (*listener)(args...);
    }

private:
    std::vector<std::weak_ptr<Listener>> listeners;
};

} // namespace morqi
