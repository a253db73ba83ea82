#pragma once

namespace Furrow {

/// An item of a weighted random choice.
class IGetWeight {
public:
    virtual ~IGetWeight() = default;
    virtual float GetWeight() const = 0;
};

} // namespace Furrow
