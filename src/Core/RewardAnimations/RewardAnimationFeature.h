#pragma once

#include "Common/Ecs/Feature.h"
#include "Common/FlightItems/Screen/Point.h"
#include "Common/Inventories/ItemData.h"

namespace Furrow {

namespace Ecs {
class World;
}
class IInventoryCounter;

/// Flies the item's icons into its counter, which holds its number back until they land.
struct ShowGiveItemAnimationRequest {
    Furrow::ItemData ItemData;
    Point FromPoint;
    /// The node of a counter to use in place of the HUD's own.
    Ref<Node> Counter;
};

struct ShowGiveItemAnimationWithoutInventoryCounterRequest {
    Furrow::ItemData ItemData;
    Point FromPoint;
    Point ToPoint;
};

namespace ProxyRewardAnimations {

void ShowGiveItems(const ItemData& item, const Point& from, Ecs::World& world);
void ShowGiveItems(const ItemData& item, const Point& from, const IInventoryCounter& counter, Ecs::World& world);
void ShowGiveItemsWithoutInventoryCounter(const ItemData& item, const Point& from, const Point& to, Ecs::World& world);

} // namespace ProxyRewardAnimations

/// Turns those requests into flying icons.
class RewardAnimationFeature final : public Feature {
public:
    explicit RewardAnimationFeature(ISystemFactory& factory);
};

} // namespace Furrow
