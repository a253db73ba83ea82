#pragma once

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Common/FlightItems/FlightItem.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class GameInventoryRequestsService;
class ProxyLevelService;

/// Makes what a flight carried visible in its receiver's inventory.
class FlightItemsEndMovementSystem final : public Ecs::IRunSystem, public ISystemsOrderCheck {
public:
    FlightItemsEndMovementSystem(Ecs::World& world, GameInventoryRequestsService& requests, ProxyLevelService& levels)
        : _requests(requests), _levels(levels), _arrivals(world) {}

    void Run() override;
    Types InputTypes() const override { return {&typeid(EndFlightItemMovementTag)}; }
    Types OutputTypes() const override { return {}; }

private:
    /// True when a pile has kept the object.
    bool Deliver(PackedEntity object, const FlightItem& flight);

    GameInventoryRequestsService& _requests;
    ProxyLevelService& _levels;
    Ecs::Filter<Inc<FlightItem, EndFlightItemMovementTag>> _arrivals;
};

} // namespace Furrow
