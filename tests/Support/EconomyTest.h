#pragma once

#include "Common/Inventories/ItemConfig.h"
#include "Common/Save/GameStateProvider.h"
#include "Core/Inventories/CharacterGameInventoryService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"
#include "Support/FarmTest.h"

namespace Furrow {

/// A started game, with short ways to give the player things and to look at what they have.
class EconomyTest : public FarmTest {
protected:
    using FarmTest::FarmTest;
    void SetUp() override { Game.Start(); }

    ItemData Item(const std::string& id, double count) {
        return {Resolve<AssetProvider>().TryGetItemConfig(id), count};
    }
    CharacterGameInventoryService& Inventory() { return Resolve<CharacterGameInventoryService>(); }
    GameState& Saved() { return Resolve<GameStateProvider>().State(); }
    double Visible(const std::string& id) { return Inventory().GetItemCount(id); }

    /// To the saved and the visible count.
    void Give(const std::string& id, double count) {
        Inventory().AddSaveInventoryRequest(Item(id, count));
        Inventory().AddTemporaryInventoryRequest(Item(id, count));
    }
};

} // namespace Furrow
