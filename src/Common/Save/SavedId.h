#pragma once

#include <string>
#include <string_view>
#include <utility>

namespace Furrow {

/// An id in a saved record: a string, for which `empty()` means none. The stored text tells an id that was never set,
/// or was reset with `= {}`, from one that was set to "": the first is null.
class SavedId : public std::string {
public:
    SavedId() = default;
    SavedId(std::string text) : std::string(std::move(text)), _set(true) {}
    SavedId(std::string_view text) : std::string(text), _set(true) {}
    SavedId(const char* text) : std::string(text), _set(true) {}

    bool IsNull() const { return !_set && empty(); }

private:
    bool _set = false;
};

} // namespace Furrow
