#pragma once

#include "Core/Interactions/Outlines/InteractOutlines.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Lights the outlines that this pass asked for, and puts out the rest.
class InteractOutlineSystem final : public Ecs::IRunSystem {
public:
    explicit InteractOutlineSystem(Ecs::World& world) : _objects(world) {}
    void Run() override;

private:
    void Apply(const InteractOutlineData& group, const std::optional<InteractOutlineStatus>& status);

    Ecs::Filter<Inc<InteractOutlines>> _objects;
    std::vector<Render::Outline*> _litInThisPass;
};

} // namespace Furrow
