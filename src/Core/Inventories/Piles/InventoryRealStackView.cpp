/*
 * Adds and removes the pieces of a pile, and updates the piece list, the sums by item and, where
 * there is one, the saved list together. A piece's slot is its index in TempItems. Removing one
 * moves the later pieces down in the list but leaves their nodes where they are, so the caller has
 * to place them again.
 */
#include "Core/Inventories/Piles/InventoryRealStackView.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EcsParentFactory.h"
#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Inventories/Piles/Pile.h"

namespace Furrow {

Vec3 InventoryRealStackView::GetItemPositionByIndex(int index) const { return Pile->GetPositionByIndex(index); }

Quat InventoryRealStackView::GetNextItemRotation() const { return Pile->ObjectOrientation(); }

void InventoryRealStackView::AddItem(const ItemData& item, PackedEntity piece, bool ignoreSave) {
    Node* node = EcsFactory::NodeOf(piece);
    if (node) {
        // Takes the first free slot, which is the number of pieces, so it must run before the
        // piece is added to TempItems: with two pieces it is slot 2.
        node->SetPose(GetNextItemPosition(), GetNextItemRotation());
        node->SetParent(&Pile->Holder());
    }
    EcsParentFactory::SetParent(piece, Owner);
    TempItems.push_back({item, piece, node});
    InventoryOperationsUtils::AddToItem(TempInventory, item);
    // With ignoreSave the saved list can be shorter than TempItems, so the removals test the index
    // against its own length.
    if (State && !ignoreSave) State->Items.emplace_back(item.Id(), item.Count);
}

void InventoryRealStackView::RemoveItem(int index) {
    // This refers into TempItems, so all that needs the piece has to come before the erase.
    const Piece& piece = TempItems.at(static_cast<std::size_t>(index));
    EcsParentFactory::Unparent(piece.Entity);
    InventoryOperationsUtils::Withdraw(TempInventory, piece.ItemData);
    TempItems.erase(TempItems.begin() + index);
    if (State && index < std::ssize(State->Items)) State->Items.erase(State->Items.begin() + index);
}

bool InventoryRealStackView::TryRemoveItem(int index, double amount) {
    ItemData& item = TempItems.at(static_cast<std::size_t>(index)).ItemData;
    // Taking 5 or more from a piece of 5 removes it, and taking 2 leaves 3. An amount beyond the
    // piece is not carried over to another one; that is left to the caller.
    if (amount >= item.Count) {
        RemoveItem(index);
        return true;
    }
    item.Count -= amount;
    InventoryOperationsUtils::Withdraw(TempInventory, item.Id(), amount);
    if (State && index < std::ssize(State->Items)) State->Items[static_cast<std::size_t>(index)].second = item.Count;
    return false;
}

} // namespace Furrow
