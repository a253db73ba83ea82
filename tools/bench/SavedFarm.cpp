/*
 * Makes the saved farms that benchmarks start from, by running a real game on a store in memory
 * and keeping the store's entries after the game has quit. `FarmBuilder` fills the grids of a
 * fresh game directly, while the bot's farm is played up to the last level. Each farm is built
 * when it is first asked for and then kept in a static, so the first caller bears the cost and the
 * returned references stay valid.
 */
#include "bench/SavedFarm.h"

#include <map>

#include "App/CommandLine.h"
#include "Common/Ecs/EntityRecords.h"
#include "Common/Guid/GuidGenerator.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/Weeds/WeedsFactory.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Core/ObjectPlacements/Grids/GridUtils.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementFactory.h"
#include "Engine/Base/Random.h"
#include "Engine/Ecs/Filter.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "playtest/Bot/Farmer.h"
#include "playtest/Simulation.h"

namespace Furrow::Bench {
namespace {

// Beds along one side of a generated garden; the other side is the count divided by this. So 640
// beds make a grid of 8 by 80, and 6400 one of 80 by 80. The division drops remainders: 700 also
// gives 640 beds.
constexpr int GeneratedGardenDepth = 80;

/// Fills every grid of a running game through the game's own factories.
class FarmBuilder {
public:
    FarmBuilder(Playtest::Simulation& game, bool withWeeds) : _game(game), _run(game.Run()), _withWeeds(withWeeds) {}

    // Clears what already stands on the grids, then fills each cell that is available.
    void Build() {
        auto& world = _run.Resolve<Ecs::World>();
        for (auto [entity, object] : Ecs::Filter<Inc<GridObject>>(world)) {
            if (object.State->Cells) world.GetOrAdd<Destroy>(entity);
        }
        // `Destroy` is only a mark. This frame lets the game act on it, before the loop below asks
        // which cells are available.
        _game.Frame();
        for (auto [entity, grid] : Ecs::Filter<Inc<Grid>>(world)) {
            for (const Vec2Int& cell : GridUtils::LeftBottomCellToCells({}, grid.Zone->gridSize)) {
                if (grid.IsCellAvailable(cell)) Fill(world.Pack(entity), cell);
            }
        }
        _run.Resolve<GameStateProvider>().State().TutorialState = {true, true, true, true, true};
    }

private:
    template <class T>
    const T& Item(const std::string& id) const {
        // The cast is to a reference, so an id of another kind of item throws instead of giving
        // null.
        return dynamic_cast<const T&>(*_run.Resolve<AssetProvider>().ItemConfigs().at(id));
    }

    void Fill(PackedEntity grid, Vec2Int cell) {
        // Crops that take minutes, so that they are still growing when a measurement ends.
        static const std::pair<const char*, const char*> crops[] = {
            {"garden_bed", "tomato_seed"}, {"field", "potato_seed"},         {"flower_bed", "tulip_seed"},
            {"field", "corn_seed"},        {"flower_bed", "sunflower_seed"}, {"field", "pumpkin_seed"}};
        if (grid.Get<Grid>().Tag() == GridZoneTag::Market) return Stock(Place("small_stand", grid, cell));

        // The count goes up first, so the first bed is number 1 and takes the second pair, a field
        // with potatoes. Every seventh bed gets weeds. As there are six pairs, the weeds move on
        // through them: bed 7 has pair 1, bed 14 pair 2.
        const auto& [bedId, seedId] = crops[++_beds % std::size(crops)];
        const PackedEntity bed = Place(bedId, grid, cell);
        if (_withWeeds && _beds % 7 == 0) {
            // Weeds are added until the factory refuses another.
            while (_run.Resolve<WeedsFactory>().GrowOn(bed)) {
            }
        } else {
            Sow(bed, Item<PlantConfig>(seedId));
        }
    }

