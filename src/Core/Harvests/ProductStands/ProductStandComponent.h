/*
 * Declares the content settings of a stand and the defaults they start from, which InitEcs passes
 * on to the stand's components.
 */
#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Views/ViewStagesData.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
} // namespace Ui
class Pile;

/// Makes its object a stand, with an entity each for the goods and for the cash box.
class ProductStandComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    PackedEntity CreateCashBox(Ecs::World& world) const;
    std::vector<int> ProfitItemValues() const;

    ProductStandType _type = ProductStandType::None;
    float _addProductInterval = 0.1f;
    float _sellInterval = 1;
    int _productsCapacity = 10;
    // For a box with a pile: the payout uses this speed, or a higher one if the target time below
    // demands it.
    float _minProfitCollectionSpeed = 1;
    float _targetProfitCollectionTime = 5;
    // For a box without a pile: the time between payments, whose values follow from the two counts
    // below.
    float _collectProfitItemInterval = 0.25f;
    int _maxOneValueProfitItem = 5;
    int _maxTenValueProfitItem = 3;
    // May be null; the stand's own node then takes its place.
    Ref<Node> _spawnProfitItemDummy;
    Ref<Pile> _inputPile;
    Ref<Pile> _outputPile;
    // The stand keeps a pointer to this member.
    ViewStagesData _outputStagesData;
    Ref<Ui::Label> _productPriceText;
    Ref<Ui::Image> _productSprite;
    Ref<Node> _productPriceView;
};

} // namespace Furrow
