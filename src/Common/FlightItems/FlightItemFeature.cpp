/*
 * Sets the run order of item flight: tags from the last pass go first, then the three movements
 * tag new arrivals, and the end system settles those before the tags are cleared again.
 */
#include "Common/FlightItems/FlightItemFeature.h"

#include "Common/Ecs/ProxyFeature.h"
#include "Common/FlightItems/FlightItemsEndMovementSystem.h"
#include "Common/FlightItems/FlightMovementSystems.h"

namespace Furrow {

FlightItemFeature::FlightItemFeature(ISystemFactory& factory) {
    ProxyFeature(*this, factory)
        .DelHere<WasFlightItemInputTag>()
        .DelHere<EndFlightItemMovementTag>()
        .Add<ParabolaMovementSystem>()
        .Add<RelativeMovementSystem>()
        .Add<VacuumObjectMovementSystem>()
        .Add<FlightItemsEndMovementSystem>();
}

} // namespace Furrow
