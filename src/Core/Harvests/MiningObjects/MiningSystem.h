/*
 * Declares the system that rewards hits. Its filter picks the objects that were damaged, and each
 * product that has come due leaves through one of two private paths, chosen by who struck.
 */
#pragma once

#include "Core/Damages/Health.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class DropsFactory;
class FlightItemsFactory;
class GameInventoryRequestsService;
class ProxyLevelService;

/// Gives out what this frame's hits have earned: as drops for the player, and straight to anyone else.
class MiningSystem final : public Ecs::IRunSystem {
public:
    MiningSystem(Ecs::World& world, AssetProvider& assets, DropsFactory& drops, FlightItemsFactory& flights,
                 GameInventoryRequestsService& inventories, ProxyLevelService& levels)
        : _hit(world), _assets(assets), _drops(drops), _flights(flights), _inventories(inventories), _levels(levels) {}
    void Run() override;

private:
    // Scatters the item as pieces, and credits those that were created.
    void Drop(const ItemData& item, PackedEntity source, Vec3 start, PackedEntity collector);
    // Credits the whole item first, then lets its pieces fly to the receiver.
    void Send(const ItemData& item, PackedEntity source, Vec3 start, PackedEntity receiver);

    // Needs WasDamage, so it must run while that is still on the object.
    Ecs::Filter<Inc<MiningObject, Health, WasDamage>> _hit;
    AssetProvider& _assets;
    DropsFactory& _drops;
    FlightItemsFactory& _flights;
    GameInventoryRequestsService& _inventories;
    ProxyLevelService& _levels;
};

} // namespace Furrow
