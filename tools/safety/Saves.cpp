/*
 * Moves save texts in and out of a key-value store, and tries the game on a damaged one.
 * PlayDamagedSave gathers faults from three sources: errors logged while it listens, a save that
 * fails, and objects missing from the first save after loading.
 */
#include "safety/Saves.h"

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Engine/Render/DrawList.h"
#include "safety/Wanderer.h"

namespace Furrow::Safety {
namespace {

/// A plant that was saved as harvested is rightly cleared away.
void FindLostObjects(const GameState& before, const GameState& after, Faults& faults) {
    // Objects are looked up under the same map, so one that turns up on another map counts as
    // gone. If the whole map is missing, so are all its objects.
    for (const auto& [mapId, map] : before.MapsState.MapStates.States()) {
        const MapState* mapAfter = after.MapsState.MapStates.TryGetState(mapId);
        for (const auto& [id, object] : map->EntityStates.States()) {
            const auto* health = object->TryGetState<HealthState>();
            const bool isKept = mapAfter && mapAfter->EntityStates.TryGetState(id);
            if (!isKept && !(health && health->IsDied)) faults.push_back(id + " has gone from the save");
        }
    }
}

} // namespace

// Throws std::out_of_range when nothing has been stored under the key.
std::string StoredSave(const Services::BufferedKeyValueStore& store) {
    return store.Stored().at(std::string(SaveService::GameStateSaveKey));
}

void StoreSave(Services::IKeyValueStore& store, const std::string& text) {
    store.Set(SaveService::GameStateSaveKey, text);
    if (const auto result = store.Flush(); !result) throw std::runtime_error(*result.Error);
}

// Cuts from the colon up to the next comma, so "LastSaveTimestamp":123, becomes
// "LastSaveTimestamp":, and the result is fit for comparing, not for parsing. Both keys must be
// present.
std::string WithoutClocks(const std::string& text) {
    std::string rest = text;
    for (const std::string_view key : {R"("LastSaveTimestamp":)", R"("TotalTimeInGameInSeconds":)"}) {
        const std::size_t start = rest.find(key) + key.size();
        rest.erase(start, rest.find(',', start) - start);
    }
    return rest;
}

Faults PlayDamagedSave(const Resources& content, const std::string& text, int turns) {
    const GameState before = SaveReader::FromText(text);
    Faults faults;
    const Log::Listener listener([&](Log::Level level, std::string_view message) {
        const bool isFromLaterVersion = message == "Need realize Updater to new version";
        // Logged errors stop being added once five faults are listed, so one that repeats does not
        // flood the result.
        if (level == Log::Level::Error && !isFromLaterVersion && faults.size() < 5) faults.emplace_back(message);
    });
    Services::MemoryKeyValueStore store;
    StoreSave(store, text);
    Playtest::Simulation game(content, store);
    game.Start();
    // Saved before the first turn, so that a missing object is due to loading and not to play.
    if (!game.Run().Resolve<SaveService>().SaveGameState()) faults.emplace_back("the game does not save");
    FindLostObjects(before, SaveReader::FromText(StoredSave(store)), faults);

    // Seeded from the text, so that the walk depends on the save and needs no seed of its own.
    Wanderer wanderer(game, std::hash<std::string>()(text));
    for (int turn = 0; turn < turns; ++turn) wanderer.Act();
    Render::DrawList list;
    Render::BuildDrawList(list);
    // A save that cannot be read would be logged here.
    game.Restart(3600);
    game.Quit();
    return faults;
}

} // namespace Furrow::Safety
