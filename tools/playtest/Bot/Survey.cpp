/*
 * Answers the bot's questions about the farm by reading the running game afresh on each call, so
 * no answer about its state is cached. The constructor fills three lists from the game's content,
 * and these stay as they are afterwards. Lookups of beds, bushes, stands and grids all go through
 * `AllWith`, while levels, counts and saved purchases come from services of the current run.
 * Larger answers build on smaller ones: an open offer on the bought count and the level, a payment
 * or a backlog on `Count`. The game is held by reference and must outlive the survey.
 */
#include "playtest/Bot/Survey.h"

#include <algorithm>
#include <cmath>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/GameEntityProvider.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/EntitySaveStates.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Demolitions/Demolition.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "playtest/Observations.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {
namespace {

int TotalOf(const ItemCounts& counts) {
    double total = 0;
    for (const auto& entry : counts) total += entry.second;
    return static_cast<int>(total);
}

// Null while the player's entity carries no placement mode, which is how `IsPlacing` tells.
const ObjectPlacementMode* PlacementIn(const Simulation& game) {
    return game.Run().Resolve<GameEntityProvider>().Entity().Find<ObjectPlacementMode>();
}

} // namespace

Survey::Survey(const Simulation& game) : _game(game) {
    for (const ItemConfig* item : game.Content().LoadAll<ItemConfig>("Items")) {
        // The tests are independent, so an item that fits several kinds lands in several lists.
        if (const auto* seed = dynamic_cast<const PlantConfig*>(item)) _seeds.push_back(seed);
        if (const auto* product = dynamic_cast<const ProductConfig*>(item)) _products.push_back(product);
        if (const auto* building = dynamic_cast<const IBuildingShopItemConfig*>(item)) _buildings.push_back(building);
    }
    // Only the first count of each price is compared. Seeds of equal price keep their loading
    // order.
    std::stable_sort(_seeds.begin(), _seeds.end(), [](const PlantConfig* left, const PlantConfig* right) {
        return left->SeedPrice.FirstCount() > right->SeedPrice.FirstCount();
    });
}

// Skips whatever carries `PlacementHologramMovement`, so a thing still being placed is not taken
// for a bed, a stand or a grid.
template <class Record>
std::vector<PackedEntity> Survey::AllWith() const {
    auto& world = _game.Run().Resolve<Ecs::World>();
    const Ecs::Filter<Inc<Record>, Exc<PlacementHologramMovement>> filter(world);
    std::vector<PackedEntity> found;
    for (const Ecs::Entity entity : filter.Entities()) found.emplace_back(world.Pack(entity));
    return found;
}

int Survey::Level() const { return _game.Run().Resolve<ProxyLevelService>().DisplayCurrentLevel(); }

// The table has one entry fewer than there are levels, which count from 1: 9 entries make 10 the
// last level.
int Survey::LastLevel() const {
    return static_cast<int>(_game.Run().Resolve<ProxyLevelService>().LevelsConfig().LevelDatas.size()) + 1;
}

// The cap comes before the cast because a count beyond the range of `int` has no defined
// conversion: 5e9 reads as 1000000000.
int Survey::Count(const std::string& id) const {
    return static_cast<int>(std::min(_game.Run().Resolve<CharacterGameInventoryService>().GetItemCount(id), 1e9));
}

const GameState& Survey::Saved() const { return _game.Run().Resolve<GameStateProvider>().State(); }

Vec3 Survey::PlayerPosition() const { return PlayerBody(_game)->Position(); }

bool Survey::IsPlacing() const { return PlacementIn(_game) != nullptr; }

// `IsPlacing` has to come first, as there is no mode to read otherwise.
bool Survey::CanPlaceHere() const { return IsPlacing() && PlacementIn(_game)->CanPlace; }

std::vector<PackedEntity> Survey::Beds() const { return AllWith<GardenBed>(); }

std::vector<PackedEntity> Survey::Beds(GardenBedType type) const {
    auto beds = Beds();
    std::erase_if(beds, [&](PackedEntity bed) { return bed.Get<GardenBed>().Type != type; });
    return beds;
}

std::vector<PackedEntity> Survey::Bushes() const { return AllWith<Bush>(); }

std::vector<PackedEntity> Survey::Stands() const { return AllWith<ProductStand>(); }

std::vector<PackedEntity> Survey::Stands(ProductStandType type) const {
    auto stands = Stands();
    std::erase_if(stands, [&](PackedEntity stand) { return stand.Get<ProductStand>().Type != type; });
    return stands;
}

