/*
 * Reads a behaviour's scorers from content and requires them to be non-null, since scoring calls
 * them unchecked.
 */
#include "Core/AI/AIBehaviour.h"

#include <algorithm>

#include "Engine/Content/Fields.h"

namespace Furrow {

void AIBehaviourData::Fields(FieldVisitor& field) {
    field("Scorers", Scorers);
    field.Require(std::find(Scorers.begin(), Scorers.end(), nullptr) == Scorers.end(), "a scorer must not be null");
}

} // namespace Furrow
