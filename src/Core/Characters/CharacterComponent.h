#pragma once

#include <memory>
#include <vector>

#include "Common/Ecs/AEcsComponent.h"

namespace Furrow {

class ToolViewData;

/// The player's hand, and the tools that can be in it.
class CharacterComponent final : public AEcsComponent {
public:
    CharacterComponent();
    ~CharacterComponent() override;

    void InitEcs(Ecs::World& world, Ecs::Entity entity) override;
    void Fields(FieldVisitor& field) override;

private:
    float _holsterAfkTime = 1;
    std::vector<std::unique_ptr<ToolViewData>> _toolViews;
    Ref<Node> _productDummy;
};

} // namespace Furrow
