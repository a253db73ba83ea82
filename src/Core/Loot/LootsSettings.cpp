/*
 * Binds the loot settings to their content names; the numbers have defaults in the class.
 */
#include "Core/Loot/LootsSettings.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void LootsSettings::Fields(FieldVisitor& field) {
    field("DropItemCollectDelay", DropItemCollectDelay);
    field("DropItemForce", DropItemForce);
    field("DropDetectionRadius", DropDetectionRadius);
    field("DropLayerMask", DropLayerMask);
}

} // namespace Furrow