// The first grid whose zone holds the point decides alone. A point outside every grid is not free.
bool Survey::IsCellFree(Vec3 point) const {
    for (const PackedEntity entity : AllWith<Grid>()) {
        const Grid& grid = entity.Get<Grid>();
        if (const auto cell = grid.Zone->TryWorldToCell(point, grid.CellSize)) return grid.IsCellAvailable(*cell);
    }
    return false;
}

bool Survey::IsEdgeFree(Vec3 point) const {
    for (const PackedEntity entity : AllWith<Grid>()) {
        const Grid& grid = entity.Get<Grid>();
        if (!grid.Zone->TryWorldToCell(point, grid.CellSize)) continue;
        // A cell has several edges, so the exact point picks the one that is checked.
        const auto [cell, type] = GridUtils::GetExactEdgeFromHit(point, *grid.Zone, grid.CellSize);
        return grid.IsEdgeAvailable(cell, type);
    }
    return false;
}

int Survey::BoughtCount(const IBuildingShopItemConfig& item) const {
    const auto* state = Saved().BuildingShopItemsState.States.TryGetState(item.Id());
    return state ? static_cast<int>(state->ObjectIds.size()) : 0;
}

// Walks the tiers in order, taking each filled one off the count. With tiers of 2 and 3 and 3
// bought, the first leaves 1, and 1 < 3 picks the second. With 5 bought nothing is left to pick. A
// locked tier ends the search, so later ones are never offered ahead of it.
const BuildingShopItemOfferData* Survey::OpenOffer(const IBuildingShopItemConfig& item) const {
    int bought = BoughtCount(item);
    for (const auto& offer : item.Offers()) {
        if (bought < offer.InstanceCount) return offer.UnlockLevel <= Level() ? &offer : nullptr;
        bought -= offer.InstanceCount;
    }
    return nullptr;
}

// Read from the prefab, so it works before any such item is built. An item that is not placeable
// throws `std::bad_cast`.
const PlacementHologram& Survey::FootprintOf(const IBuildingShopItemConfig& item) const {
    const auto& type = dynamic_cast<const IPlaceableObjectConfig&>(item).PrefabType();
    const auto& prefab = _game.Run().Resolve<AssetProvider>().Settings().PrefabsConfig->RequirePrefabData(type).Prefab;
    return prefab->GetComponent<PlacementHologramComponent>()->Hologram();
}

// The reserve is added to the coin entry alone: a price of 30 with 20 to keep needs 50. A price
// without coins is not held to it, and an empty price can always be paid.
bool Survey::CanPay(const Price& price, int coinsToKeep) const {
    return std::all_of(price.ItemDatas().begin(), price.ItemDatas().end(), [&](const ItemData& item) {
        return Count(item.Id()) >= item.Count + (item.Id() == "coin" ? coinsToKeep : 0);
    });
}

float Survey::Backlog(ProductStandType type) const {
    int carried = 0;
    for (const ProductConfig* product : _products)
        carried += product->ProductStandType == type ? Count(product->Id()) : 0;
    int room = 0;
    for (const PackedEntity stand : Stands(type)) room += stand.Get<ProductStand>().ProductsCapacity;
    // Nothing carried is tested first, so it gives 0 even without a stand. Room is the full
    // capacity, whatever already lies on the stands: 30 goods for two stands of 10 give 1.5.
    return carried == 0 ? 0 : room == 0 ? INFINITY : static_cast<float>(carried) / static_cast<float>(room);
}

Vec3 Survey::PositionOf(PackedEntity thing) { return EcsFactory::NodeOf(thing)->Position(); }

PackedEntity Survey::PlantOn(PackedEntity bed) {
    const auto* plant = bed.Find<GardenBedProductReference>();
    return plant ? plant->Entity : PackedEntity();
}

// A spent bush can still carry the tag of finished growth, so the tag alone does not prove there
// is something to pick.
bool Survey::IsRipe(PackedEntity thing) { return thing.Has<EndGrowingTag>() && !IsSpent(thing); }

bool Survey::IsSpent(PackedEntity bush) { return bush.Has<Demolishable>(); }

// Goes by the first item alone. An empty harvest throws, and so does a first item that is no
// product.
const ProductConfig& Survey::ProductOf(const std::vector<ItemData>& harvest) {
    return dynamic_cast<const ProductConfig&>(*harvest.at(0).Config);
}

int Survey::GoodsOn(PackedEntity stand) { return TotalOf(stand.Get<ProductStand>().State->InputItemsByIds); }

// The mark of a collection under way sits on the stand's output entity, not on the stand itself.
int Survey::CashIn(PackedEntity entity) {
    const auto& stand = entity.Get<ProductStand>();
    return stand.OutputEntity.Has<CollectingProfitFromRealView>() ? 0 : TotalOf(stand.State->OutputItemsByIds);
}

} // namespace Furrow::Playtest
