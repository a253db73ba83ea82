#pragma once

#include <vector>

#include "Host/Gl/Picture.h"

namespace Furrow {

namespace Render {
class Model;
}

struct SheetOptions {
    int Tile = 320;
    int Columns = 5;
    float Yaw = 30;
    float Pitch = 25;
};

/// Each model on a patch of grass, in the game's own light.
Host::Picture DrawContactSheet(const std::vector<const Render::Model*>& models, const SheetOptions& options);

} // namespace Furrow
