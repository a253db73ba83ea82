/*
 * Makes a well-filled save by playing the part of a very busy player. A game is started on an
 * empty store in memory, and the builder walks through the item configs: what can be placed is put
 * on the first grid with room and then equipped, and the rest goes into the bag. The game is then
 * restarted and quit, and the text left in the store is the result. The builder writes straight
 * into the live GameState, so it has to record by hand, under one GUID, what belongs together.
 */
#include "Common/Guid/GuidGenerator.h"
#include "Common/Prefabs/PrefabsConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/Grids/GridUtils.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Core/ObjectPlacements/PlacementHologram.h"
#include "Engine/Ecs/Filter.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "playtest/Simulation.h"
#include "safety/Saves.h"

namespace Furrow::Safety {
namespace {

/// Goes by what the content has, so that a new crop or building is tried without a word here.
class RichFarmBuilder {
public:
    explicit RichFarmBuilder(GameRun& run)
        : _run(run), _assets(run.Resolve<AssetProvider>()), _saved(run.Resolve<GameStateProvider>().State()) {}

    void Build() {
        for (const auto& [id, item] : _assets.ItemConfigs()) {
            if (const auto* building = dynamic_cast<const IPlaceableObjectConfig*>(item)) {
                Equip(Place(id, *building));
            } else {
                // Coins and the level are items like the others, told apart only by their id.
                _saved.InventoryState.ItemsByIds[id] = id == "coin" ? 20000 : id == "level" ? Level : 25;
            }
        }
        // Kept equal to the level put in the bag above.
        _saved.InventoryState.ShowNewLevelCount = Level;
        _saved.TutorialState = {true, true, true, true, true};
    }

private:
    static constexpr int Level = 9;

    // Takes the first cell that fits, grid by grid. The same GUID goes to the shop's state, the
    // grid's state and the factory, which ties the three records to one object.
    PackedEntity Place(const std::string& id, const IPlaceableObjectConfig& config) {
        const auto& prefab = *_assets.Settings().PrefabsConfig->RequirePrefabData(config.PrefabType()).Prefab;
        const PlacementHologram& room = prefab.GetComponent<PlacementHologramComponent>()->Hologram();
        auto& world = _run.Resolve<Ecs::World>();
        auto& factory = _run.Resolve<ObjectPlacementFactory>();
        const std::string guid = GuidGenerator::GenerateGuid();
        _saved.BuildingShopItemsState.States.GetOrCreateState(id).ObjectIds.push_back(guid);
        for (auto [entity, grid] : Ecs::Filter<Inc<Grid>>(world)) {
            if (GridTagExtensions::DoesNotContain(room.GridZoneTags, grid.Tag())) continue;
            // Starting from the zero cell with the size of the whole grid, this lists each cell of
            // the grid.
            for (const Vec2Int& cell : GridUtils::LeftBottomCellToCells({}, grid.Zone->gridSize)) {
                if (!grid.CanPlaceAt(cell, room.Size)) continue;
                // An object for an edge takes one encoded edge instead of a set of cells, and only
                // horizontal edges are tried.
                if (room.PlaceType == PlaceType::Edge) {
                    const int edge = GridUtils::EncodeEdge(cell, EdgeType::Horizontal);
                    grid.State->OccupyEdge(guid, edge);
                    const Vec3 at = GridUtils::GetEdgePosition(cell, EdgeType::Horizontal, *grid.Zone, grid.CellSize);
                    return factory.Create(config, guid, world.Pack(entity), grid.Zone->Id(), edge, at, {});
                }
                const auto cells = GridUtils::LeftBottomCellToCells(cell, room.Size);
                grid.State->AddGridObject(guid, cells);
                // Returning here also ends the walk over the filter as soon as a new entity has
                // been made.
                return factory.Create(config, guid, world.Pack(entity), grid.Zone->Id(), cells,
                                      grid.GetObjectWorldPosition(cell, room.Size), {});
            }
        }
        // Leaves MakeRichSave as well, so a farm that lacks a building never becomes a save.
        throw std::runtime_error("The farm has no room for " + id);
    }

    // Only beds and stands are filled. Other objects stay as the factory made them.
    void Equip(PackedEntity object) {
        if (auto* bed = object.Find<GardenBed>()) {
            const auto& seed = First<PlantConfig>([&](auto& plant) { return plant.GardenBedType == bed->Type; });
            const std::string guid = GuidGenerator::GenerateGuid();
            const PackedEntity plant = _run.Resolve<PlantFactory>().Create(seed, {}, {}, guid);
            // Leaves 10 still to grow: a growth time of 60 starts at 50.
            plant.Get<GrowingObject>().State->CurrentGrowingTime = seed.GrowthTime - 10;
            // The bed's state names the plant by the GUID the plant was created with, and the two
            // live entities are joined separately on the next line.
            bed->State->ProductId = guid;
            PlantFactory::ConnectPlantWithGardenBed(plant, object);
            _run.Resolve<WeedsFactory>().GrowOn(object);
        } else if (auto* stand = object.Find<ProductStand>()) {
            // Must come before the stock is filled, as the id of the selected product is the key
            // for it.
            stand->SetProduct(
                &First<ProductConfig>([&](auto& goods) { return goods.ProductStandType == stand->Type; }));
            stand->State->InputItemsByIds[stand->SelectProduct->Id()] = 5;
            stand->State->OutputItemsByIds["coin"] = 37;
        }
    }

    // Returns a reference to the config held by the assets, not a copy, so its address can be
    // handed to a stand. Configs of another type give null in the cast and are passed over.
    template <class Config, class Test>
    const Config& First(Test fits) const {
        for (const auto& [id, item] : _assets.ItemConfigs()) {
            if (const auto* config = dynamic_cast<const Config*>(item); config && fits(*config)) return *config;
        }
        throw std::runtime_error("A bed or a stand has no item that suits it");
    }

    GameRun& _run;
    AssetProvider& _assets;
    GameState& _saved;
};

} // namespace

std::string MakeRichSave(const Resources& content) {
    const Log::Capture quiet;
    // Declared before the game, so that it is destroyed after it.
    Services::MemoryKeyValueStore store;
    Playtest::Simulation game(content, store);
    game.Start();
    // The builder holds references into the current run, so it is a temporary that is gone before
    // the restart.
    RichFarmBuilder(game.Run()).Build();
    game.Restart();
    game.Quit();
    return StoredSave(store);
}

} // namespace Furrow::Safety
