#pragma once

#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"
#include "Engine/Scene/Node.h"

namespace Furrow {

struct Scaler {
    /// Seconds for the whole change, and seconds gone.
    float ScaleTime = 0;
    float CurrentScaleTime = 0;
    Vec3 FromScale;
    Vec3 ToScale;
    Ref<Node> Transform;
};

/// The entity's scaler ended in this pass.
struct OnEndScale {};

/// Takes nodes from one scale to another at a steady rate.
class ScalerSystem final : public Ecs::IRunSystem {
public:
    explicit ScalerSystem(Ecs::World& world) : _world(world), _scalers(world) {}
    void Run() override;

private:
    Ecs::World& _world;
    Ecs::Filter<Inc<Scaler>> _scalers;
};

} // namespace Furrow
