#pragma once

#include <optional>
#include <span>

#include "Common/Inventories/ItemData.h"
#include "Common/Save/ItemCounts.h"
#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"

namespace Furrow {

class AssetProvider;
class GameStateProvider;

/// The player's saved counts. In the game scene go through `CharacterGameInventoryService`, which also keeps the
/// visible ones.
class InventoryService final : public Di::IInitializable {
public:
    InventoryService(AssetProvider& assets, GameStateProvider& gameState);

    void Initialize() override;

    void AddToItem(const std::string& id, double count);
    void AddToItem(const ItemData& item);
    void AddToItem(std::span<const ItemData> items);
    void Withdraw(const std::string& id, double count);
    void Withdraw(const ItemData& item);
    void Withdraw(std::span<const ItemData> items);

    double GetItemCount(const std::string& id) const;
    bool HasEnough(const ItemData& item) const;
    bool HasEnough(std::span<const ItemData> items) const;
    std::optional<double> TryGetMaxEnough(const std::string& id, double needCount) const;
    /// The saved game's own map, for the character's inventory to stand on.
    ItemCounts& ItemsByIds() const;

    void NotifyOnInventoryChanged(const std::string& id, double count) { OnInventoryChanged.Raise(id, count); }

    /// The item's id and the signed change.
    Signal<const std::string&, double> OnInventoryChanged;

private:
    void TryGiveStartItems();

    AssetProvider& _assets;
    GameStateProvider& _gameState;
};

} // namespace Furrow
