/*
 * Holds the untemplated part of the event bus: teardown, the numbering of event kinds and the
 * clean-up pass.
 */
#include "Common/Ecs/Events/EventsBus.h"

namespace Furrow {

std::unique_ptr<EventsBus::DestroyEventsSystem> EventsBus::GetDestroyEventsSystem() {
    return std::make_unique<DestroyEventsSystem>(*this);
}

void EventsBus::Destroy() {
    _cachedFilters.clear();
    _eventsWorld.Destroy();
}

std::size_t EventsBus::NewEventKind() {
    // The counter is shared by all buses, so a type has the same index in each one's
    // _cachedFilters.
    static std::size_t kinds = 0;
    return kinds++;
}

void EventsBus::DestroyEventsSystem::Run() {
    for (const auto action : _destructionActions) (_eventsBus.*action)();
}

} // namespace Furrow
