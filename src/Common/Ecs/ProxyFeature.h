#pragma once

#include <memory>
#include <type_traits>

#include "Common/Ecs/Destroying/MakeDestroySystem.h"
#include "Common/Ecs/Feature.h"
#include "Engine/Ecs/SystemGroup.h"
#include "Infrastructure/Systems/ISystemFactory.h"

namespace Furrow {

/// Fills a feature, in run order. For source files.
///
///     WindFeature::WindFeature(ISystemFactory& factory) {
///         ProxyFeature systems(*this, factory);
///         systems.DelHere<GustTag>();
///         systems.Add<GustSystem>();
///         systems.Add<WindmillFeature>();
///     }
class ProxyFeature {
public:
    ProxyFeature(Feature& feature, ISystemFactory& factory) : _feature(feature), _factory(factory) {}

    /// A system, or all the systems of another feature.
    template <class T>
    ProxyFeature& Add() {
        if constexpr (std::is_base_of_v<Feature, T>) {
            const auto inner = _factory.CreateFeature<T>();
            for (auto& system : inner->GetSystems()) Add(std::move(system));
            return *this;
        } else {
            return Add(_factory.Create<T>());
        }
    }

    ProxyFeature& Add(std::unique_ptr<Ecs::ISystem> system) {
        _feature.GetSystems().push_back(std::move(system));
        return *this;
    }

    /// At this point of the pass, every entity loses its T.
    template <class T>
    ProxyFeature& DelHere() {
        return Add<Ecs::DelHereSystem<T>>();
    }

    /// At this point of the pass, every entity with a T gets `Destroy`.
    template <class T>
    ProxyFeature& MakeDestroy() {
        return Add<MakeDestroySystem<T>>();
    }

    /// Hands the feature's systems over to the group.
    static void Add(Ecs::SystemGroup& group, std::unique_ptr<Feature> feature) {
        for (auto& system : feature->GetSystems()) group.Add(std::move(system));
    }

private:
    Feature& _feature;
    ISystemFactory& _factory;
};

} // namespace Furrow
