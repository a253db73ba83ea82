/*
 * Compares what the game has saved with what its live entities hold and describes each
 * disagreement in a line of text. An Inspection is made for one look at a running game; its checks
 * add to a shared list and carry on after a fault. FindFaults covers links and limits that do not
 * depend on items under way. FindFaultsAtRest compares saved counts with what can be seen, which
 * is meaningful only once HasAllLanded gives true, since saved counts run ahead of items still in
 * flight.
 */
#include "safety/Invariants.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Maps/MapInfoProvider.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Piles/InventoryRealStackView.h"
#include "Core/Loot/DroppedItem.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/PlaceableObject.h"
#include "Engine/Ecs/Filter.h"
#include "playtest/Simulation.h"

namespace Furrow::Safety {
namespace {

// Holds references into the current run, so it must not be kept once that run quits or restarts.
class Inspection {
public:
    // Throws Failure when the game is not running.
    explicit Inspection(const Playtest::Simulation& game)
        : _run(game.Run()), _world(_run.Resolve<Ecs::World>()), _registry(_run.Resolve<EntityRegistryService>()) {}

    void Counts() {
        for (auto [entity, inventory] : All<GameInventory>()) {
            for (const ItemCounts* counts : {inventory.SaveItemsByIds, &inventory.TemporaryItemsByIds}) {
                for (const auto& [id, count] : *counts) {
                    // NaN already fails the first comparison; isfinite is there for infinity.
                    Require(count >= 0 && std::isfinite(count), "{} holds {} {}", NameOf(entity), count, id);
                }
            }
        }
    }

    // Starts from the grid's records and looks for the objects; PlacedObjects goes the other way.
    // Both are needed, since a stale entry on one side cannot be found from the other.
    void Grids() {
        for (auto [entity, grid] : All<Grid>()) {
            std::size_t cellCount = 0;
            for (const auto& [id, cells] : grid.State->ObjectIdToCellsMap) {
                const GridObjectState* footprint = FootprintOn(entity, id);
                // An object that holds an edge instead has no cells to compare and fails here.
                Require(footprint && footprint->Cells == cells, "{} is not on the cells that its grid gives it", id);
                for (const Vec2Int& cell : cells) {
                    const std::string* owner = grid.State->ObjectOn(cell);
                    Require(owner && *owner == id && !grid.IsHole(cell), "{} may not be on {}, {}", id, cell.x, cell.y);
                }
                cellCount += cells.size();
            }
            // Each listed cell was checked to map back to its object, so a larger map has entries
            // that no object claims: two objects of 2 cells make 4, and a fifth entry is a fault.
            Require(cellCount == grid.State->CellToObjectIdMap.size(), "{} has cells held by nothing", NameOf(entity));
            for (const auto& [edge, id] : grid.State->OccupiedEdges) {
                const GridObjectState* footprint = FootprintOn(entity, id);
                Require(footprint && footprint->EdgeHash == edge, "{} is not on the edge that its grid gives it", id);
            }
        }
    }

    void PlacedObjects() {
        // Objects marked for destruction are passed over, as they may have left their grid
        // already.
        for (auto [entity, object, guid] : Ecs::Filter<Inc<GridObject, GuidHolder>, Exc<Destroy>>(_world)) {
            const auto* reference = _world.Find<GridReference>(entity);
            const Grid* grid = reference ? reference->Entity.Find<Grid>() : nullptr;
            // The rest reads the grid, so an object without one is reported once and left.
            if (!Require(grid, "{} is on no grid", NameOf(entity))) continue;
            const auto& cells = object.State->Cells;
            const bool isListed = cells ? grid->State->ObjectIdToCellsMap.contains(guid.Id)
                                        : grid->State->OccupiedEdges.contains(object.State->EdgeHash.value_or(0));
            Require(isListed, "{} is not known to its grid", NameOf(entity));
            // The position is compared only for objects on cells, and not while one is being moved
            // as a hologram, when it may be away from them.
            if (!cells || _world.Has<PlacementHologramMovement>(entity)) continue;
            // Takes the first cell as the lowest corner and the last as the highest. From (2, 3)
            // to (3, 5) the size is (2, 3), as both ends count.
            const Vec3 middle = grid->GetObjectWorldPosition(cells->front(), cells->back() - cells->front() + 1);
            const Vec3 position = EcsFactory::NodeOf(_world.Pack(entity))->Position();
            Require(glm::distance(position, middle) < 0.01f, "{} stands away from its cells", NameOf(entity));
        }
    }

