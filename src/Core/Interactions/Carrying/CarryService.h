#pragma once

#include "Core/Interactions/Carrying/Carrier.h"

namespace Furrow {

class CharacterProvider;

/// What is in a carrier's hand. A tool that is in use can be neither replaced nor dropped.
class CarryService {
public:
    explicit CarryService(CharacterProvider& character) : _character(character) {}

    /// Empty for an empty hand.
    PackedEntity GetCarryableEntity(PackedEntity carrier) const;
    /// What the player holds.
    PackedEntity GetCharacterEntity() const;
    PackedEntity CharacterCarryable() const { return GetCharacterEntity(); }

    bool CanSetNewCarryable(PackedEntity carrier) const;
    bool TrySetNewCarryable(PackedEntity carrier, PackedEntity carryable);

    bool CanDropCarryable(PackedEntity carrier, bool byButton) const;
    void TryDropCarryable(PackedEntity carrier, bool byButton);
    /// A tool goes back into the holster; a product is destroyed.
    void DropCarryable(PackedEntity carrier);

private:
    CharacterProvider& _character;
};

} // namespace Furrow
