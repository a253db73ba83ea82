#pragma once

#include <optional>
#include <vector>

#include "Common/Ecs/Outlines/OutlineHolder.h"
#include "Core/Interactions/InteractActionType.h"

namespace Furrow {

class AssetProvider;

/// Some of an object's outlines, and the kinds of interaction that light them.
struct InteractOutlineData {
    std::vector<InteractActionType> ActionTypes;
    OutlineList Outlines;

    void Fields(FieldVisitor& field);
};

struct InteractOutlineStatus {
    InteractActionType TriggerType = InteractActionType::None;
    bool IsMain = false;
    bool CanInteract = false;
    Furrow::Color Color;

    friend bool operator==(const InteractOutlineStatus&, const InteractOutlineStatus&) = default;
};

struct InteractOutlines {
    std::vector<InteractOutlineData> Datas;
    /// What this pass has asked for, and what was last applied.
    std::optional<InteractOutlineStatus> NewStatus;
    std::optional<InteractOutlineStatus> Status;
    bool WasInit = false;

    /// The main button's request beats an action button's, and one that can be acted on beats one that cannot.
    void SetNewStatus(const InteractOutlineStatus& status);
};

class InteractOutlinesComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    std::vector<InteractOutlineData> _datas;
};

/// Asks for an object's outline for this pass.
class InteractOutlineService {
public:
    explicit InteractOutlineService(AssetProvider& assets) : _assets(assets) {}

    void TrySetNewStatus(PackedEntity entity, InteractActionType triggerType, bool isMain, bool canInteract,
                         std::optional<Color> overrideColor = {}) const;

private:
    AssetProvider& _assets;
};

} // namespace Furrow
