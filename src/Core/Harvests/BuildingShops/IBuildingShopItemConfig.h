#pragma once

#include <string>
#include <vector>

#include "Common/Inventories/Price.h"

namespace Furrow {

namespace Ui {
class Sprite;
}
class FieldVisitor;

/// One tier of an item: so many more can be bought, from this level on, at this price each.
struct BuildingShopItemOfferData {
    int InstanceCount = 1;
    /// As the player sees it: from 1.
    int UnlockLevel = 0;
    Furrow::Price Price;

    void Fields(FieldVisitor& field);
};

/// An item config that the building shop sells.
class IBuildingShopItemConfig {
public:
    virtual ~IBuildingShopItemConfig() = default;

    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const std::string& Description() const = 0;
    virtual const Ui::Sprite* Sprite() const = 0;
    /// In the order they are sold in. There is at least one.
    virtual const std::vector<BuildingShopItemOfferData>& Offers() const = 0;
    /// The last sort key.
    virtual int Order() const = 0;
};

} // namespace Furrow
