/*
 * Gives one item all it needs to appear in inventory views, reward cells, flights across the
 * screen and the world. Fields fills the members from content, and plain getters hand them out
 * through the five interfaces, so code that needs one aspect can depend on that interface alone.
 */
#pragma once

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemInterfaces.h"

namespace Furrow {

/// What currencies and products share: a title, an icon, an object in the world and a reward cell.
class TangibleItemConfig : public ItemConfig,
                           public IInventoryItemConfig,
                           public IUIFlightItemConfig,
                           public IRewardViewDataHolder,
                           public IDropItemConfig,
                           public IFlightItemConfig {
public:
    const std::string& Title() const override { return _title; }
    // This one override answers for the three interfaces that declare Sprite, so the icon is the
    // same in each.
    const Ui::Sprite* Sprite() const override { return _sprite; }
    // Serves both the drop and the flight interface. The Furrow:: is needed because inside the
    // class the plain name Prefab means this method.
    Furrow::Prefab<> Prefab() const override { return _prefab; }
    Furrow::Prefab<UIRewardCell> RewardCellPrefab() const override { return _rewardCellPrefab; }
    const std::string& HintDescription() const override { return _hintDescription; }
    Color HintTitleColor() const override { return _hintTitleColor; }

    void Fields(FieldVisitor& field) override;

private:
    std::string _title;
    const Ui::Sprite* _sprite = nullptr;
    Furrow::Prefab<> _prefab;
    Furrow::Prefab<UIRewardCell> _rewardCellPrefab;
    std::string _hintDescription;
    Color _hintTitleColor;
};

} // namespace Furrow