    PackedEntity Place(const std::string& itemId, PackedEntity gridEntity, Vec2Int cell) {
        const Grid& grid = gridEntity.Get<Grid>();
        const std::string guid = GuidGenerator::GenerateGuid();
        const std::vector<Vec2Int> cells{cell};
        // The grid's state and the new object share one guid, which is how the saved grid refers
        // to what stands on it.
        grid.State->AddGridObject(guid, cells);
        return _run.Resolve<ObjectPlacementFactory>().Create(Item<IPlaceableObjectConfig>(itemId), guid, gridEntity,
                                                             grid.Zone->Id(), cells,
                                                             grid.GetObjectWorldPosition(cell, {1, 1}), {});
    }

    void Sow(PackedEntity bed, const PlantConfig& seed) {
        const std::string guid = GuidGenerator::GenerateGuid();
        const PackedEntity plant = _run.Resolve<PlantFactory>().Create(seed, {}, {}, guid);
        // Leaves at least 45 of the growth time to go: a crop that takes 120 starts somewhere from
        // 0 to 75. Seeds used here must therefore take longer than 45.
        plant.Get<GrowingObject>().State->CurrentGrowingTime = GameRandom().Range(0.0f, seed.GrowthTime - 45);
        // The bed's state names the plant by its guid; the call after it connects the two live
        // entities.
        bed.Get<GardenBed>().State->ProductId = guid;
        PlantFactory::ConnectPlantWithGardenBed(plant, bed);
    }

    void Stock(PackedEntity entity) {
        auto& stand = entity.Get<ProductStand>();
        stand.SetProduct(&Item<ProductConfig>("tomato"));
        stand.InputEntity.Get<GameInventory>().AddToSave(*stand.MaxProducts());
    }

    Playtest::Simulation& _game;
    GameRun& _run;
    bool _withWeeds;
    std::size_t _beds = 0;
};

SavedFarm BuildOn(const ContentFiles& files, bool withWeeds) {
    SavedFarm farm{LoadGameContent(files), {}};
    Services::MemoryKeyValueStore store;
    Playtest::Simulation game(*farm.Content, store);
    game.Start();
    FarmBuilder(game, withWeeds).Build();
    game.Quit();
    // Read only after the quit, so that the entries include what the game stores on its way out.
    farm.Store = store.Stored();
    return farm;
}

ContentFiles ShippedContent() { return ReadContentFolder(ContentBesideProgram()); }

} // namespace

const SavedFarm& SavedFarm::Full() {
    static const SavedFarm farm = BuildOn(ShippedContent(), true);
    return farm;
}

const SavedFarm& SavedFarm::OfTheBot() {
    static const SavedFarm farm = [] {
        SavedFarm played{LoadGameContent(ShippedContent()), {}};
        Services::MemoryKeyValueStore store;
        Playtest::Simulation game(*played.Content, store);
        game.Start();
        Playtest::Diary diary;
        Playtest::Farmer farmer(game, diary);
        farmer.PlayToLevel(farmer.LastLevel());
        game.Quit();
        played.Store = store.Stored();
        return played;
    }();
    return farm;
}

// Keeps one farm for each count. A `std::map` does not move its entries when it grows, so
// references handed out earlier stay valid.
const SavedFarm& SavedFarm::WithBeds(int count) {
    static std::map<int, SavedFarm> farms;
    if (!farms.contains(count)) {
        ContentFiles files = ShippedContent();
        // The plot stays, out of use, for whatever else of the scene refers to it.
        files["Prefabs/Farm/ShippedPlot"] = files.at("Prefabs/Farm/Plot");
        // The new plot takes the shipped one as its template under the copied name, since under
        // its own it would refer to itself. Doubled braces are how `fmt` writes single ones.
        files["Prefabs/Farm/Plot"] = fmt::format(
            R"({{"Template": "Prefabs/Farm/ShippedPlot", "Overrides": {{
                "MarketGrid": {{"Active": false}},
                "GardenGrid": {{"Components": {{"GridZone": {{"GridSize": [{}, {}], "Holes": [], "Centered": false}}}}}}}}}})",
            count / GeneratedGardenDepth, GeneratedGardenDepth);
        // The right side is evaluated first, so a build that throws leaves no empty farm in the
        // map.
        farms[count] = BuildOn(files, false);
    }
    return farms.at(count);
}

} // namespace Furrow::Bench
