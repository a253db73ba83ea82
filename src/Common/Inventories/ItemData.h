#pragma once

#include <string>
#include <string_view>

namespace Furrow {

class ItemConfig;
class ValueReader;

/// A count of one kind of item, which may be fractional or negative. In content: `["Items/Currencies/coin", 3]`.
struct ItemData {
    const ItemConfig* Config = nullptr;
    double Count = 0;

    const std::string& Id() const;
    ItemData Copy() const { return *this; }
    /// "3 coin".
    std::string ToString() const;
    /// Rich text with the short form of the count.
    std::string ToStringWithIcon(std::string_view separator, bool isFirstCount) const;
    static std::string ToStringWithIcon(const ItemConfig& config, double count, std::string_view separator,
                                        bool isFirstCount);

    void Read(const ValueReader& reader);
};

} // namespace Furrow
