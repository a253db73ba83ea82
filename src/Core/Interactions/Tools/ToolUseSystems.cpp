/*
 * Takes a tool's use from request to end. StartUseToolSystem swaps WaitUseTool for DuringUseTool
 * as the animation begins, the system for the tool's kind acts on the stored target when the
 * receiver reports the impact, and EndUseToolSystem removes the mark. The flags of the receiver
 * link these steps and are cleared last, so one event takes effect in one pass. The target was
 * chosen at the start of the swing, so it is checked again at the impact.
 */
#include "Core/Interactions/Tools/ToolUseSystems.h"

#include "Common/Analytics/ProxyAnalyticsService.h"
#include "Common/Ecs/EcsFactory.h"
#include "Common/Guid/GuidGenerator.h"
#include "Common/Save/EntitySaveStates.h"
#include "Common/UI/Tooltips/TooltipsHudService.h"
#include "Core/Characters/Character.h"
#include "Core/Damages/Health.h"
#include "Core/Entities/EntityStateHolder.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/GrowingObjects/GrowingObject.h"
#include "Core/Harvests/HarvestSettings.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/Plants/PlantFactory.h"
#include "Core/Interactions/InteractionUser.h"
#include "Core/Interactions/Tools/ToolAnimation.h"
#include "Core/Inventories/GameInventory.h"
#include "Core/Inventories/Levels/ProxyLevelService.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

namespace {

constexpr float SwingFadeShare = 0.15f;

bool IsAtImpact(const Tool& tool) { return tool.AnimationEventReceiver->WasUse; }

// Compares what the carrier aims at now with the target stored when the use began.
bool StillAimsAt(const CarrierReference& carrier, InteractActionType type, PackedEntity target) {
    return InteractionUser::TargetOf(carrier.Entity, type) == target;
}

} // namespace

void StartUseToolSystem::Run() {
    for (auto [entity, tool] : _waiting) {
        // A tool just drawn can still be hidden, as ToolVisibilitySystem runs later in the pass.
        // It keeps waiting until its animator is active.
        if (!tool.Animator->IsActiveAndEnabled()) continue;
        tool.Animator->CrossFade(tool.UseAnimationTriggerName, SwingFadeShare);
        // Added before the waiting mark goes, so ToolUtils::AlreadyUsed holds throughout the
        // change.
        _waiting.World().Add<DuringUseTool>(entity);
        _waiting.World().Del<WaitUseTool>(entity);
    }
}

void UseMiningToolSystem::Run() {
    for (auto [entity, tool, mining, carrier] : _swinging) {
        const PackedEntity target = mining.TargetEntity;
        const auto* object = target.Find<MiningObject>();
        // The target may have lost its MiningObject during the swing, and a tool of the wrong type
        // has no effect.
        if (!IsAtImpact(tool) || !object || object->ToolType != mining.Type) continue;
        const bool isRipe = !IsDead(target) && !target.Has<GrowingTag>();
        // A living target that is not growing is hit even if the player has looked away by now.
        // Any other must still be the one aimed at.
        if (isRipe || StillAimsAt(carrier, InteractActionType::Mining, target)) {
            // Only files a request as a new entity; the health is not changed here.
            EcsFactory::AddNew(_swinging.World(), DamageRequest{carrier.Entity, target, mining.Damage});
        }
    }
}

void UseSeedingToolSystem::Run() {
    for (auto [entity, tool, seeding, carrier] : _swinging) {
        const PackedEntity bed = seeding.TargetEntity;
        if (!IsAtImpact(tool) || !bed.IsValid()) continue;
        // A bed that is free is sown even if the aim has moved on. Otherwise it must still be the
        // carrier's planting target.
        if (IsFreeForPlanting(bed) || StillAimsAt(carrier, InteractActionType::PlantingGardenBed, bed)) {
            Sow(carrier.Entity, *seeding.PlantConfig, bed);
        }
    }
}

void UseSeedingToolSystem::Sow(PackedEntity carrier, const PlantConfig& seed, PackedEntity bed) {
    const ItemData one{&seed, 1};
    auto* inventory = carrier.Find<GameInventory>();
    // Seeds are not set aside when the swing starts, so they may be gone by the impact. The plant
    // is created only after one has been paid for.
    if (!inventory || !inventory->HasEnough(one)) return;
    inventory->WithdrawFromSave(one);
    inventory->WithdrawFromTemporary(one);
    CreatePlant(seed, bed);

    // Other carriers can sow too, but experience, the tooltip and analytics are for a character.
    if (!carrier.Has<Character>()) return;
    _levels.GiveExp(seed.PlantingExp, true, true);
    // Asked again after the withdrawal, so it is the last seed that brings up the tooltip.
    if (!inventory->HasEnough(one)) _tooltips.ShowAllSeedsWereUsed(seed.Title());
    _analytics.SeedPlanted(seed.Title());
}

void UseSeedingToolSystem::CreatePlant(const PlantConfig& seed, PackedEntity bed) {
    const auto& gardenBed = bed.Get<GardenBed>();
    const std::string guid = GuidGenerator::GenerateGuid();
    // The bed's state and the plant get the same identifier, which ties the two together.
    gardenBed.State->ProductId = guid;
    const Node& spot = *gardenBed.PlantDummy;
    PlantFactory::ConnectPlantWithGardenBed(_plants.Create(seed, spot.Position(), spot.Rotation(), guid), bed);

    const Node& puff = *gardenBed.PlantingEffectDummy;
    EffectRequests::SpawnEffectRequest(bed.World(), _assets.Settings().HarvestSettings->PlantingEffectData,
                                       puff.Position(), puff.Rotation());
}

void UseDemolitionToolSystem::Run() {
    for (auto [entity, tool, demolition, carrier] : _swinging) {
        if (!IsAtImpact(tool) || !demolition.TargetEntity.IsValid()) continue;
        // Only marks the target, and GetOrCreate keeps a second impact from adding another mark.
        // The demolition is also noted in the saved state, where there is one.
        demolition.TargetEntity.GetOrCreate<Destroy>();
        if (EntityState* state = SavedStateOf(demolition.TargetEntity)) state->GetOrCreateState<DemolitionState>();
    }
}

void EndUseToolSystem::Run() {
    for (auto [entity, tool] : _swinging) {
        // Runs after the systems that apply the use, so an impact and an end reported in the same
        // pass both count.
        if (tool.AnimationEventReceiver->WasEndUse) _swinging.World().Del<DuringUseTool>(entity);
    }
}

void ResetToolAnimationEventsSystem::Run() {
    for (auto [entity, tool] : _tools) {
        // If this stayed set, the next pass would take the same impact for a new one and apply it
        // again.
        tool.AnimationEventReceiver->WasUse = false;
        tool.AnimationEventReceiver->WasEndUse = false;
    }
}

} // namespace Furrow
