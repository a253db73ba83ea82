#pragma once

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Views/ViewStagesData.h"

namespace Furrow {

/// The stages in which a character can show what it carries.
struct CharacterInventoryView {
    ViewStagesData Stages;
};

class CharacterInventoryViewComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    ViewStagesData _stages;
};

} // namespace Furrow
