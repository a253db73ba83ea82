/*
 * Shows the bag's items and tabs as clickable cells. An item cell gets its click handler from Init
 * and its item from SetItemInfo, which has to come before UpdateView or a click, as both read the
 * item through a pointer. A tab cell is complete after Init, since its tab does not change with
 * the content.
 */
#include "Core/Inventories/Bag/InventoryBagCells.h"

#include "Common/Utils/Helper.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Button.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void InventoryBagItemCell::Init(std::function<void(const IInventoryBagItem&)> onClick) {
    // The item is read at the click and not here, so a cell that has since been given another item
    // reports the new one.
    _click =
        Helper::SafeOnClickAddListener(_button, [this, onClick = std::move(onClick)] { onClick(*_itemInfo->Data); });
}

void InventoryBagItemCell::SetItemInfo(const InventoryBagItemInfo& info) {
    // Keeps the address and no copy. The info must outlive its use here, and a changed UseCount
    // shows at the next UpdateView.
    _itemInfo = &info;
    SceneNode().SetName(info.Data->Id());
    if (_titleText) _titleText->SetText(info.Data->Title());
    if (_icon) _icon->SetSprite(info.Data->Sprite());
}

void InventoryBagItemCell::UpdateView(const BagContext& context) {
    SceneNode().SetActive(_itemInfo->IsOffered(context));
    // With the default format, a count of 3 reads "3".
    if (_useCountText) _useCountText->SetText(Text::Format(_useCountTextFormat, _itemInfo->UseCount));
}

void InventoryBagItemCell::SetSelected(bool selected) { Helper::SafeSetActive(_selectionView.Get(), selected); }

void InventoryBagItemCell::Fields(FieldVisitor& field) {
    field("TitleText", _titleText);
    field("Icon", _icon);
    field("UseCountText", _useCountText);
    field("UseCountTextFormat", _useCountTextFormat);
    field("Button", _button);
    field("SelectionView", _selectionView);
}

void InventoryBagTabCell::Init(InventoryBagTabType tabType, std::function<void(InventoryBagTabType)> onClick) {
    _tabType = tabType;
    SceneNode().SetName(EnumName(tabType));
    // The header label is required, unlike the title, icon and count of an item cell.
    _headerText->SetText(EnumName(tabType));
    _click = Helper::SafeOnClickAddListener(_button, [tabType, onClick = std::move(onClick)] { onClick(tabType); });
}

void InventoryBagTabCell::SetSelected(bool selected) { Helper::SafeSetActive(_selectionView.Get(), selected); }

void InventoryBagTabCell::Fields(FieldVisitor& field) {
    field("HeaderText", _headerText);
    field("Button", _button);
    field("SelectionView", _selectionView);
}

} // namespace Furrow
