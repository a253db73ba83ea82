#pragma once

#include <vector>

#include "Common/Ecs/PackedEntity.h"
#include "Common/Inventories/ItemData.h"
#include "Common/Save/ItemCounts.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

class Pile;
struct InventoryRealStackViewState;

/// Shows an entity's visible counts as item objects in a pile.
struct InventoryRealStackView {
    struct Piece {
        Furrow::ItemData ItemData;
        PackedEntity Entity;
        Ref<Node> Transform;
    };

    /// The entity that this is on. The pieces are its children, so that they go when it does.
    PackedEntity Owner;
    Ref<Furrow::Pile> Pile;
    /// The sum of the pieces.
    ItemCounts TempInventory;
    /// In the order of their slots.
    std::vector<Piece> TempItems;
    /// Pieces that are still flying here.
    int WaitTempItems = 0;
    /// Null for a pile that is rebuilt from the counts at every start.
    InventoryRealStackViewState* State = nullptr;

    int PieceCount() const { return static_cast<int>(TempItems.size()); }
    Vec3 GetItemPositionByIndex(int index) const;
    Vec3 GetNextItemPosition() const { return GetItemPositionByIndex(PieceCount()); }
    Quat GetNextItemRotation() const;

    void AddItem(const ItemData& item, PackedEntity piece, bool ignoreSave);
    /// The piece's object is then the caller's, to destroy or to send on.
    void RemoveItem(int index);
    /// Takes so much out of the piece. True when that was all of it, and it has been removed.
    bool TryRemoveItem(int index, double amount);
};

} // namespace Furrow
