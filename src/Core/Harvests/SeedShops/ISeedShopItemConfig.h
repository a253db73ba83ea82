#pragma once

#include <string>

namespace Furrow {

namespace Ui {
class Sprite;
} // namespace Ui
class Price;
enum class GardenBedType;
enum class ProductStandType;

/// An item config that the seed shop sells.
class ISeedShopItemConfig {
public:
    virtual ~ISeedShopItemConfig() = default;
    virtual const std::string& Id() const = 0;
    virtual const std::string& Title() const = 0;
    virtual const Ui::Sprite* Sprite() const = 0;
    virtual const Furrow::Price& Price() const = 0;
    /// In seconds.
    virtual float GetGrowthTime() const = 0;
    virtual GardenBedType GetGardenBedType() const = 0;
    virtual ProductStandType GetProductStandType() const = 0;
    virtual int UnlockLevel() const = 0;
};

} // namespace Furrow
