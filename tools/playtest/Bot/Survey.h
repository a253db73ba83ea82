#pragma once

#include <string>
#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Core/Harvests/GardenBeds/GardenBedType.h"
#include "Core/Harvests/ProductStands/ProductStandType.h"
#include "Engine/Base/Math.h"

namespace Furrow {
class IBuildingShopItemConfig;
class PlantConfig;
class Price;
class ProductConfig;
struct BuildingShopItemOfferData;
struct GameState;
struct ItemData;
struct PlacementHologram;
} // namespace Furrow

namespace Furrow::Playtest {

class Simulation;

/// What the bot knows of the farm: no more than a player could see by looking round. Nothing here changes the game.
class Survey {
public:
    explicit Survey(const Simulation& game);

    /// As the player sees it: from 1.
    int Level() const;
    int LastLevel() const;
    /// The visible count.
    int Count(const std::string& id) const;
    int Coins() const { return Count("coin"); }
    const GameState& Saved() const;
    Vec3 PlayerPosition() const;
    bool IsPlacing() const;
    bool CanPlaceHere() const;

    std::vector<PackedEntity> Beds() const;
    std::vector<PackedEntity> Beds(GardenBedType type) const;
    std::vector<PackedEntity> Bushes() const;
    std::vector<PackedEntity> Stands() const;
    std::vector<PackedEntity> Stands(ProductStandType type) const;
    /// Whether something could be built on the cell, or on the edge, at that point of the ground.
    bool IsCellFree(Vec3 point) const;
    bool IsEdgeFree(Vec3 point) const;

    /// The dearest first.
    const std::vector<const PlantConfig*>& Seeds() const { return _seeds; }
    const std::vector<const ProductConfig*>& Products() const { return _products; }
    const std::vector<const IBuildingShopItemConfig*>& Buildings() const { return _buildings; }
    int BoughtCount(const IBuildingShopItemConfig& item) const;
    /// Null when the item is sold out, or its next tier is still locked.
    const BuildingShopItemOfferData* OpenOffer(const IBuildingShopItemConfig& item) const;
    const PlacementHologram& FootprintOf(const IBuildingShopItemConfig& item) const;
    /// Whether it can be paid, and leave so many coins.
    bool CanPay(const Price& price, int coinsToKeep = 0) const;
    /// How many full loads for all stands of the type the player carries. Infinite with goods and no such stand.
    float Backlog(ProductStandType type) const;

    static Vec3 PositionOf(PackedEntity thing);
    /// Empty for a free bed.
    static PackedEntity PlantOn(PackedEntity bed);
    /// Of a plant or a bush.
    static bool IsRipe(PackedEntity thing);
    static bool IsSpent(PackedEntity bush);
    static const ProductConfig& ProductOf(const std::vector<ItemData>& harvest);
    static int GoodsOn(PackedEntity stand);
    /// Nothing while it is already flying to the player.
    static int CashIn(PackedEntity stand);

private:
    template <class Record>
    std::vector<PackedEntity> AllWith() const;

    const Simulation& _game;
    std::vector<const PlantConfig*> _seeds;
    std::vector<const ProductConfig*> _products;
    std::vector<const IBuildingShopItemConfig*> _buildings;
};

} // namespace Furrow::Playtest
