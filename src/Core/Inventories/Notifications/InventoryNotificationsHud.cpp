/*
 * Shows gains of items in a fixed set of rows. TryShow adds a gain to an active row or a waiting
 * notice of the same item, and otherwise queues it. DoUpdate ages the rows, gives the first
 * waiting notice a free row, and slides the rows to their places. A row goes from None to Active
 * to Disappearance and back to None. Init makes the rows, and until then notices can only wait.
 */
#include "Core/Inventories/Notifications/InventoryNotificationsHud.h"

#include <algorithm>

#include "Common/Utils/Helper.h"
#include "Core/Inventories/Notifications/InventoryNotificationCell.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

namespace {

using NoticeStatus = InventoryNotificationCellStatus;

bool TryMergeNotice(ItemData& notice, const ItemData& item) {
    if (notice.Id() != item.Id()) return false;
    notice.Count = Math::Round(notice.Count + item.Count);
    return true;
}

void SetNoticeY(Node& row, float y) { row.SetLocalPosition({row.LocalPosition().x, y, row.LocalPosition().z}); }

} // namespace

void InventoryNotificationsHud::Init() {
    Helper::Clear(*_cellsHolder);
    _cells.clear();
    for (int index = 0; index < _maxCellsCount; ++index) {
        // Clear makes the new row free and hidden.
        _cells.emplace_back(Instantiate(_cellPrefab, _cellsHolder.Get()))->Clear();
    }
    _wasInit = true;
}

void InventoryNotificationsHud::TryShow(const ItemData& item) {
    for (const auto& cell : _cells) {
        // A row that is already fading is not revived. A further gain of its item waits for a row
        // of its own.
        if (cell->Status != NoticeStatus::Active || !TryMergeNotice(cell->ItemData, item)) continue;
        // Only LifeTime starts again. Time runs on, so the row stays longer without repeating its
        // fade-in.
        cell->LifeTime = 0;
        cell->UpdateText();
        return;
    }
    // Because of this merge the queue holds no more than one notice for each item.
    for (ItemData& waiting : _itemDatas) {
        if (TryMergeNotice(waiting, item)) return;
    }
    _itemDatas.push_back(item);
}

void InventoryNotificationsHud::DoUpdate(float dt) {
    // Rows age first, so that one that has just faded out can be reused in the same update. Moving
    // comes last, so that a new row gets its index at once.
    for (const auto& cell : _cells) UpdateStatus(*cell, dt);
    TryShowNewCell();
    MoveCells(dt);
}

void InventoryNotificationsHud::UpdateStatus(InventoryNotificationCell& cell, float dt) const {
    // A free row's clocks stand still, or it would have outlived itself by the time it is used.
    if (cell.Status == NoticeStatus::None) return;
    cell.LifeTime += dt;
    cell.Time += dt;
    if (cell.Status == NoticeStatus::Active) {
        // Uses Time, which a merge leaves alone: 0.25 seconds into an appearance of 0.5 gives an
        // alpha of 0.5.
        cell.SetAlpha(cell.Time / _cellAppearanceTime);
        if (cell.LifeTime >= _cellLifeTime) cell.Status = NoticeStatus::Disappearance;
        return;
    }
    // LifeTime runs on through the fade. With a life of 3 seconds and a fade of 0.5, the row is
    // half faded at 3.25 and is freed at 3.5.
    const float faded = Math::Clamp01((cell.LifeTime - _cellLifeTime) / _cellDisappearanceTime);
    cell.SetAlpha(1 - faded);
    if (faded >= 1) cell.Clear();
}

void InventoryNotificationsHud::TryShowNewCell() {
    // The time is unset until a first row has been shown, so the first notice has no delay.
    if (_itemDatas.empty() || (_lastShowNewCellTime && Time::Now() - *_lastShowNewCellTime < _showNewCellDelay)) return;
    const auto free =
        std::find_if(_cells.begin(), _cells.end(), [](const auto& cell) { return cell->Status == NoticeStatus::None; });
    if (free == _cells.end()) return;
    // Brings the free row to the end, the place of the newest, and keeps the order of the rest:
    // free, older, newer becomes older, newer, free.
    std::rotate(free, free + 1, _cells.end());

    InventoryNotificationCell& cell = *_cells.back();
    cell.ItemData = _itemDatas.front();
    _itemDatas.erase(_itemDatas.begin());
    cell.Status = NoticeStatus::Active;
    // Made transparent before it is switched on, since UpdateStatus has already run in this update
    // and sets the alpha only in the next one.
    cell.SetAlpha(0);
    cell.UpdateText();
    cell.SceneNode().SetActive(true);
    SetNoticeY(cell.SceneNode(), 0);
    _lastShowNewCellTime = Time::Now();
}

void InventoryNotificationsHud::MoveCells(float dt) {
    int index = 0;
    // Runs from the newest row to the oldest. Free rows take no index, so the visible ones leave
    // no gaps: by default the newest heads for y 100 and the next for 200.
    for (auto cell = _cells.rbegin(); cell != _cells.rend(); ++cell) {
        if ((*cell)->Status == NoticeStatus::None) continue;
        (*cell)->Index = ++index;
        Node& row = (*cell)->SceneNode();
        // Covers a share of the distance still left, so the row slows as it arrives. With dt 0.05
        // and a move time of 0.25 the share is a fifth: from 0 towards 100 it reaches 20, then 36.
        SetNoticeY(row,
                   Math::Lerp(row.LocalPosition().y, _cellYOffset * static_cast<float>(index), dt / _cellMoveTime));
    }
}

void InventoryNotificationsHud::Fields(FieldVisitor& field) {
    field("MaxCellsCount", _maxCellsCount);
    field("CellLifeTime", _cellLifeTime);
    field("CellAppearanceTime", _cellAppearanceTime);
    field("CellDisappearanceTime", _cellDisappearanceTime);
    field("ShowNewCellDelay", _showNewCellDelay);
    field("CellYOffset", _cellYOffset);
    field("CellMoveTime", _cellMoveTime);
    field("CellPrefab", _cellPrefab);
    field("CellsHolder", _cellsHolder);
}

} // namespace Furrow
