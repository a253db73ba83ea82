#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Base/Math.h"
#include "Engine/Base/OrderedMap.h"
#include "Engine/Content/Asset.h"

namespace Furrow {

struct SceneGridObjectPlacementData {
    std::string GridId;
    /// Absent for an object on an edge.
    std::optional<std::vector<Vec2Int>> Cells;
    int EdgeHash = 0;

    void Fields(FieldVisitor& field);
};

/// Where the scene's own objects stand on the grids in a new game.
class SceneGridObjectPlacementConfig final : public Asset {
public:
    /// By the object's GUID.
    OrderedMap<std::string, SceneGridObjectPlacementData> SceneGridObjectPlacementDatas;

    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
