/*
 * Turns an object's content settings into a ProductStand with two child entities, one for the
 * goods and one for the cash box. InitEcs copies the settings into the components and
 * CreateCashBox prepares the payout data. Inventories and the saved state are not set here:
 * ProductStandInitializer adds them, and needs these entities to exist.
 */
#include "Core/Harvests/ProductStands/ProductStandComponent.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/ProductStands/ProductStandViewSystem.h"
#include "Core/Inventories/Piles/Pile.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void ProductStandComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    // Most settings are copied, but OutputStagesData points into this component, which must
    // therefore stay alive and in place as long as the stand uses it.
    const auto& stand =
        world.Add<ProductStand>(entity, {.Type = _type,
                                         .ProductsCapacity = _productsCapacity,
                                         .AddProductInterval = _addProductInterval,
                                         .SellProductTime = _sellInterval,
                                         .InputPile = _inputPile,
                                         .OutputPile = _outputPile,
                                         .OutputStagesData = &_outputStagesData,
                                         .InputEntity = EcsFactory::AddNewEntity<ProductStandInput>(world),
                                         .OutputEntity = CreateCashBox(world)});
    // Their inventories stand on the stand's saved state, so they must not outlive it.
    EcsParentFactory::SetParent(stand.InputEntity, world.Pack(entity));
    EcsParentFactory::SetParent(stand.OutputEntity, world.Pack(entity));
    // The view's parts go on the stand's own entity, not on the goods or the cash box.
    world.Add<ProductStandView>(entity, {_productPriceText, _productSprite, _productPriceView});
}

PackedEntity ProductStandComponent::CreateCashBox(Ecs::World& world) const {
    // Without a dummy of its own, the cash box uses the stand's node, so paid items still have a
    // place to start from.
    Node& dummy = _spawnProfitItemDummy ? *_spawnProfitItemDummy : SceneNode();
    const PackedEntity cashBox =
        EcsFactory::AddNewEntity(world, ProductStandOutput{_minProfitCollectionSpeed, _targetProfitCollectionTime,
                                                           _collectProfitItemInterval, ProfitItemValues(), dummy});
    // Gives the cash box a transform, as it has no scene object of its own.
    cashBox.GetOrCreate<TransformComponent>().Transform = dummy;
    return cashBox;
}

std::vector<int> ProductStandComponent::ProfitItemValues() const {
    // Round brackets matter: they make a count of ones, where braces would list two elements. With
    // the defaults of 5 and 3 the result is five 1s, three 10s and one 100, which is 135 for a
    // full round.
    std::vector<int> values(static_cast<std::size_t>(_maxOneValueProfitItem), 1);
    values.insert(values.end(), static_cast<std::size_t>(_maxTenValueProfitItem), 10);
    // Added whatever the counts are, so the list is never empty. NextPayment relies on that when
    // it takes a remainder by the list's size.
    values.push_back(100);
    return values;
}

void ProductStandComponent::Fields(FieldVisitor& field) {
    field("Type", _type);
    field("AddProductInterval", _addProductInterval);
    // This value becomes the stand's SellProductTime.
    field("SellInterval", _sellInterval);
    field("ProductsCapacity", _productsCapacity);
    field("MinProfitCollectionSpeed", _minProfitCollectionSpeed);
    field("TargetProfitCollectionTime", _targetProfitCollectionTime);
    field("CollectProfitItemInterval", _collectProfitItemInterval);
    field("MaxOneValueProfitItem", _maxOneValueProfitItem);
    field("MaxTenValueProfitItem", _maxTenValueProfitItem);
    field("SpawnProfitItemDummy", _spawnProfitItemDummy);
    field("InputPile", _inputPile);
    field("OutputPile", _outputPile);
    field("OutputStagesData", _outputStagesData);
    field("ProductPriceText", _productPriceText);
    field("ProductSprite", _productSprite);
    field("ProductPriceView", _productPriceView);
    // Comes after the fields it checks. A negative count would turn into a huge size when
    // ProfitItemValues casts it to size_t.
    field.Require(_maxOneValueProfitItem >= 0 && _maxTenValueProfitItem >= 0,
                  "the counts of profit items cannot be negative");
}

} // namespace Furrow
