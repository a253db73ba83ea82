/*
 * Brings each changed pile into line with its entity's temporary counts. An empty pile with a
 * saved state is first rebuilt from its list. Then each item's count is compared with the sum of
 * its pieces, and the difference is added as new pieces or taken from the oldest. Once all items
 * are done, the remaining pieces are moved up to close the gaps.
 */
#include "Core/Inventories/Piles/InventoryRealStackViewSystem.h"

#include <limits>
#include <utility>

#include "Common/Ecs/EntityRecords.h"
#include "Common/Inventories/InventoryOperationsUtils.h"
#include "Common/Rewards/RewardUtils.h"
#include "Common/Save/EntitySaveStates.h"
#include "Core/Inventories/Piles/InventoryStackFactory.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

// New pieces go to the end, so walking from index 0 meets the oldest first. Taking 4 from pieces
// of 3 and 5 removes the first and leaves 4 in the second; the amount then falls below zero and
// the loop ends.
void RemoveOldestPieces(InventoryRealStackView& view, const std::string& id, double amount) {
    for (int index = 0; index < view.PieceCount() && amount > 0;) {
        // A copy, because TryRemoveItem may erase the piece or lower its count, while its entity
        // and former count are needed below. The index stays put after a removal, since the next
        // piece has moved into that slot.
        const InventoryRealStackView::Piece piece = view.TempItems[static_cast<std::size_t>(index)];
        if (piece.ItemData.Id() != id) {
            ++index;
            continue;
        }
        // Removal only detaches the piece, so its entity is marked for destruction here. One that
        // was used in part stays.
        if (view.TryRemoveItem(index, amount) && piece.Entity.IsValid()) piece.Entity.GetOrCreate<Destroy>();
        amount -= piece.ItemData.Count;
    }
}

void ClosePileGaps(const InventoryRealStackView& view) {
    for (int index = 0; index < view.PieceCount(); ++index) {
        Node* piece = view.TempItems[static_cast<std::size_t>(index)].Transform;
        // A piece without a node is passed over but still keeps its slot.
        if (piece) piece->SetPosition(view.GetItemPositionByIndex(index));
    }
}

} // namespace

void InventoryRealStackViewSystem::Run() {
    for (auto [entity, view, inventory] : _changed) {
        // Pieces that flew in are not listed in the state, so only an empty pile can be one that was just loaded.
        if (view.State && view.TempItems.empty()) Restore(view);
        bool changed = false;
        // The |= calls Match for each item, where a short-circuiting || would stop at the first
        // change.
        for (const auto& [id, count] : inventory.TemporaryItemsByIds) changed |= Match(view, id, count);
        if (changed) ClosePileGaps(view);
    }
}

// AddPiece appends to State->Items, so the old entries are moved out before the loop, and those
// that can be shown enter themselves again.
void InventoryRealStackViewSystem::Restore(InventoryRealStackView& view) {
    // The list is written anew, to stay in step with the slots when an entry can no longer be shown.
    for (const auto& [id, count] : std::exchange(view.State->Items, {})) {
        const ItemConfig* config = _assets.FindItemConfig(id);
        if (config && count > 0) AddPiece(view, {config, count});
    }
}

bool InventoryRealStackViewSystem::Match(InventoryRealStackView& view, const std::string& id, double visibleCount) {
    // Written as a negation so that a count that is not a number also clears the item.
    if (!(visibleCount > 0)) {
        const int countBefore = view.PieceCount();
        // An infinite amount stays infinite after each subtraction, so no piece of this item is
        // left.
        RemoveOldestPieces(view, id, std::numeric_limits<double>::infinity());
        view.TempInventory[id] = 0;
        return view.PieceCount() != countBefore;
    }
    // A sum of 5 with a visible count of 8 gives 3 to add, and with a visible count of 3 it gives
    // -2, to be taken away.
    const double delta = visibleCount - InventoryOperationsUtils::GetItemCount(view.TempInventory, id);
    if (delta < 0) {
        RemoveOldestPieces(view, id, -delta);
    } else if (const ItemConfig* config = _assets.FindItemConfig(id)) {
        for (const ItemData& piece : RewardUtils::SplitItems({config, delta})) AddPiece(view, piece);
    }
    return delta != 0;
}

void InventoryRealStackViewSystem::AddPiece(InventoryRealStackView& view, const ItemData& item) {
    const PackedEntity piece = _factory.CreateItem(item, view.GetNextItemPosition());
    // A piece that could not be made is not counted, so the sum stays short and the next Match
    // asks for the difference again.
    if (piece.IsValid()) view.AddItem(item, piece, false);
}

} // namespace Furrow
