/*
 * Loads the player's prefab and demands one, because CharacterFactory dereferences it unchecked.
 */
#include "Core/Characters/CharacterConfig.h"

#include "Engine/Content/Fields.h"

namespace Furrow {

void CharacterConfig::Fields(FieldVisitor& field) {
    field("Prefab", Prefab);
    field.Require(static_cast<bool>(Prefab), "Prefab must be set");
}

} // namespace Furrow
