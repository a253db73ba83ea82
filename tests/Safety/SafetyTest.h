#pragma once

#include <cstdlib>

#include <gmock/gmock.h>

#include "Common/Save/GameStateProvider.h"
#include "Common/Save/SaveService.h"
#include "Engine/Base/Random.h"
#include "Support/FarmTest.h"
#include "safety/Saves.h"

namespace Furrow::Safety {

/// Needs the game not to be running, the first time.
inline const std::string& RichSave() {
    static const std::string text = MakeRichSave(GameContent());
    return text;
}

/// The same every time, unless FURROW_SEED moves them all to search further.
inline std::uint64_t SeedNumber(int number) {
    const char* moved = std::getenv("FURROW_SEED");
    return (moved ? std::stoull(moved) * 1'000'000 : 0) + static_cast<std::uint64_t>(number);
}

class SafetyTest : public FarmTest {
protected:
    using FarmTest::FarmTest;

    void StartOn(const std::string& save, Playtest::Setup setup = {}) {
        Game.Quit();
        Store = Services::MemoryKeyValueStore();
        StoreSave(Store, save);
        Game.Start(std::move(setup));
    }

    GameState& Saved() { return Resolve<GameStateProvider>().State(); }

    std::string Save() {
        EXPECT_TRUE(Resolve<SaveService>().SaveGameState());
        return StoredSave(Store);
    }
};

} // namespace Furrow::Safety
