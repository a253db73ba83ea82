/*
 * Passes the asset's id to a field visitor as `Id`.
 */
#include "Common/Guid/GuidAsset.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void GuidAsset::Fields(FieldVisitor& field) { field("Id", _id); }

} // namespace Furrow
