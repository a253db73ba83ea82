/*
 * Gives other code one view of the player's items, whether or not the character has an inventory
 * component yet. Reads and saved changes go to the component if there is one and otherwise to the
 * saved inventory. Temporary changes need the component and are dropped without it. The component
 * is looked up anew on each call, so the switch from one source to the other needs no notice.
 */
#include "Core/Inventories/CharacterGameInventoryService.h"

#include "Common/Inventories/InventoryService.h"
#include "Common/Inventories/PlayerInventoryLocator.h"
#include "Core/Characters/CharacterProvider.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/GameInventoryRequestsService.h"

namespace Furrow {

CharacterGameInventoryService::CharacterGameInventoryService(InventoryService& saved, CharacterProvider& character,
                                                             GameInventoryRequestsService& requests,
                                                             PlayerInventoryLocator& locator)
    : _saved(saved), _character(character), _requests(requests), _locator(locator) {
    // The locator holds a plain pointer to this object, which is why the destructor has to take it
    // back.
    _locator.Inventory = this;
}

CharacterGameInventoryService::~CharacterGameInventoryService() {
    // If another instance has registered itself in the meantime, its pointer is left in place.
    if (_locator.Inventory == this) _locator.Inventory = nullptr;
}

PackedEntity CharacterGameInventoryService::Character() const { return _character.Entity(); }

GameInventory* CharacterGameInventoryService::CharacterInventory() const { return Character().Find<GameInventory>(); }

double CharacterGameInventoryService::GetItemCount(const std::string& id) const {
    const GameInventory* inventory = CharacterInventory();
    // Despite its name, GetMaxItemsCount gives the visible count, which can differ from the saved
    // one while a transfer is under way.
    return inventory ? inventory->GetMaxItemsCount(id) : _saved.GetItemCount(id);
}

// Wraps the item in a span of length one, so both overloads share the choice of source.
bool CharacterGameInventoryService::HasEnough(const ItemData& item) const { return HasEnough({&item, 1}); }

bool CharacterGameInventoryService::HasEnough(std::span<const ItemData> items) const {
    const GameInventory* inventory = CharacterInventory();
    return inventory ? inventory->HasEnough(items) : _saved.HasEnough(items);
}

bool CharacterGameInventoryService::WasTemporaryChanged() const {
    return Character().Has<TemporaryGameInventoryChangedTag>();
}

void CharacterGameInventoryService::AddSaveInventoryRequest(const ItemData& item) {
    const GameInventory* inventory = CharacterInventory();
    // The component's function is called directly and not through AddToSave, so WasSaveUpdated is
    // not set here. The change check also listens to the saved inventory's own signal.
    inventory ? inventory->AddToSaveFunc(item) : _saved.AddToItem(item);
}

void CharacterGameInventoryService::AddSaveInventoryRequest(std::span<const ItemData> items) {
    for (const ItemData& item : items) AddSaveInventoryRequest(item);
}

void CharacterGameInventoryService::WithdrawSaveInventoryRequest(const ItemData& item) {
    const GameInventory* inventory = CharacterInventory();
    inventory ? inventory->WithdrawFromSaveFunc(item) : _saved.Withdraw(item);
}

void CharacterGameInventoryService::WithdrawSaveInventoryRequest(std::span<const ItemData> items) {
    for (const ItemData& item : items) WithdrawSaveInventoryRequest(item);
}

void CharacterGameInventoryService::AddTemporaryInventoryRequest(const ItemData& item) {
    // The request service fetches the component without a check, so its presence is tested first.
    // Without it there are no visible counts to change, and GetItemCount reads the saved ones.
    if (CharacterInventory()) _requests.AddTemporaryInventoryRequest(Character(), item);
}

void CharacterGameInventoryService::AddTemporaryInventoryRequest(std::span<const ItemData> items) {
    for (const ItemData& item : items) AddTemporaryInventoryRequest(item);
}

void CharacterGameInventoryService::WithdrawTemporaryInventoryRequest(const ItemData& item) {
    if (CharacterInventory()) _requests.WithdrawTemporaryInventoryRequest(Character(), item);
}

void CharacterGameInventoryService::WithdrawTemporaryInventoryRequest(std::span<const ItemData> items) {
    for (const ItemData& item : items) WithdrawTemporaryInventoryRequest(item);
}

} // namespace Furrow
