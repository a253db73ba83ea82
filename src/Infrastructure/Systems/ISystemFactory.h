#pragma once

#include <concepts>
#include <memory>

#include "Engine/Di/Container.h"

namespace Furrow {

class Feature;

/// Makes systems and features with their dependencies. Each call makes a new one, which nothing else can resolve.
class ISystemFactory {
public:
    virtual ~ISystemFactory() = default;

    template <class T>
    std::unique_ptr<T> Create() {
        return Container().Create<T>();
    }

    template <std::derived_from<Feature> T>
    std::unique_ptr<T> CreateFeature() {
        return Create<T>();
    }

private:
    virtual Di::Container& Container() = 0;
};

} // namespace Furrow
