/*
 * Runs the game on a SQLite store in a temporary folder, so that a test can close it, change or
 * copy its files and start it again. The fixture stores a rich save before each test. A game on
 * that folder loads it and gains a gem with each save it tries, so the gem count tells which save
 * a later start has played.
 */
#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include <gmock/gmock.h>

#include "Common/Inventories/InventoryService.h"
#include "Engine/Ui/Queries.h"
#include "Host/Sqlite/SqliteStore.h"
#include "Safety/SafetyTest.h"
#include "playtest/TemporaryFolder.h"

namespace Furrow::Safety {

/// The game on a store in a real folder. Its gems number its saves.
struct GameOnDisk {
    explicit GameOnDisk(const std::filesystem::path& folder, Playtest::Setup setup = {})
        : Store(folder), Game(GameContent(), Store) {
        Game.Start(std::move(setup));
    }

    int SaveNumber() const { return Math::ToInt(Playtest::ItemCount(Game, "gem")); }

    // The gem is added before the save, so a failed save leaves the running game ahead of the
    // disk: with 5 gems stored, the game has 6 and the next start is back at 5.
    bool SaveNext() {
        Game.Run().Resolve<InventoryService>().AddToItem("gem", 1);
        return Game.Run().Resolve<SaveService>().SaveGameState();
    }

    // Declared before the game, which is built on it and so has to be destroyed first.
    Host::SqliteStore Store;
    Playtest::Simulation Game;
};

class DiskTest : public testing::Test {
protected:
    void SetUp() override {
        // Closed when this returns, before the test opens a store of its own on the folder.
        Host::SqliteStore store(Folder.Path());
        StoreSave(store, RichSave());
    }

    std::string SaveOnDisk() const { return StoredSave(Host::SqliteStore(Folder.Path())); }

    /// The line over the game that says that the farm is not being saved, in the frame that follows.
    static std::optional<std::string> UnsavedLine(GameOnDisk& run) {
        run.Game.Frame();
        for (const std::string& text : Ui::VisibleTexts()) {
            if (text.starts_with("Your farm is not being saved")) return text;
        }
        return std::nullopt;
    }

    /// How the line ends for that reason.
    static std::string Ending(const char* why) { return fmt::format(":\n{}.", why); }

    void ExpectToPlayOnUnsaved(GameOnDisk& run, std::string_view why) {
        EXPECT_EQ(Playtest::ItemCount(run.Game, "coin"), 20000);
        EXPECT_FALSE(run.SaveNext());
        // Taking the errors out leaves the list empty for what the test checks next.
        EXPECT_THAT(std::exchange(Logged.Errors, {}), testing::Contains(testing::HasSubstr("Could not write")));
        EXPECT_THAT(UnsavedLine(run), testing::Optional(testing::EndsWith(why)));
        Playtest::Script("walk-to Bed1\nhold Interact 1\nwithin 5 expect-item carrot = 28").Run(run.Game, std::cout);
    }

    Playtest::TemporaryFolder Folder;
    Log::Capture Logged;
};

/// The files of a data folder, by name.
using FolderFiles = std::map<std::string, std::string, std::less<>>;

inline FolderFiles ReadFolder(const std::filesystem::path& folder) {
    FolderFiles files;
    for (const auto& file : std::filesystem::directory_iterator(folder)) {
        if (!file.is_regular_file()) continue;
        std::ifstream in(file.path(), std::ios::binary);
        files[file.path().filename()] = {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    return files;
}

// Replaces files of the same name and leaves others in the folder as they are.
inline void WriteFolder(const std::filesystem::path& folder, const FolderFiles& files) {
    for (const auto& [name, bytes] : files) std::ofstream(folder / name, std::ios::binary) << bytes;
}

} // namespace Furrow::Safety
