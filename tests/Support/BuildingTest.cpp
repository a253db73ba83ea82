/*
 * Takes tests through the building shop and placement mode, starting a placement by service call
 * and confirming it by a tap as a player would. Build does the whole sequence, while Buy leaves
 * the mode open for a test to aim and confirm by itself.
 */
#include "Support/BuildingTest.h"

#include "Common/Ecs/GameEntityProvider.h"
#include "Core/Entities/EntityRegistryService.h"
#include "Core/Harvests/BuildingShops/BuildingShopWindowService.h"
#include "Core/ObjectPlacements/IPlaceableObjectConfig.h"
#include "Core/ObjectPlacements/ObjectPlacementMode.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"

namespace Furrow {

BuildingShopItemInfo& BuildingTest::ShopItem(std::string_view id) {
    for (BuildingShopItemInfo& item : Resolve<BuildingShopWindowService>().ItemInfos()) {
        if (item.Config->Id() == id) return item;
    }
    throw Playtest::Failure(fmt::format("The building shop has no {}", id));
}

void BuildingTest::Buy(std::string_view id) {
    BuildingShopItemInfo& item = ShopItem(id);
    // An item whose config cannot be placed throws std::bad_cast here.
    Resolve<ObjectPlacementModeService>().StartPlaceObjectMode(
        dynamic_cast<const IPlaceableObjectConfig&>(*item.Config), item);
    Game.Wait(0.1);
}

void BuildingTest::AimAt(float x, float z) {
    Player.LookAt(Vec3(x, 0, z));
    Game.Wait(0.1);
}

PackedEntity BuildingTest::Build(std::string_view id, float x, float z) {
    Buy(id);
    AimAt(x, z);
    // Copied while the mode is still there, since it is gone after the cancel and the registry
    // needs the id to find the building.
    const std::string guid = Mode().GuidId;
    Player.Tap("Confirm");
    Game.Frame();
    Resolve<ObjectPlacementModeService>().CancelPlaceObjectMode();
    Game.Wait(0.1);
    return Resolve<EntityRegistryService>().Find(guid);
}

bool BuildingTest::IsPlacing() { return Resolve<ObjectPlacementModeService>().HasMode(); }

ObjectPlacementMode& BuildingTest::Mode() { return Resolve<GameEntityProvider>().Entity().Get<ObjectPlacementMode>(); }

} // namespace Furrow
