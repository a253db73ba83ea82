/*
 * Turns a pair of item and count into text, plain or with an icon, and reads such a pair from a
 * two-element content list.
 */
#include "Common/Inventories/ItemData.h"

#include "Common/Inventories/ItemConfig.h"
#include "Common/Utils/NumberFormatUtils.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// Config must be set, as it is null in a default-made ItemData and is dereferenced here and in the
// text methods.
const std::string& ItemData::Id() const { return Config->Id(); }

std::string ItemData::ToString() const { return Text::Format("{0} {1}", Count, Id()); }

std::string ItemData::ToStringWithIcon(std::string_view separator, bool isFirstCount) const {
    return ToStringWithIcon(*Config, Count, separator, isFirstCount);
}

std::string ItemData::ToStringWithIcon(const ItemConfig& config, double count, std::string_view separator,
                                       bool isFirstCount) {
    std::string number = NumberFormatUtils::GetStringFromDouble(count);
    std::string icon = config.GetIconString();
    // An item without an icon gives an empty tag, but the separator is still added.
    return isFirstCount ? number.append(separator).append(icon) : icon.append(separator).append(number);
}

void ItemData::Read(const ValueReader& reader) {
    // The length is checked first, so Item(0) is looked at only in a list of exactly two.
    if (reader.ItemCount() != 2 || reader.Item(0).Value().IsNull()) reader.Fail("expected [item, count]");
    Codec<const ItemConfig*>::Read(reader.Item(0), Config);
    Count = reader.Item(1).Number();
}

} // namespace Furrow
