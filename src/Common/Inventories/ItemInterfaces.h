#pragma once

#include <string>

#include "Engine/Content/Prefab.h"

namespace Furrow {

namespace Ui {
class Sprite;
} // namespace Ui
class UIRewardCell;

/// An item with an icon for inventory views.
class IInventoryItemConfig {
public:
    virtual ~IInventoryItemConfig() = default;
    virtual const Ui::Sprite* Sprite() const = 0;
};

/// An item whose icon can fly across the screen.
class IUIFlightItemConfig {
public:
    virtual ~IUIFlightItemConfig() = default;
    virtual const Ui::Sprite* Sprite() const = 0;
};

/// An item that can be shown as a reward cell with a hint.
class IRewardViewDataHolder {
public:
    virtual ~IRewardViewDataHolder() = default;
    virtual const std::string& Title() const = 0;
    virtual const std::string& HintDescription() const = 0;
    virtual Color HintTitleColor() const = 0;
    virtual const Ui::Sprite* Sprite() const = 0;
    virtual Furrow::Prefab<UIRewardCell> RewardCellPrefab() const = 0;
};

/// An item that can lie in the world until it is collected.
class IDropItemConfig {
public:
    virtual ~IDropItemConfig() = default;
    virtual Furrow::Prefab<> Prefab() const = 0;
};

/// An item that can fly through the world and lie in a pile.
class IFlightItemConfig {
public:
    virtual ~IFlightItemConfig() = default;
    virtual Furrow::Prefab<> Prefab() const = 0;
};

} // namespace Furrow
