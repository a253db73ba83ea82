/*
 * Decides when a carried tool or product leaves the hand, and shows or hides tools to match. The
 * component AfkTool is the idle clock: adding it starts the count at zero, and deleting it
 * discards the time so far. A clock that reaches its limit, a placement mode or a lack of stock
 * leads to a drop through the carry service. Visibility depends on CarrierReference alone.
 */
#include "Core/Interactions/Tools/ToolHolsterSystems.h"

#include "Common/Utils/Helper.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Interactions/Carrying/CarryService.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/ObjectPlacements/ObjectPlacementModeService.h"
#include "Engine/Scene/Time.h"

namespace Furrow {

namespace {

// A missing inventory or a missing item counts as having run out.
bool HasRunOutOf(const CarrierReference& carrier, const ItemConfig* item) {
    const auto* inventory = carrier.Entity.Find<GameInventory>();
    return !inventory || !item || inventory->GetMaxItemsCount(item->Id()) <= 0;
}

/// Tips a tool out of the picture in the last moments of its idle time, so that it does not vanish in plain view.
Quat SinkingRotation(PackedEntity tool) {
    constexpr float SinkSeconds = 0.25f;
    constexpr float SinkDegrees = 55;
    const auto* afk = tool.Find<AfkTool>();
    if (!afk) return {};
    // The tilt is 0 until the last quarter of a second, and squaring makes it start gently. With
    // 0.125 seconds left, sunk is 0.5 and the angle 55 * 0.25 = 13.75 degrees. A tool with AfkTool
    // is expected to have HolsterAfkTime too.
    const float sunk = 1 - Math::Clamp01((tool.Get<HolsterAfkTime>().Value - afk->Time) / SinkSeconds);
    return Math::AngleAxis(SinkDegrees * sunk * sunk, Axis::Right);
}

} // namespace

void StartToolAfkSystem::Run() {
    // The filter leaves out tools that already have a clock, so a running one is not set back.
    for (const Ecs::Entity tool : _idle.Entities()) _idle.World().Add<AfkTool>(tool);
}

void ToolResetAfkSystem::Run() {
    for (const Ecs::Entity entity : _counting.Entities()) {
        const PackedEntity tool = _counting.World().Pack(entity);
        if (ToolUtils::AlreadyUsed(tool) || !tool.Has<CarrierReference>()) tool.Del<AfkTool>();
    }
}

void MiningToolResetAfkSystem::Run() {
    for (auto [entity, mining, afk, carrier] : _counting) {
        // The clock is deleted and not paused, so the full idle time is granted again once the
        // player looks away.
        if (InteractionUser::TargetOf(carrier.Entity, InteractActionType::Mining).IsValid()) {
            _counting.World().Del<AfkTool>(entity);
        }
    }
}

void HolsterToolAfkSystem::Run() {
    for (auto [entity, limit, afk, carrier] : _counting) {
        afk.Time += Time::DeltaTime();
        // The time is not set back here, so a drop that fails is tried again on the next pass
        // while the clock remains.
        if (afk.Time >= limit.Value) _carry.TryDropCarryable(carrier.Entity, false);
    }
}

void HolsterDuringPlacementModeSystem::Run() {
    if (!_placement.HasMode()) return;
    for (auto [entity, tool, carrier] : _tools) _carry.TryDropCarryable(carrier.Entity, false);
    for (auto [entity, product, carrier] : _products) _carry.TryDropCarryable(carrier.Entity, false);
}

void HolsterProductSystem::Run() {
    for (auto [entity, product, carrier] : _products) {
        if (HasRunOutOf(carrier, product.Config)) _carry.TryDropCarryable(carrier.Entity, false);
    }
}

void HolsterSeedingToolSystem::Run() {
    for (auto [entity, seeding, carrier] : _tools) {
        // ToolService sets PlantConfig in the same call that puts the tool in hand. A tool carried
        // without one would be put away here.
        if (HasRunOutOf(carrier, seeding.PlantConfig)) _carry.TryDropCarryable(carrier.Entity, false);
    }
}

void ToolVisibilitySystem::Run() {
    for (auto [entity, tool, link] : _tools) {
        const bool isCarried = _tools.World().Has<CarrierReference>(entity);
        Helper::SafeSetActive(link.SceneNode, isCarried);
        // Written on every pass while the tool is carried, and not just while it sinks, so the
        // rotation follows the clock when that is deleted.
        if (isCarried) link.SceneNode->SetLocalRotation(SinkingRotation(_tools.World().Pack(entity)));
    }
}

} // namespace Furrow
