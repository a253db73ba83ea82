/*
 * Drives the flights of each movement type through one shared template. Run walks the entities
 * that carry the movement, lets the subclass's Advance place the object, and on arrival swaps the
 * component for EndFlightItemMovementTag, which FlightItemsEndMovementSystem then reads.
 */
#pragma once

#include "Common/Ecs/ISystemsOrderCheck.h"
#include "Common/FlightItems/FlightItem.h"
#include "Common/FlightItems/FlightMovement.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Moves the flights of one kind, and tags those that have arrived.
template <class Movement>
class FlightMovementSystem : public Ecs::IRunSystem {
public:
    explicit FlightMovementSystem(Ecs::World& world) : _flights(world) {}

    void Run() override {
        for (auto [entity, movement] : _flights) {
            // An item that has lost its object still has to be counted.
            if (movement.Transform && !Advance(movement)) continue;
            // Comes before the delete, since the movement may be the entity's last record.
            _flights.World().template Add<EndFlightItemMovementTag>(entity);
            _flights.World().template Del<Movement>(entity);
        }
    }

private:
    /// True on arrival.
    virtual bool Advance(Movement& movement) const = 0;

    // Leaving out tagged entities keeps Add from meeting a tag that is already there.
    Ecs::Filter<Inc<Movement>, Exc<EndFlightItemMovementTag>> _flights;
};

class ParabolaMovementSystem final : public FlightMovementSystem<ParabolaMovement>, public ISystemsOrderCheck {
public:
    using FlightMovementSystem::FlightMovementSystem;

    Types InputTypes() const override { return {}; }
    // The same tag is the declared input of FlightItemsEndMovementSystem, which has to run after
    // this system.
    Types OutputTypes() const override { return {&typeid(EndFlightItemMovementTag)}; }

private:
    // Arrives when MoveTime has run out, even if the target is still moving.
    bool Advance(ParabolaMovement& movement) const override;
};

class RelativeMovementSystem final : public FlightMovementSystem<RelativeMovement> {
public:
    using FlightMovementSystem::FlightMovementSystem;

private:
    bool Advance(RelativeMovement& movement) const override;
};

class VacuumObjectMovementSystem final : public FlightMovementSystem<VacuumObjectMovement> {
public:
    using FlightMovementSystem::FlightMovementSystem;

private:
    // Arrival goes by the distance left, so the flight has no fixed length in time.
    bool Advance(VacuumObjectMovement& movement) const override;
};

} // namespace Furrow
