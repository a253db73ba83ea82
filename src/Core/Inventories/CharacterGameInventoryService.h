#pragma once

#include <span>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"

namespace Furrow {

class CharacterProvider;
class GameInventoryRequestsService;
class InventoryService;
struct GameInventory;
struct PlayerInventoryLocator;

/// The player's inventory. It reads the visible counts, or the saved ones until the character exists.
class CharacterGameInventoryService {
public:
    CharacterGameInventoryService(InventoryService& saved, CharacterProvider& character,
                                  GameInventoryRequestsService& requests, PlayerInventoryLocator& locator);
    CharacterGameInventoryService(const CharacterGameInventoryService&) = delete;
    CharacterGameInventoryService& operator=(const CharacterGameInventoryService&) = delete;
    ~CharacterGameInventoryService();

    PackedEntity Character() const;
    double GetItemCount(const std::string& id) const;
    bool HasEnough(const ItemData& item) const;
    bool HasEnough(std::span<const ItemData> items) const;
    /// Whether the visible counts changed in the last update pass.
    bool WasTemporaryChanged() const;

    // A change that shows at once takes both the saved and the temporary request.
    void AddSaveInventoryRequest(const ItemData& item);
    void AddSaveInventoryRequest(std::span<const ItemData> items);
    void WithdrawSaveInventoryRequest(const ItemData& item);
    void WithdrawSaveInventoryRequest(std::span<const ItemData> items);
    void AddTemporaryInventoryRequest(const ItemData& item);
    void AddTemporaryInventoryRequest(std::span<const ItemData> items);
    void WithdrawTemporaryInventoryRequest(const ItemData& item);
    void WithdrawTemporaryInventoryRequest(std::span<const ItemData> items);

private:
    GameInventory* CharacterInventory() const;

    InventoryService& _saved;
    CharacterProvider& _character;
    GameInventoryRequestsService& _requests;
    PlayerInventoryLocator& _locator;
};

} // namespace Furrow
