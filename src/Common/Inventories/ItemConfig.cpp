/*
 * Reads an item's fields from content and builds the rich-text tag for its icon.
 */
#include "Common/Inventories/ItemConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

std::string ItemConfig::GetIconString() const {
    // Goes through the virtual getter, so a subclass that overrides the name changes the tag too.
    const std::string& name = TextSpriteName();
    return name.empty() ? name : "<sprite name=\"" + name + "\">";
}

void ItemConfig::Fields(FieldVisitor& field) {
    GuidAsset::Fields(field);
    field("TextSpriteName", _textSpriteName);
    field("MaxSplitItemValue", _maxSplitItemValue);
    field("SpawnRotation", _spawnRotation);
    field.Require(_maxSplitItemValue >= 1, "MaxSplitItemValue must be at least 1");
}

} // namespace Furrow
