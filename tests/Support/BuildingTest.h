#pragma once

#include "Support/EconomyTest.h"

namespace Furrow {

struct BuildingShopItemInfo;
struct ObjectPlacementMode;

/// A started game, with short ways to buy and place things.
class BuildingTest : public EconomyTest {
protected:
    using EconomyTest::EconomyTest;

    BuildingShopItemInfo& ShopItem(std::string_view id);
    /// Starts to place one, whatever the player's level.
    void Buy(std::string_view id);
    /// Looks at that spot of the ground, and lets the views catch up.
    void AimAt(float x, float z);
    /// Buys one, puts it there and leaves placement mode.
    PackedEntity Build(std::string_view id, float x, float z);

    bool IsPlacing();
    ObjectPlacementMode& Mode();
};

} // namespace Furrow
