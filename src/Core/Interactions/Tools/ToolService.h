#pragma once

#include "Core/Interactions/Tools/Tool.h"

namespace Furrow {

class CarryService;

/// Puts a tool in the user's hand and starts its use on a target. The effect comes with the animation's impact.
class ToolService {
public:
    explicit ToolService(CarryService& carry) : _carry(carry) {}

    // These three give an empty entity when the user has no such tool.
    PackedEntity TryFindMiningTool(PackedEntity user, MiningToolType type) const;
    PackedEntity TryFindSeedingTool(PackedEntity user) const;
    PackedEntity TryFindDemolitionTool(PackedEntity user) const;

    bool AlreadyUseMiningTool(PackedEntity user) const;
    bool AlreadyUseSeedingTool(PackedEntity user) const;
    bool AlreadyUseDemolitionTool(PackedEntity user) const;

    bool CanEquipAndUseMiningTool(PackedEntity user, MiningToolType type) const;
    bool CanEquipAndUseSeedingTool(PackedEntity user) const;

    // These three do nothing while another tool is in use.
    void EquipAndUseMiningTool(PackedEntity user, MiningToolType type, PackedEntity target);
    bool TryEquipAndUseSeedingTool(PackedEntity user, const PlantConfig& plantConfig, PackedEntity target);
    bool TryEquipAndUseDemolitionTool(PackedEntity user, PackedEntity target);

private:
    template <class Kind>
    bool AlreadyUse(PackedEntity user) const;
    template <class Kind>
    Kind* TryEquipAndUse(PackedEntity user, PackedEntity tool, PackedEntity target);
    bool CanEquip(PackedEntity user, PackedEntity tool) const;

    CarryService& _carry;
};

} // namespace Furrow
