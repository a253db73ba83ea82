/*
 * Decides what the bot sows, sells, picks and buys, from what the survey sees on the farm and what
 * the diary remembers. Nothing is stored here: each answer is worked out afresh, so it holds only
 * until the next job changes the farm. Seeds and buildings share one purse, which is why the
 * choice of a building takes the cost of the next sowing into account. What has not been harvested
 * or built yet, by the diary, is favoured over what has.
 */
#include "playtest/Bot/Choices.h"

#include <algorithm>
#include <map>

#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "playtest/Bot/Diary.h"
#include "playtest/Bot/Layout.h"

namespace Furrow::Playtest {
namespace {

// Also walked as the list of bed types when seeds are bought. The map sorts by id, so `field` gets
// the first call on the coins, then `flower_bed`, then `garden_bed`.
const std::map<std::string, GardenBedType> BedsById{{"garden_bed", GardenBedType::GardenBed},
                                                    {"field", GardenBedType::Field},
                                                    {"flower_bed", GardenBedType::FlowerBed}};
const std::map<std::string, ProductStandType> StandsById{{"small_stand", ProductStandType::Small},
                                                         {"medium_stand", ProductStandType::Medium},
                                                         {"large_stand", ProductStandType::Large}};

/// One trip to the seed shop should last for about so long.
constexpr float SecondsBetweenSeedTrips = 240;

// The order in which buildings are wanted.
constexpr int NeededForACrop = 0;
constexpr int NeverTried = 1;
constexpr int MoreOfTheSame = 2;
constexpr int Ornament = 3;

// Looks at the first item of the price alone. Zero can therefore mean a price in something other
// than coins, not just a free item.
int CoinsFor(const Price& price) {
    const auto& items = price.ItemDatas();
    return !items.empty() && items.front().Id() == "coin" ? static_cast<int>(items.front().Count) : 0;
}

} // namespace

// The first untried seed in the survey's order wins at once; failing that, the first one held.
const PlantConfig* Choices::SeedFor(GardenBedType type) const {
    const PlantConfig* best = nullptr;
    for (const PlantConfig* seed : _farm.Seeds()) {
        if (seed->GardenBedType != type || _farm.Count(seed->Id()) == 0) continue;
        if (IsUntried(*seed)) return seed;
        if (!best) best = seed;
    }
    return best;
}

const ProductConfig* Choices::GoodsFor(PackedEntity entity) const {
    const auto& stand = entity.Get<ProductStand>();
    if (stand.SelectProduct) {
        // A stand keeps its product and is topped up once it is half empty: with a capacity of 10,
        // at 5 goods or fewer.
        const bool hasRoom = Survey::GoodsOn(entity) <= stand.ProductsCapacity / 2;
        return hasRoom && _farm.Count(stand.SelectProduct->Id()) > 0 ? stand.SelectProduct : nullptr;
    }
    const ProductConfig* best = nullptr;
    double bestTakings = 0;
    for (const ProductConfig* product : _farm.Products()) {
        // What does not fit on the stand earns nothing now, so it is left out of the sum: 30 held
        // at 3 coins each, with a capacity of 20, count as 60.
        const int load = std::min(_farm.Count(product->Id()), stand.ProductsCapacity);
        const double takings = load * product->SellingPrice.FirstCount();
        // Starting from 0 shuts out products that the player has none of. On a tie the earlier
        // product stays.
        if (product->ProductStandType != stand.Type || takings <= bestTakings) continue;
        best = product;
        bestTakings = takings;
    }
    return best;
}

bool Choices::IsWorthPicking(PackedEntity bush) const {
    const ProductConfig& fruit = Survey::ProductOf(bush.Get<Bush>().Config->HarvestProducts);
    const auto stands = _farm.Stands(fruit.ProductStandType);
    // One stand's capacity is the limit, however many stands of that type there are.
    return !stands.empty() && _farm.Count(fruit.Id()) < stands.front().Get<ProductStand>().ProductsCapacity;
}

// Goes by the list of what can be bought now, so a type whose seeds are out of reach does not send
// the player to the shop.
bool Choices::NeedsSeeds() const {
    const SeedList list = SeedsToBuy();
    return std::any_of(list.begin(), list.end(), [&](const auto& entry) {
        const auto beds = _farm.Beds(entry.first->GardenBedType);
        const auto isWaiting = [](PackedEntity bed) {
            return !Survey::PlantOn(bed).IsValid() || Survey::IsRipe(Survey::PlantOn(bed));
        };
        // With one empty bed, one ripe bed and a single seed held, 1 < 2 calls for a trip.
        return SeedsHeld(entry.first->GardenBedType) < std::count_if(beds.begin(), beds.end(), isWaiting);
    });
}

Choices::SeedList Choices::SeedsToBuy() const {
    SeedList list;
    int coins = _farm.Coins();
    // One sowing for every bed comes before any packets for later.
    for (const bool forLater : {false, true}) {
        for (const auto& [id, type] : BedsById) {
            const PlantConfig* seed = SeedToBuy(type, coins);
            if (!seed) continue;
            auto entry = std::find_if(list.begin(), list.end(), [&](auto& had) { return had.first == seed; });
            const int coming = entry == list.end() ? 0 : entry->second;
            // A crop of 100 s gives 240 / 100, cut to 2 sowings. One of 300 s gives 0, which is
            // raised to 1.
            const int sowings =
                forLater ? std::clamp(static_cast<int>(SecondsBetweenSeedTrips / seed->GrowthTime), 1, 2) : 1;
            // With 6 beds, 2 sowings, 1 seed held and 5 packets already on the list, 6 more are
            // wanted. A negative result is dropped below.
            const int wanted = static_cast<int>(_farm.Beds(type).size()) * sowings - SeedsHeld(type) - coming;
            // At least 1, since the price divides the coins and can be 0 when it is not in coins.
            const int price = std::max(1, CoinsFor(seed->SeedPrice));
            const int packets = std::min(wanted, coins / price);
            if (packets <= 0) continue;
            // The purse is shared by all types and both passes, so every packet listed lowers what
            // later ones can cost.
            coins -= packets * price;
            if (entry == list.end()) entry = list.emplace(list.end(), seed, 0);
            entry->second += packets;
        }
    }
    return list;
}

// Ranks by urgency and then by coins, so a dear item that is urgent beats a cheap one that is not.
// Items without an open offer, a use or a place drop out first.
const IBuildingShopItemConfig* Choices::NextBuilding() const {
    const IBuildingShopItemConfig* best = nullptr;
    std::pair<int, int> bestRank;
    for (const IBuildingShopItemConfig* item : _farm.Buildings()) {
        const auto* offer = _farm.OpenOffer(*item);
        const auto urgency = offer ? UrgencyOf(*item) : std::nullopt;
        if (!urgency || !PlaceFor(*item, _farm)) continue;
        const std::pair rank(*urgency, CoinsFor(offer->Price));
        // Gems buy nothing that is worth saving coins for.
        if (rank.second == 0 && _farm.CanPay(offer->Price)) return item;
        // A price without coins that got this far cannot be paid now, and it must not become the
        // item that is saved for.
        if (rank.second == 0 || (best && rank >= bestRank)) continue;
        best = item;
        bestRank = rank;
    }
    // The best item is chosen before asking whether it can be paid. If it cannot, the answer is
    // null rather than the second best, or small purchases would keep eating the savings.
    return best && _farm.CanPay(_farm.OpenOffer(*best)->Price, SeedMoney()) ? best : nullptr;
}

bool Choices::CanGrowAndSell(const PlantConfig& seed) const {
    return seed.UnlockLevel() <= _farm.Level() && !_farm.Stands(seed.GetProductStandType()).empty();
}

// Goes by the product, not the seed: once one seed's product has been harvested, any other seed
// with the same product counts as tried too.
bool Choices::IsUntried(const PlantConfig& seed) const {
    return !_diary.FirstHarvests.contains(Survey::ProductOf(seed.HarvestProducts).Id());
}

// The same order of preference as `SeedFor`, but among seeds that could be bought, whose crop has
// a stand to sell it on.
const PlantConfig* Choices::SeedToBuy(GardenBedType type, int coins) const {
    const PlantConfig* best = nullptr;
    for (const PlantConfig* seed : _farm.Seeds()) {
        if (seed->GardenBedType != type || !CanGrowAndSell(*seed) || CoinsFor(seed->SeedPrice) > coins) continue;
        if (IsUntried(*seed)) return seed;
        if (!best) best = seed;
    }
    return best;
}

int Choices::SeedsHeld(GardenBedType type) const {
    int held = 0;
    for (const PlantConfig* seed : _farm.Seeds()) held += seed->GardenBedType == type ? _farm.Count(seed->Id()) : 0;
    return held;
}

int Choices::SeedMoney() const {
    int coins = 0;
    for (const auto& [id, type] : BedsById) {
        // The largest int lifts the limit on coins, so that the sowing is priced even when the
        // purse is empty.
        const PlantConfig* seed = SeedToBuy(type, std::numeric_limits<int>::max());
        const int missing = static_cast<int>(_farm.Beds(type).size()) - SeedsHeld(type);
        // The crops that are in the ground will pay for the other half.
        if (seed && missing > 0) coins += missing * CoinsFor(seed->SeedPrice) / 2;
    }
    return coins;
}

std::optional<int> Choices::UrgencyOf(const IBuildingShopItemConfig& item) const {
    // The diary answers 0 for what it has no record of, so an item is new until the bot has built
    // one itself.
    const bool isNew = _diary.FirstBuiltAt(item.Id()) == 0;
    if (const auto bed = BedsById.find(item.Id()); bed != BedsById.end()) {
        return _farm.Beds(bed->second).empty() ? NeededForACrop : isNew ? NeverTried : MoreOfTheSame;
    }
    if (const auto stand = StandsById.find(item.Id()); stand != StandsById.end()) {
        if (_farm.Stands(stand->second).empty()) return NeededForACrop;
        // A stand type that has fallen behind is as pressing as something new.
        if (isNew || _farm.Backlog(stand->second) > 1) return NeverTried;
        return Ornament;
    }
    if (isNew) return NeverTried;
    const auto* bush = dynamic_cast<const BushConfig*>(&item);
    if (!bush) return Ornament;
    const ProductConfig& fruit = Survey::ProductOf(bush->HarvestProducts);
    // Another bush of a known kind is of use only while the stands keep up with its fruit.
    return _farm.Backlog(fruit.ProductStandType) < 1 ? std::optional(MoreOfTheSame) : std::nullopt;
}

} // namespace Furrow::Playtest
