#pragma once

#include <optional>
#include <vector>

#include "Common/Inventories/ItemData.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

class InventoryNotificationCell;

/// A few rows that tell of items just gained, and fade. Gains of one item add up in its row.
class InventoryNotificationsHud final : public Component {
public:
    bool WasInit() const { return _wasInit; }
    void Init();
    void TryShow(const ItemData& item);
    void DoUpdate(float dt);

    void Fields(FieldVisitor& field) override;

private:
    void UpdateStatus(InventoryNotificationCell& cell, float dt) const;
    void TryShowNewCell();
    void MoveCells(float dt);

    int _maxCellsCount = 3;
    float _cellLifeTime = 3;
    float _cellAppearanceTime = 0.5f;
    float _cellDisappearanceTime = 0.5f;
    float _showNewCellDelay = 0.25f;
    float _cellYOffset = 100;
    float _cellMoveTime = 0.25f;
    Prefab<InventoryNotificationCell> _cellPrefab;
    Ref<Node> _cellsHolder;
    /// The newest row is last.
    std::vector<Ref<InventoryNotificationCell>> _cells;
    /// The notices that wait for a row.
    std::vector<ItemData> _itemDatas;
    std::optional<double> _lastShowNewCellTime;
    bool _wasInit = false;
};

class IInventoryNotificationsHudHolder {
public:
    virtual ~IInventoryNotificationsHudHolder() = default;
    virtual Furrow::InventoryNotificationsHud* InventoryNotificationsHud() const = 0;
};

} // namespace Furrow
