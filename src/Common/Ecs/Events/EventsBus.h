#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// An event of which there is at most one at a time.
struct IEventSingleton {};
/// An event of which there may be many.
struct IEventReplicant {};

/// Carries events between systems in a world of its own. An event lasts until the clean-up system next runs.
class EventsBus {
public:
    class DestroyEventsSystem;

    /// Gives the one that is there, when there is one.
    template <std::derived_from<IEventSingleton> T>
    T& NewEventSingleton() {
        return HasEventSingleton<T>() ? GetEventBodySingleton<T>() : _eventsWorld.Add<T>(_eventsWorld.NewEntity());
    }

    template <std::derived_from<IEventSingleton> T>
    bool HasEventSingleton() {
        return HasEvents<T>();
    }

    /// Also copies the event out, or a default one when there is none.
    template <std::derived_from<IEventSingleton> T>
    bool HasEventSingleton(T& body) {
        body = HasEvents<T>() ? GetEventBodySingleton<T>() : T{};
        return HasEvents<T>();
    }

    /// Throws when there is none.
    template <std::derived_from<IEventSingleton> T>
    T& GetEventBodySingleton() {
        return _eventsWorld.Get<T>(GetFilter<T>()[0]);
    }

    template <std::derived_from<IEventSingleton> T>
    void DestroyEventSingleton() {
        DestroyEvents<T>();
    }

    template <std::derived_from<IEventReplicant> T>
    T& NewEvent() {
        return _eventsWorld.Add<T>(_eventsWorld.NewEntity());
    }

    template <class T>
    const Ecs::Filter<Inc<T>>& GetFilter() {
        static const std::size_t kind = NewEventKind();
        if (kind >= _cachedFilters.size()) _cachedFilters.resize(kind + 1);
        if (!_cachedFilters[kind]) _cachedFilters[kind] = std::make_shared<Ecs::Filter<Inc<T>>>(_eventsWorld);
        return *static_cast<Ecs::Filter<Inc<T>>*>(_cachedFilters[kind].get());
    }

    /// `for (auto [entity, event] : bus.GetEventBodies<T>())`.
    template <std::derived_from<IEventReplicant> T>
    const Ecs::Filter<Inc<T>>& GetEventBodies() {
        return GetFilter<T>();
    }

    template <class T>
    bool HasEvents() {
        return !GetFilter<T>().IsEmpty();
    }

    template <class T>
    void DestroyEvents() {
        for (const Ecs::Entity event : GetFilter<T>().Entities()) _eventsWorld.Delete(event);
    }

    Ecs::World& GetEventsWorld() { return _eventsWorld; }
    std::unique_ptr<DestroyEventsSystem> GetDestroyEventsSystem();
    void Destroy();

private:
    static std::size_t NewEventKind();

    Ecs::World _eventsWorld;
    std::vector<std::shared_ptr<void>> _cachedFilters;
};

/// Deletes the kinds of event that it was told of.
class EventsBus::DestroyEventsSystem final : public Ecs::IRunSystem {
public:
    explicit DestroyEventsSystem(EventsBus& eventsBus) : _eventsBus(eventsBus) {}

    template <std::derived_from<IEventSingleton> T>
    DestroyEventsSystem& IncSingleton() {
        _destructionActions.push_back(&EventsBus::DestroyEventSingleton<T>);
        return *this;
    }

    template <std::derived_from<IEventReplicant> T>
    DestroyEventsSystem& IncReplicant() {
        _destructionActions.push_back(&EventsBus::DestroyEvents<T>);
        return *this;
    }

    void Run() override;

private:
    EventsBus& _eventsBus;
    std::vector<void (EventsBus::*)()> _destructionActions;
};

} // namespace Furrow
