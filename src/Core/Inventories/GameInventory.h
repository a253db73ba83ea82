#pragma once

#include <functional>
#include <span>

#include "Common/Inventories/ItemData.h"
#include "Common/Save/ItemCounts.h"

namespace Furrow {

/// What an entity holds. The saved counts change when a transfer is decided, and the visible ("temporary") ones when
/// the player has seen it arrive.
struct GameInventory {
    using SaveFunc = std::function<void(const ItemData&)>;

    ItemCounts TemporaryItemsByIds;
    /// The very map of the owner's saved state.
    ItemCounts* SaveItemsByIds = nullptr;
    SaveFunc AddToSaveFunc;
    SaveFunc WithdrawFromSaveFunc;
    bool WasTemporaryUpdated = false;
    bool WasSaveUpdated = false;
    /// As of the last change check.
    bool HasAnyTemporaryItems = false;

    void AddToSave(const ItemData& item);
    void AddToSave(std::span<const ItemData> items);
    void WithdrawFromSave(const ItemData& item);
    void WithdrawFromSave(std::span<const ItemData> items);
    void AddToTemporary(const ItemData& item);
    void AddToTemporary(std::span<const ItemData> items);
    void WithdrawFromTemporary(const ItemData& item);
    void WithdrawFromTemporary(std::span<const ItemData> items);

    // These read the visible counts.
    double GetAllItemsCount() const;
    double GetMaxItemsCount(const std::string& id) const;
    bool HasEnough(const ItemData& item) const;
    bool HasEnough(std::span<const ItemData> items) const;
    bool CheckHasAnyTemporaryItems() const;

    double GetSaveItemsCount(const std::string& id) const;
    bool HasSaveEnough(const ItemData& item) const;
    bool HasSaveEnough(std::span<const ItemData> items) const;
};

/// These two last from one run of the inventory feature to the next, so the ticking services see them.
struct SaveGameInventoryChangedTag {};
struct TemporaryGameInventoryChangedTag {};

} // namespace Furrow
