/*
 * Puts the tool views and the product dummy from the content onto the player's entity, where
 * CharacterFactory::FillHolster reads the views.
 */
#include "Core/Characters/CharacterComponent.h"

#include "Core/Interactions/Carrying/Carrier.h"
#include "Core/Interactions/Tools/ToolViewData.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

// Defined here because destroying the tool views needs the full ToolViewData, which the header
// merely declares.
CharacterComponent::CharacterComponent() = default;
CharacterComponent::~CharacterComponent() = default;

void CharacterComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add(entity, ToolViews{_holsterAfkTime, _toolViews});
    world.Add<Carrier>(entity).ProductDummy = _productDummy;
}

void CharacterComponent::Fields(FieldVisitor& field) {
    field("HolsterAfkTime", _holsterAfkTime);
    field("ToolViews", _toolViews);
    field("ProductDummy", _productDummy);
}

} // namespace Furrow
