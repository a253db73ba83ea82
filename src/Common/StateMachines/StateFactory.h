#pragma once

#include <memory>

#include "Engine/Di/Container.h"

namespace Furrow {

/// Makes the states of a `StateMachine`, with their dependencies.
class StateFactory {
public:
    explicit StateFactory(Di::Container& container) : _container(container) {}

    template <class T>
    std::unique_ptr<T> Create() {
        return _container.Create<T>();
    }

private:
    Di::Container& _container;
};

} // namespace Furrow
