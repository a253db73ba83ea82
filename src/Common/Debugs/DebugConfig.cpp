/*
 * Exposes the config's one switch to a field visitor by name.
 */
#include "Common/Debugs/DebugConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void DebugConfig::Fields(FieldVisitor& field) { field("IsOftenSave", IsOftenSave); }

} // namespace Furrow
