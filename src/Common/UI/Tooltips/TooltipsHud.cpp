/*
 * Shows a message as a cell that removes itself when its tween ends. `ShowTooltip` makes the cell
 * under the node for its type, gives it a callback, starts its tween and lists it. The tween's end
 * leads to `EndAnimation`, which reports to the hud and then destroys the node.
 */
#include "Common/UI/Tooltips/TooltipsHud.h"

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void TooltipCell::Init(TooltipType type, std::function<void(TooltipCell&)> onDestroyed) {
    Type = type;
    _onDestroyed = std::move(onDestroyed);
}

void TooltipCell::SetContent(std::string_view text) {
    _text->SetText(text);
    _tweenAnimation = _tweenData->CreateLogic();
    _tweenAnimation->Play([this] { EndAnimation(); });
}

void TooltipCell::EndAnimation() {
    // The hud is told first, since it reads the cell's `Type` and address to find its entry.
    if (_onDestroyed) _onDestroyed(*this);
    SceneNode().Destroy();
}

void TooltipCell::Fields(FieldVisitor& field) {
    field("Text", _text);
    field("TweenData", _tweenData);
    // `SetContent` uses both without a test.
    field.Require(_text && _tweenData, "Text and TweenData must be set");
}

void TooltipCellDummyData::Fields(FieldVisitor& field) {
    field("CellPrefab", CellPrefab);
    field("Dummy", Dummy);
}

void TooltipsHud::ShowTooltip(TooltipType type, std::string_view text) {
    if (!_cellPrefab) return;
    TooltipCell& cell = Instantiate(_cellPrefab, &GetDummy(type));
    cell.Init(type, [hud = Ref(*this)](TooltipCell& ended) {
        if (hud) hud->OnCellDestroyed(ended);
    });
    cell.SetContent(text);
    AddCell(cell);
}

const TooltipCellDummyData* TooltipsHud::TryGetData(TooltipType type) const {
    return type == TooltipType::AllSeedsWereUsed ? &_allSeedsWereUsed : nullptr;
}

Node& TooltipsHud::GetDummy(TooltipType type) const {
    const TooltipCellDummyData* data = TryGetData(type);
    // Falls back to the hud's own node, as for `None`, which has no data, or for a type whose
    // `Dummy` is not set.
    return data && data->Dummy ? *data->Dummy : SceneNode();
}

Prefab<TooltipCell> TooltipsHud::GetPrefab(TooltipType type) const {
    const TooltipCellDummyData* data = TryGetData(type);
    return data && data->CellPrefab ? data->CellPrefab : _cellPrefab;
}

void TooltipsHud::RemoveCell(const TooltipCell& cell) {
    std::erase_if(_cellsByTypes[cell.Type], [&](const Ref<TooltipCell>& live) { return live.Get() == &cell; });
}

void TooltipsHud::Fields(FieldVisitor& field) {
    field("AllSeedsWereUsed", _allSeedsWereUsed);
    field("CellPrefab", _cellPrefab);
}

} // namespace Furrow
