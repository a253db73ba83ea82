#pragma once

#include <string>
#include <utility>

namespace Furrow {

class ValueReader;

/// A key that names an entry of some config; content writes it as a plain string. Each kind of key is a type of
/// its own: `struct SoundDataType : EnumValue { using EnumValue::EnumValue; };`.
class EnumValue {
public:
    EnumValue() = default;
    explicit EnumValue(std::string value) : _value(std::move(value)) {}

    const std::string& Value() const { return _value; }
    /// Whether it names nothing.
    bool Empty() const { return _value.empty() || _value == "----"; }

    void Read(const ValueReader& reader);

private:
    std::string _value;
};

} // namespace Furrow
