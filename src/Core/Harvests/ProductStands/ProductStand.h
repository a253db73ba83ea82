#pragma once

#include <optional>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class Pile;
class ProductConfig;
struct ProductStandState;
struct ViewStagesData;

/// Sells one kind of product, a unit at a time. Its goods and its cash box are entities of their own, each with an
/// inventory.
struct ProductStand {
    ProductStandType Type = ProductStandType::None;
    int ProductsCapacity = 0;
    float AddProductInterval = 0;
    float SellProductTime = 0;
    Ref<Pile> InputPile;
    Ref<Pile> OutputPile;
    const ViewStagesData* OutputStagesData = nullptr;
    ProductStandState* State = nullptr;
    PackedEntity InputEntity;
    PackedEntity OutputEntity;
    /// What is on sale; null while the stand is empty.
    const ProductConfig* SelectProduct = nullptr;

    /// A full load, and one unit, of what is on sale.
    std::optional<ItemData> MaxProducts() const;
    std::optional<ItemData> ProductItemData() const;
    /// Sets what is on sale, in the saved state too. Null empties the stand.
    void SetProduct(const ProductConfig* product);
};

/// Marks the entity that holds a stand's goods.
struct ProductStandInput {};

/// A stand's cash box.
struct ProductStandOutput {
    /// In objects a second.
    float MinProfitCollectionSpeed = 0;
    float TargetProfitCollectionTime = 0;
    // For a box that has no pile.
    float CollectProfitInterval = 0;
    std::vector<int> ProfitItemValues;
    Ref<Node> SpawnProfitItemDummy;
};

/// On a stand while the goods that it has been credited with are still to be sent flying.
struct AddingProducts {
    float Interval = 0;
    float CurrentInterval = 0;
    std::vector<ItemData> SplitItems;
    PackedEntity GiverEntity;
};

/// On a stand while a unit is being sold.
struct SellProgress {
    float Timer = 0;
};

/// On a cash box without a pile while it pays out.
struct CollectingProfit {
    float Interval = 0;
    std::vector<int> ItemValueByIterations;
    PackedEntity CollectorEntity;
    float CurrentTime = 0;
    int CurrentIteration = 0;
};

/// On a cash box with a pile while it pays out.
struct CollectingProfitFromRealView {
    /// In objects a second.
    float CurrentSpeed = 0;
    PackedEntity CollectorEntity;
    float CollectedFraction = 0;
};

} // namespace Furrow
