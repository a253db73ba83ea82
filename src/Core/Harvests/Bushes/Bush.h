/*
 * Declares the records of a bush entity and the component that fills them from authored fields.
 */
#pragma once

#include <vector>

#include "Common/Ecs/AEcsComponent.h"
#include "Common/Views/ViewStagesData.h"

namespace Furrow {

class BushConfig;

struct Bush {
    const BushConfig* Config = nullptr;
};

struct BushView {
    // BushViewSystem shows one of these two groups and hides the other, so a node should not be in
    // both.
    std::vector<Ref<Node>> ProductiveViews;
    std::vector<Ref<Node>> ExhaustedViews;
};

class BushComponent final : public AEcsComponent {
public:
    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    // Shared and not owned; InitEcs throws while it is null.
    const BushConfig* _config = nullptr;
    Ref<Node> _spawnProductDummy;
    std::vector<Ref<Node>> _productiveViews;
    std::vector<Ref<Node>> _exhaustedViews;
    Ref<Node> _changeGrowingStageEffectDummy;
    ViewStagesData _growingStages;
    ViewStagesData _miningStages;
};

} // namespace Furrow
