#pragma once

#include <typeinfo>
#include <vector>

namespace Furrow {

/// A system that declares the records it reads and writes, so that `GameInstaller::CheckSystemOrder` can tell
/// whether every producer runs before its consumers.
class ISystemsOrderCheck {
public:
    using Types = std::vector<const std::type_info*>;

    virtual ~ISystemsOrderCheck() = default;
    virtual Types InputTypes() const = 0;
    virtual Types OutputTypes() const = 0;
};

} // namespace Furrow
