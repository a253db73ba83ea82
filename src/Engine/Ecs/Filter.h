#pragma once

#include <tuple>
#include <type_traits>

#include "Engine/Ecs/EntityList.h"
#include "Engine/Ecs/World.h"

namespace Furrow {

template <class... Components>
struct Inc {};
template <class... Components>
struct Exc {};

namespace Ecs {

template <class Included, class Excluded = Exc<>>
class Filter;

/// The entities that have all of some components and none of some others.
///
///     Ecs::Filter<Inc<Windmill, HasWindTag>, Exc<DisabledTag>> _mills;
///     for (auto [entity, mill] : _mills) ...
///
/// A walk gives the entity and a reference to each included component that has data; tags are left out. When all
/// are tags it gives the entity alone, as a walk over `Entities()` always does. An entity that starts to match during
/// a walk waits for the next one, and one that stops matching is skipped.
template <class... Included, class... Excluded>
class Filter<Inc<Included...>, Exc<Excluded...>> {
    using Pools = std::tuple<ComponentPool<Included>*...>;

public:
    struct End {};

    template <bool WithComponents>
    class Walk {
    public:
        Walk(EntityList& list, const Pools& pools)
            : _list(list), _pools(pools), _at(list.Entities().data()), _end(_at + list.Entities().size()) {
            _list.BeginWalk();
            SkipLeavers();
        }
        Walk(const Walk&) = delete;
        Walk& operator=(const Walk&) = delete;
        ~Walk() { _list.EndWalk(); }

        bool operator!=(End) const { return _at != _end; }
        void operator++() {
            ++_at;
            SkipLeavers();
        }
        auto operator*() const {
            if constexpr (WithComponents) {
                return std::tuple_cat(std::tuple<Entity>(*_at), Data<Included>()...);
            } else {
                return *_at;
            }
        }

    private:
        void SkipLeavers() {
            while (_at != _end && _list.HasLeft(*_at)) ++_at;
        }

        template <class T>
        auto Data() const {
            if constexpr (std::is_empty_v<T>) {
                return std::tuple<>();
            } else {
                return std::tuple<T&>(std::get<ComponentPool<T>*>(_pools)->At(*_at));
            }
        }

        EntityList& _list;
        Pools _pools;
        const Entity* _at;
        const Entity* _end;
    };

    struct EntityRange {
        EntityList& List;
        Pools Of;

        Walk<false> begin() const { return {List, Of}; }
        End end() const { return {}; }
    };

    explicit Filter(Ecs::World& world)
        : _world(&world), _pools(&world.Pool<Included>()...),
          _list(&world.Matching({&world.Pool<Included>()...}, {&world.Pool<Excluded>()...})) {}

    auto begin() const { return Walk<!(std::is_empty_v<Included> && ...)>(*_list, _pools); }
    End end() const { return {}; }
    EntityRange Entities() const { return {*_list, _pools}; }

    // During a walk these three tell how things stood when it began.
    int Count() const { return static_cast<int>(_list->Entities().size()); }
    bool IsEmpty() const { return Count() == 0; }
    Entity operator[](int index) const { return _list->Entities().at(static_cast<std::size_t>(index)); }

    Ecs::World& World() const { return *_world; }

private:
    Ecs::World* _world;
    Pools _pools;
    EntityList* _list;
};

} // namespace Ecs
} // namespace Furrow
