/*
 * Gathers the requests for an object's outline and keeps the strongest until the pass is applied.
 * TrySetNewStatus picks the colour and passes the request on to SetNewStatus, which ranks it
 * against the one held.
 */
#include "Core/Interactions/Outlines/InteractOutlines.h"

#include "Core/Interactions/InteractTriggersConfig.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Outline.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void InteractOutlineData::Fields(FieldVisitor& field) {
    field("ActionTypes", ActionTypes);
    field("Outlines", Outlines);
}

void InteractOutlines::SetNewStatus(const InteractOutlineStatus& status) {
    // Tells whether the held request gives way. A held action button request that can be acted on
    // yields to a main one that cannot, but not the other way round. On a tie a main request
    // stays, while a refused action button request is replaced by the newcomer.
    const auto yields = [&](const InteractOutlineStatus& held) {
        if (held.IsMain) return !held.CanInteract && status.IsMain && status.CanInteract;
        return !held.CanInteract || status.IsMain;
    };
    if (!NewStatus || yields(*NewStatus)) NewStatus = status;
}

void InteractOutlinesComponent::InitEcs(Ecs::World& world, Ecs::Entity entity) {
    world.GetOrAdd<InteractOutlines>(entity).Datas = _datas;
}

void InteractOutlinesComponent::Fields(FieldVisitor& field) { field("Datas", _datas); }

void InteractOutlineService::TrySetNewStatus(PackedEntity entity, InteractActionType triggerType, bool isMain,
                                             bool canInteract, std::optional<Color> overrideColor) const {
    auto* outlines = entity.Find<InteractOutlines>();
    if (!outlines) return;
    const InteractTriggersConfig& config = *_assets.Settings().InteractTriggersConfig;
    const Color usual = canInteract ? config.CanInteractOutlineColor : config.CanNotInteractOutlineColor;
    // An override colour wins whether or not the object can be acted on.
    outlines->SetNewStatus({triggerType, isMain, canInteract, overrideColor.value_or(usual)});
}

} // namespace Furrow