    void Beds() {
        for (auto [entity, bed] : All<GardenBed>()) {
            const auto* plant = _world.Find<GardenBedProductReference>(entity);
            // A bed with a plant must have saved that plant's id, and one without must have saved
            // none. Validity is asked first, so that two dead references cannot pass as equal.
            Require(plant ? plant->Entity.IsValid() && plant->Entity == _registry.Find(bed.State->ProductId)
                          : bed.State->ProductId.empty(),
                    "{} has saved another plant than it holds", NameOf(entity));
        }
        for (auto [entity, holder] : All<WeedsHolder>()) {
            std::vector<PackedEntity> saved;
            for (const auto& weed : holder.State->WeedStates) saved.push_back(_registry.Find(weed.WeedGuidId));
            // The order counts as well: the saved weeds and the live ones must match place by
            // place.
            Require(saved == holder.WeedEntities, "{} has saved other weeds than it holds", NameOf(entity));
        }
        // The loops above start from beds and cannot meet a plant or weed that lost its link, so
        // these are looked for directly.
        Require(Ecs::Filter<Inc<Plant>, Exc<GardenBedReference>>(_world).IsEmpty(), "a plant has no bed");
        Require(Ecs::Filter<Inc<Weed>, Exc<WeedHolderReference>>(_world).IsEmpty(), "a weed has no bed");
    }

    void Stands() {
        for (auto [entity, stand] : All<ProductStand>()) {
            for (const auto& [id, count] : stand.State->InputItemsByIds) {
                // Anything but the stand's own product has no room at all, so even one piece of it
                // is a fault, while a count of zero passes. With a capacity of 12, 12 products
                // pass and 13 do not.
                const int room = id == stand.State->ProductId ? stand.ProductsCapacity : 0;
                Require(count <= room, "{} holds {} {} and has room for {}", NameOf(entity), count, id, room);
            }
        }
    }

    void Identities() {
        for (const auto& [id, state] : _run.Resolve<MapInfoProvider>().MapState().EntityStates.States()) {
            // Compares addresses, not contents: the live entity must use the very state object
            // that gets saved, or its later changes would be lost. A state marked as destroyed may
            // lack its entity.
            Require(SavedStateOf(_registry.Find(id)) == state.get() || state->HasState<DestroyState>(),
                    "{} is saved and is not on the farm", id);
        }
        for (const auto& [item, bought] :
             _run.Resolve<GameStateProvider>().State().BuildingShopItemsState.States.States()) {
            for (const std::string& id : bought->ObjectIds) {
                // Each bought object is looked up by its own id, so one that has vanished shows
                // even when others of its kind remain.
                Require(_registry.Find(id).IsValid(), "the {} {} counts as bought and is not on the farm", item, id);
            }
        }
        for (const auto& [id, entity] : _registry.EntitiesByIds()) {
            // The opposite direction to the saved states: an id left behind by an entity that has
            // ended.
            Require(entity.IsValid(), "{} is gone and still registered", id);
        }
        for (auto [entity, children] : All<EcsChilds>()) {
            for (const PackedEntity& child : children.Childs) {
                Require(child.IsValid(), "{} lists a child that is gone", NameOf(entity));
            }
        }
    }

    void VisibleCounts() {
        // What lies on the ground for a collector is saved already, and is seen when it arrives.
        std::map<Ecs::Entity, ItemCounts> lying;
        // Drops still in flight are left out, and so are those credited to no inventory, as no
        // saved count includes them.
        for (auto [entity, drop] : Ecs::Filter<Inc<DroppedItem>, Exc<FlightItem>>(_world)) {
            if (!drop.CreditedTo.IsEmpty()) lying[drop.CreditedTo.Id()][drop.ItemData.Id()] += drop.ItemData.Count;
        }
        for (auto [entity, inventory] : All<GameInventory>()) {
            ItemCounts seen = inventory.TemporaryItemsByIds;
            // With 5 saved, 3 in the temporary counts and 2 lying credited to this inventory, both
            // sides come to 5.
            for (const auto& [id, count] : lying[entity]) seen[id] += count;
            RequireEqual(*inventory.SaveItemsByIds, seen, entity, "visible or lying");
        }
        for (auto [entity, inventory, pile] : All<GameInventory, InventoryRealStackView>()) {
            ItemCounts piled;
            // Pieces of one item may be spread over several entries, so they are summed by id
            // before the comparison.
            for (const auto& piece : pile.TempItems) piled[piece.ItemData.Id()] += piece.ItemData.Count;
            RequireEqual(*inventory.SaveItemsByIds, piled, entity, "in the pile");
            // Equal sums are not enough, as a pile that still expects a piece has not settled.
            Require(pile.WaitTempItems == 0, "the pile of {} still waits for a piece", NameOf(entity));
        }
    }

