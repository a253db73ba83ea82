/*
 * Finds a fitting tool in the user's holster, puts it in hand through the carry service and marks
 * it with WaitUseTool and a target. It neither plays the animation nor applies the effect: the
 * tool systems pick up the mark and do both later. The public methods pair a search for one kind
 * of tool with a shared template for that kind.
 */
#include "Core/Interactions/Tools/ToolService.h"

#include <algorithm>

#include "Core/Interactions/Carrying/CarryService.h"

namespace Furrow {

namespace {

// The first match in holster order wins. A user without a holster gets an empty entity, as does
// one without a match.
template <class Matches>
PackedEntity FindInHolster(PackedEntity user, const Matches& matches) {
    const auto* holster = user.Find<ToolHolster>();
    if (!holster) return {};
    const auto found = std::find_if(holster->Entities.begin(), holster->Entities.end(), matches);
    return found == holster->Entities.end() ? PackedEntity() : *found;
}

} // namespace

// Looks only at the tool in hand, and counts a use from the request on, before the animation
// begins.
template <class Kind>
bool ToolService::AlreadyUse(PackedEntity user) const {
    const PackedEntity held = _carry.GetCarryableEntity(user);
    return held.Has<Kind>() && ToolUtils::AlreadyUsed(held);
}

// The tool must carry the component Kind, which the search functions have checked.
template <class Kind>
Kind* ToolService::TryEquipAndUse(PackedEntity user, PackedEntity tool, PackedEntity target) {
    // Comes before any change, so a refusal leaves both the tool's mark and its target as they
    // were.
    if (!tool.IsValid() || !_carry.TrySetNewCarryable(user, tool)) return nullptr;
    tool.GetOrCreate<WaitUseTool>();
    Kind& kind = tool.Get<Kind>();
    // The tool still holds the target of its last use, so it is replaced on every new one.
    kind.TargetEntity = target;
    return &kind;
}

bool ToolService::CanEquip(PackedEntity user, PackedEntity tool) const {
    // A tool already in hand qualifies without asking whether the hand can take a new one.
    return tool.IsValid() && (_carry.GetCarryableEntity(user) == tool || _carry.CanSetNewCarryable(user));
}

PackedEntity ToolService::TryFindMiningTool(PackedEntity user, MiningToolType type) const {
    // The type is read only after the component is known to be there, as the holster mixes kinds
    // of tool.
    return FindInHolster(
        user, [type](PackedEntity tool) { return tool.Has<MiningTool>() && tool.Get<MiningTool>().Type == type; });
}

PackedEntity ToolService::TryFindSeedingTool(PackedEntity user) const {
    return FindInHolster(user, [](PackedEntity tool) { return tool.Has<SeedingTool>(); });
}

PackedEntity ToolService::TryFindDemolitionTool(PackedEntity user) const {
    return FindInHolster(user, [](PackedEntity tool) { return tool.Has<DemolitionTool>(); });
}

bool ToolService::AlreadyUseMiningTool(PackedEntity user) const { return AlreadyUse<MiningTool>(user); }

bool ToolService::AlreadyUseSeedingTool(PackedEntity user) const { return AlreadyUse<SeedingTool>(user); }

bool ToolService::AlreadyUseDemolitionTool(PackedEntity user) const { return AlreadyUse<DemolitionTool>(user); }

bool ToolService::CanEquipAndUseMiningTool(PackedEntity user, MiningToolType type) const {
    return CanEquip(user, TryFindMiningTool(user, type));
}

bool ToolService::CanEquipAndUseSeedingTool(PackedEntity user) const {
    return CanEquip(user, TryFindSeedingTool(user));
}

void ToolService::EquipAndUseMiningTool(PackedEntity user, MiningToolType type, PackedEntity target) {
    // The result is dropped, so a caller can't tell from this call whether the use began.
    TryEquipAndUse<MiningTool>(user, TryFindMiningTool(user, type), target);
}

bool ToolService::TryEquipAndUseSeedingTool(PackedEntity user, const PlantConfig& plantConfig, PackedEntity target) {
    auto* seeding = TryEquipAndUse<SeedingTool>(user, TryFindSeedingTool(user), target);
    // Only the address is kept, and it is read at the impact, so the config must outlive the
    // swing.
    if (seeding) seeding->PlantConfig = &plantConfig;
    return seeding != nullptr;
}

bool ToolService::TryEquipAndUseDemolitionTool(PackedEntity user, PackedEntity target) {
    return TryEquipAndUse<DemolitionTool>(user, TryFindDemolitionTool(user), target) != nullptr;
}

} // namespace Furrow
