#pragma once

#include "Common/Ecs/EntityRecords.h"
#include "Core/Interactions/Carrying/Carrier.h"
#include "Core/Interactions/Carrying/Product.h"
#include "Core/Interactions/Tools/Tool.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class CarryService;
class ObjectPlacementModeService;

// When what is in the hand is put away.

class StartToolAfkSystem final : public Ecs::IRunSystem {
public:
    explicit StartToolAfkSystem(Ecs::World& world) : _idle(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, CarrierReference>, Exc<AfkTool, WaitUseTool, DuringUseTool>> _idle;
};

/// Stops the idle clock of a tool that is in use again, or no longer in hand.
class ToolResetAfkSystem final : public Ecs::IRunSystem {
public:
    explicit ToolResetAfkSystem(Ecs::World& world) : _counting(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, AfkTool>> _counting;
};

/// Keeps a mining tool in hand while the player aims at something to harvest.
class MiningToolResetAfkSystem final : public Ecs::IRunSystem {
public:
    explicit MiningToolResetAfkSystem(Ecs::World& world) : _counting(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<MiningTool, AfkTool, CarrierReference>> _counting;
};

class HolsterToolAfkSystem final : public Ecs::IRunSystem {
public:
    HolsterToolAfkSystem(Ecs::World& world, CarryService& carry) : _carry(carry), _counting(world) {}
    void Run() override;

private:
    CarryService& _carry;
    Ecs::Filter<Inc<HolsterAfkTime, AfkTool, CarrierReference>> _counting;
};

class HolsterDuringPlacementModeSystem final : public Ecs::IRunSystem {
public:
    HolsterDuringPlacementModeSystem(Ecs::World& world, CarryService& carry, ObjectPlacementModeService& placement)
        : _carry(carry), _placement(placement), _tools(world), _products(world) {}
    void Run() override;

private:
    CarryService& _carry;
    ObjectPlacementModeService& _placement;
    Ecs::Filter<Inc<Tool, CarrierReference>> _tools;
    Ecs::Filter<Inc<Product, CarrierReference>> _products;
};

/// Takes a product out of the hand once the carrier has no more of it.
class HolsterProductSystem final : public Ecs::IRunSystem {
public:
    HolsterProductSystem(Ecs::World& world, CarryService& carry) : _carry(carry), _products(world) {}
    void Run() override;

private:
    CarryService& _carry;
    Ecs::Filter<Inc<Product, CarrierReference>> _products;
};

/// Puts the seeding tool away once its seeds have run out.
class HolsterSeedingToolSystem final : public Ecs::IRunSystem {
public:
    HolsterSeedingToolSystem(Ecs::World& world, CarryService& carry) : _carry(carry), _tools(world) {}
    void Run() override;

private:
    CarryService& _carry;
    Ecs::Filter<Inc<SeedingTool, CarrierReference>> _tools;
};

/// Shows the tool that is in hand, and hides the rest.
class ToolVisibilitySystem final : public Ecs::IRunSystem {
public:
    explicit ToolVisibilitySystem(Ecs::World& world) : _tools(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, SceneNodeComponent>> _tools;
};

} // namespace Furrow
