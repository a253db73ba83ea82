#pragma once

#include <string>

namespace Furrow {

/// Something that is looked up by a text.
class IId {
public:
    virtual ~IId() = default;
    virtual const std::string& GetId() const = 0;
};

} // namespace Furrow
