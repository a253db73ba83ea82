#pragma once

#include "Core/Interactions/Carrying/Carrier.h"
#include "Core/Interactions/Tools/Tool.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;
class PlantFactory;
class ProxyAnalyticsService;
class ProxyLevelService;
class TooltipsHudService;

// One use of a tool, from the request through the impact to the end of the swing.

/// Starts the swing. A tool that has only just been equipped is still hidden, and starts in the next pass.
class StartUseToolSystem final : public Ecs::IRunSystem {
public:
    explicit StartUseToolSystem(Ecs::World& world) : _waiting(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, WaitUseTool>, Exc<DuringUseTool>> _waiting;
};

/// At the impact, damages the target, also if the player has looked away since.
class UseMiningToolSystem final : public Ecs::IRunSystem {
public:
    explicit UseMiningToolSystem(Ecs::World& world) : _swinging(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, MiningTool, CarrierReference, DuringUseTool>> _swinging;
};

/// At the impact, spends a seed and plants it.
class UseSeedingToolSystem final : public Ecs::IRunSystem {
public:
    UseSeedingToolSystem(Ecs::World& world, AssetProvider& assets, PlantFactory& plants, ProxyLevelService& levels,
                         TooltipsHudService& tooltips, ProxyAnalyticsService& analytics)
        : _assets(assets), _plants(plants), _levels(levels), _tooltips(tooltips), _analytics(analytics),
          _swinging(world) {}
    void Run() override;

private:
    void Sow(PackedEntity carrier, const PlantConfig& seed, PackedEntity bed);
    void CreatePlant(const PlantConfig& seed, PackedEntity bed);

    AssetProvider& _assets;
    PlantFactory& _plants;
    ProxyLevelService& _levels;
    TooltipsHudService& _tooltips;
    ProxyAnalyticsService& _analytics;
    Ecs::Filter<Inc<Tool, SeedingTool, CarrierReference, DuringUseTool>> _swinging;
};

/// At the impact, destroys the target for good.
class UseDemolitionToolSystem final : public Ecs::IRunSystem {
public:
    explicit UseDemolitionToolSystem(Ecs::World& world) : _swinging(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, DemolitionTool, CarrierReference, DuringUseTool>> _swinging;
};

class EndUseToolSystem final : public Ecs::IRunSystem {
public:
    explicit EndUseToolSystem(Ecs::World& world) : _swinging(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool, DuringUseTool>> _swinging;
};

/// Lets each animation event be seen in one pass only.
class ResetToolAnimationEventsSystem final : public Ecs::IRunSystem {
public:
    explicit ResetToolAnimationEventsSystem(Ecs::World& world) : _tools(world) {}
    void Run() override;

private:
    Ecs::Filter<Inc<Tool>> _tools;
};

} // namespace Furrow
