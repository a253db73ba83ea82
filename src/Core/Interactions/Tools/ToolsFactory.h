#pragma once

#include "Common/Ecs/PackedEntity.h"

namespace Furrow {

class CoreFactory;
class ToolViewData;

/// Makes entities of the tools in the player's template.
class ToolsFactory {
public:
    explicit ToolsFactory(CoreFactory& factory) : _factory(factory) {}

    PackedEntity RegisterTool(const ToolViewData& toolViewData, float holsterAfkTime);

private:
    CoreFactory& _factory;
};

} // namespace Furrow
