#pragma once

#include <string>
#include <vector>

#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

class AssetProvider;

/// Describes a label for each holder's chance of a weed, for a debugging overlay to draw. It is in no schedule.
class WeedSpreadingDebuggerSystem final : public Ecs::IRunSystem {
public:
    struct Label {
        Vec3 Position;
        std::string Text;
        int FontSize = 12;
        bool IsBold = true;
        bool IsCentered = true;
    };

    WeedSpreadingDebuggerSystem(Ecs::World& world, AssetProvider& assets) : _holders(world), _assets(assets) {}
    void Run() override;

    const std::vector<Label>& Labels() const { return _labels; }

private:
    Ecs::Filter<Inc<WeedSpreadingDebug, TransformComponent>> _holders;
    AssetProvider& _assets;
    std::vector<Label> _labels;
};

} // namespace Furrow
