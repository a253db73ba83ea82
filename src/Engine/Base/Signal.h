#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Engine/Base/Log.h"

namespace Furrow {

/// A listener's place in a signal, given up when this is destroyed or reset. It may outlive the signal.
class [[nodiscard]] Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::weak_ptr<bool> connected) : _connected(std::move(connected)) {}
    Subscription(Subscription&&) noexcept = default;
    Subscription& operator=(Subscription&& other) noexcept {
        Reset();
        _connected = std::move(other._connected);
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() {
        if (const auto connected = _connected.lock()) *connected = false;
        _connected.reset();
    }

private:
    std::weak_ptr<bool> _connected;
};

/// Several subscriptions with one owner: `_subscriptions += signal.Connect(...)`.
class Subscriptions {
public:
    void operator+=(Subscription subscription) { _held.push_back(std::move(subscription)); }
    void Clear() { _held.clear(); }

private:
    std::vector<Subscription> _held;
};

/// Calls its listeners in the order they came. While it is raised a listener may leave, join (to hear the next
/// raising), throw (which is logged), raise it again, or destroy it.
template <class... Args>
class Signal {
public:
    Signal() = default;
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() {
        if (!_listeners) return;
        for (const auto& listener : *_listeners) listener->Connected = false;
    }

    Subscription Connect(std::function<void(Args...)> call) {
        // A raising holds on to the list that it started with, so changes go into a new one.
        auto listeners = _listeners ? std::make_shared<List>(*_listeners) : std::make_shared<List>();
        std::erase_if(*listeners, [](const auto& listener) { return !listener->Connected; });
        const auto added = std::make_shared<Listener>(Listener{std::move(call), true});
        listeners->push_back(added);
        _listeners = std::move(listeners);
        return Subscription(std::shared_ptr<bool>(added, &added->Connected));
    }

    void Raise(Args... args) const {
        const auto listeners = _listeners;
        if (!listeners) return;
        for (const auto& listener : *listeners) {
            if (listener->Connected) Log::Guard([&] { listener->Call(args...); });
        }
    }

private:
    struct Listener {
        std::function<void(Args...)> Call;
        bool Connected;
    };
    using List = std::vector<std::shared_ptr<Listener>>;

    std::shared_ptr<const List> _listeners;
};

} // namespace Furrow
