/*
 * Lets content name a shop item through one of two typed fields, and reduces them to the single
 * config pointer that the component puts on its entity.
 */
#include "Core/ObjectPlacements/BuildingShopOfferObject.h"

#include "Core/Buildings/DecorationConfig.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

const IBuildingShopItemConfig* BuildingShopOfferObjectData::Config() const {
    // If both fields are set, the decoration wins.
    if (_decorationConfig) return _decorationConfig;
    return _bushConfig;
}

void BuildingShopOfferObjectData::Fields(FieldVisitor& field) {
    field("DecorationConfig", _decorationConfig);
    field("BushConfig", _bushConfig);
}

void BuildingShopOfferObjectComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.Add<BuildingShopOfferObject>(entity, {_data.Config()});
}

void BuildingShopOfferObjectComponent::Fields(FieldVisitor& field) { field("Data", _data); }

} // namespace Furrow
