/*
 * Fills in an object's id: generating keeps one that exists, overwriting replaces it.
 */
#include "Common/Guid/Guid.h"

#include "Common/Guid/GuidGenerator.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

void Guid::GenerateGuid() {
    if (_id.empty()) OverwriteGuid();
}

// Records saved under the old id no longer match.
void Guid::OverwriteGuid() { _id = GuidGenerator::GenerateGuid(); }

void Guid::Fields(FieldVisitor& field) { field("Id", _id); }

} // namespace Furrow
