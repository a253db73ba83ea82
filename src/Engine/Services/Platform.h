#pragma once

#include <string>

namespace Furrow::Services {

/// How this run was launched. The project container holds one.
struct Platform {
    /// In the editor, fake windows take the place of ads and purchases; a device talks to the services.
    bool IsEditor = true;
    /// Whether the cheats canvas is part of the game.
    bool Cheats = false;
    /// Whether the gizmo systems run and are drawn.
    bool Gizmos = false;
    /// Where the run may keep files, such as the stand-ins' journal. Empty when there is no such place.
    std::string DataFolder;
};

} // namespace Furrow::Services