    Faults Found;

private:
    template <class... Components>
    Ecs::Filter<Inc<Components...>> All() const {
        // Includes entities marked for destruction, which PlacedObjects filters out for itself.
        return Ecs::Filter<Inc<Components...>>(_world);
    }

    // Gives the condition back, so that a caller can stop where later lines depend on it. The text
    // is formatted only on a fault, but the arguments are evaluated either way and must be valid
    // even when the condition fails.
    template <class... Args>
    bool Require(bool holds, fmt::format_string<Args...> fault, Args&&... args) {
        if (!holds) Found.push_back(fmt::format(fault, std::forward<Args>(args)...));
        return holds;
    }

    void RequireEqual(const ItemCounts& saved, const ItemCounts& seen, Ecs::Entity owner, const char* where) {
        // Goes through the ids of both sides, since an item that only one of them lists would
        // otherwise be missed.
        for (const ItemCounts* counts : {&saved, &seen}) {
            for (const auto& [id, count] : *counts) {
                const double savedCount = InventoryOperationsUtils::GetItemCount(saved, id);
                const double seenCount = InventoryOperationsUtils::GetItemCount(seen, id);
                Require(savedCount == seenCount, "{} has {} {} saved and {} {}", NameOf(owner), savedCount, id,
                        seenCount, where);
            }
        }
    }

    std::string NameOf(Ecs::Entity entity) const {
        // Falls back from the entity's own node to its parent's, and then to the bare number, so
        // that a fault can be named even for an entity with no node.
        if (const Node* node = EcsFactory::NodeOf(_world.Pack(entity))) return node->Name();
        const auto* parent = _world.Find<EcsParent>(entity);
        const Node* above = parent ? EcsFactory::NodeOf(parent->Entity) : nullptr;
        return above ? "a part of " + above->Name() : fmt::format("entity {}", entity);
    }

    /// Null unless the object is there, and takes itself to be on that grid.
    const GridObjectState* FootprintOn(Ecs::Entity gridEntity, const std::string& id) const {
        const PackedEntity object = _registry.Find(id);
        const auto* placed = object.Find<GridObject>();
        const auto* grid = object.Find<GridReference>();
        // The live reference and the saved grid id are separate records, and the object counts as
        // on the grid only when both agree.
        const bool isOnIt = placed && grid && grid->Entity == PackedEntity(_world.Pack(gridEntity)) &&
                            placed->State->GridId == _world.Get<Grid>(gridEntity).Zone->Id();
        return isOnIt ? placed->State : nullptr;
    }

    // Must stay declared ahead of the two below, which are resolved from it during construction.
    GameRun& _run;
    Ecs::World& _world;
    const EntityRegistryService& _registry;
};

} // namespace

Faults FindFaults(const Playtest::Simulation& game) {
    Inspection inspection(game);
    inspection.Counts();
    inspection.Grids();
    inspection.PlacedObjects();
    inspection.Beds();
    inspection.Stands();
    inspection.Identities();
    return inspection.Found;
}

bool HasAllLanded(const Playtest::Simulation& game) {
    auto& world = game.Run().Resolve<Ecs::World>();
    // A pile follows its counts a frame later.
    for (auto [entity, inventory] : Ecs::Filter<Inc<GameInventory>>(world)) {
        if (inventory.WasTemporaryUpdated) return false;
    }
    // One entity anywhere that waits for flying items or is still adding products is enough to say
    // no.
    return Ecs::Filter<Inc<WaitFlightItems>>(world).IsEmpty() && Ecs::Filter<Inc<AddingProducts>>(world).IsEmpty();
}

// Does not wait or check for rest itself; the caller runs frames until HasAllLanded holds.
Faults FindFaultsAtRest(const Playtest::Simulation& game) {
    Inspection inspection(game);
    inspection.VisibleCounts();
    return inspection.Found;
}

} // namespace Furrow::Safety
