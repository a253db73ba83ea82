#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "Common/Tweens/TweenData.h"
#include "Common/UI/Tooltips/TooltipsConfig.h"
#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Ui {
class Label;
}

/// One message, which lasts as long as its tween.
class TooltipCell final : public Component {
public:
    TooltipType Type = TooltipType::None;

    void Init(TooltipType type, std::function<void(TooltipCell&)> onDestroyed);
    void SetContent(std::string_view text);
    void EndAnimation();

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _text;
    std::unique_ptr<TweenData> _tweenData;
    std::function<void(TooltipCell&)> _onDestroyed;
    std::unique_ptr<TweenAnimation> _tweenAnimation;
};

/// What one type of tooltip has of its own.
struct TooltipCellDummyData {
    Prefab<TooltipCell> CellPrefab;
    /// The parent of its cells.
    Ref<Node> Dummy;

    void Fields(FieldVisitor& field);
};

/// The part of the UI root where tooltips show.
class TooltipsHud final : public Component {
public:
    void ShowTooltip(TooltipType type, std::string_view text);

    const TooltipCellDummyData* TryGetData(TooltipType type) const;
    Node& GetDummy(TooltipType type) const;
    Prefab<TooltipCell> GetPrefab(TooltipType type) const;
    const std::vector<Ref<TooltipCell>>& Cells(TooltipType type) { return _cellsByTypes[type]; }
    void AddCell(TooltipCell& cell) { _cellsByTypes[cell.Type].emplace_back(cell); }
    void RemoveCell(const TooltipCell& cell);
    void OnCellDestroyed(const TooltipCell& cell) { RemoveCell(cell); }

    void Fields(FieldVisitor& field) override;

private:
    TooltipCellDummyData _allSeedsWereUsed;
    Prefab<TooltipCell> _cellPrefab;
    std::map<TooltipType, std::vector<Ref<TooltipCell>>> _cellsByTypes;
};

} // namespace Furrow
