/*
 * Loads a key from content, where null gives an empty key.
 */
#include "Common/Utils/EnumValue.h"

#include "Engine/Content/ValueReader.h"

namespace Furrow {

void EnumValue::Read(const ValueReader& reader) { _value = reader.Value().IsNull() ? "" : reader.String(); }

} // namespace Furrow
