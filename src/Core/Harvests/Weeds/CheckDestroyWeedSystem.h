#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/Weeds/Weed.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Frees the spot of a weed that is being destroyed.
class CheckDestroyWeedSystem final : public Ecs::IRunSystem {
public:
    explicit CheckDestroyWeedSystem(Ecs::World& world) : _doomed(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Weed, WeedHolderReference, GuidHolder, Destroy>> _doomed;
};

} // namespace Furrow
