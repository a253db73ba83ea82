#pragma once

#include "Infrastructure/Systems/ISystemFactory.h"

namespace Furrow {

/// Draws on the container that it is bound in.
class SystemFactory final : public ISystemFactory {
public:
    explicit SystemFactory(Di::Container& container) : _container(container) {}

private:
    Di::Container& Container() override { return _container; }

    Di::Container& _container;
};

} // namespace Furrow
