#pragma once

#include <functional>
#include <string>

#include "Core/Inventories/Bag/InventoryBagItemInfo.h"
#include "Engine/Base/Signal.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class Button;
class Image;
class Label;
} // namespace Ui

/// One item in the bag. It hides itself while the player has none, or it does not suit the target.
class InventoryBagItemCell final : public Component {
public:
    void Init(std::function<void(const IInventoryBagItem&)> onClick);
    const InventoryBagItemInfo* ItemInfo() const { return _itemInfo; }
    void SetItemInfo(const InventoryBagItemInfo& info);
    void UpdateView(const BagContext& context);
    void SetSelected(bool selected);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _titleText;
    Ref<Ui::Image> _icon;
    Ref<Ui::Label> _useCountText;
    std::string _useCountTextFormat = "{0}";
    Ref<Ui::Button> _button;
    Ref<Node> _selectionView;
    const InventoryBagItemInfo* _itemInfo = nullptr;
    Subscription _click;
};

/// One tab of the bag's strip.
class InventoryBagTabCell final : public Component {
public:
    void Init(InventoryBagTabType tabType, std::function<void(InventoryBagTabType)> onClick);
    InventoryBagTabType TabType() const { return _tabType; }
    void SetSelected(bool selected);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _headerText;
    Ref<Ui::Button> _button;
    Ref<Node> _selectionView;
    InventoryBagTabType _tabType = InventoryBagTabType::None;
    Subscription _click;
};

} // namespace Furrow
