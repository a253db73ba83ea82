#pragma once

#include <optional>

#include "playtest/Bot/Survey.h"

namespace Furrow::Playtest {

class Diary;

/// What a sensible player would grow, sell and buy. They take the newest crop and the cheapest improvement, and do no
/// sums beyond that.
class Choices {
public:
    using SeedList = std::vector<std::pair<const PlantConfig*, int>>;

    Choices(const Survey& farm, const Diary& diary) : _farm(farm), _diary(diary) {}

    /// Of those that the player holds; null when there is none.
    const PlantConfig* SeedFor(GardenBedType type) const;
    const ProductConfig* GoodsFor(PackedEntity stand) const;
    /// Not while the bag is already full of what the stands cannot keep up with.
    bool IsWorthPicking(PackedEntity bush) const;

    /// Whether beds are about to stand empty for want of seeds that could be bought.
    bool NeedsSeeds() const;
    SeedList SeedsToBuy() const;
    /// Null while the player is saving up, or there is nothing to buy.
    const IBuildingShopItemConfig* NextBuilding() const;

private:
    bool CanGrowAndSell(const PlantConfig& seed) const;
    bool IsUntried(const PlantConfig& seed) const;
    const PlantConfig* SeedToBuy(GardenBedType type, int coins) const;
    int SeedsHeld(GardenBedType type) const;
    /// What the next sowing will cost.
    int SeedMoney() const;
    /// Lower comes first; nothing for an item that would be of no use now.
    std::optional<int> UrgencyOf(const IBuildingShopItemConfig& item) const;

    const Survey& _farm;
    const Diary& _diary;
};

} // namespace Furrow::Playtest
