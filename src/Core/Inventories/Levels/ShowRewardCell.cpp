/*
 * Builds the reward cells of the new-level window from the config entries. The panel makes one
 * cell per entry, from that entry's own prefab, and the cell fills whichever widgets it has. Cells
 * keep the order of the entries, and NewLevelWindow reveals them in that order.
 */
#include "Core/Inventories/Levels/ShowRewardCell.h"

#include "Common/Utils/Helper.h"
#include "Core/Inventories/Levels/LevelsConfig.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void ShowRewardCell::SetContent(const ShowRewardData& data) {
    if (_icon) _icon->SetSprite(data.Sprite);
    if (_titleText) _titleText->SetText(data.Text);
    if (_headerText) _headerText->SetText(data.HeaderText);
    // The count takes the place of {0}, so 5 gives "x5" with the default format.
    if (_counterText) _counterText->SetText(Text::Format(_counterFormat, data.Count));
    // A count of zero or less hides the text and the object around it, so an entry that is not a
    // quantity shows no "x0".
    Helper::SafeSetActive(_counterText.Get(), data.Count > 0);
    Helper::SafeSetActive(_counterViewObj.Get(), data.Count > 0);
    Helper::SafeSetActive(_isNewMarker.Get(), data.IsNew);
}

void ShowRewardCell::Fields(FieldVisitor& field) {
    field("TitleText", _titleText);
    field("HeaderText", _headerText);
    field("CounterText", _counterText);
    field("CounterViewObj", _counterViewObj);
    field("CounterFormat", _counterFormat);
    field("Icon", _icon);
    field("IsNewMarker", _isNewMarker);
}

void ShowRewardPanel::SetContent(const std::vector<ShowRewardData>& datas) {
    // The nodes and the list are emptied together, or Cells() would still list the cells of an
    // earlier level.
    Helper::Clear(*_cellsHolder);
    _cells.clear();
    for (const ShowRewardData& data : datas) {
        _cells.emplace_back(Instantiate(data.CellPrefab, _cellsHolder.Get()))->SetContent(data);
    }
}

void ShowRewardPanel::Fields(FieldVisitor& field) { field("CellsHolder", _cellsHolder); }

} // namespace Furrow
