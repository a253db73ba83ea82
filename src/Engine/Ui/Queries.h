#pragma once

#include <string>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow {
class Node;
}

/// What a player can see and touch right now, for tests and tools. Places are pixels from the bottom left.
namespace Furrow::Ui {

struct ControlInfo {
    Furrow::Node* Node = nullptr;
    /// All of it, also where a list cuts it off.
    Furrow::Rect Rect;
    bool Enabled = true;
};

struct LabelInfo {
    Furrow::Node* Node = nullptr;
    /// Without its tags.
    std::string Text;
    Furrow::Rect Rect;
    /// The height of its font on the screen, in pixels, once it has shrunk to fit.
    float Size = 0;
    /// On a canvas that stands in the world, whose texts shrink with distance.
    bool InWorld = false;
};

/// The labels that are not faded out, scrolled away or off the screen, screen canvases first.
std::vector<LabelInfo> VisibleLabels();
/// The texts of those labels.
std::vector<std::string> VisibleTexts();
/// Every active node of a screen canvas that has a control, from back to front.
std::vector<ControlInfo> Controls();
/// The control or the blocking image that a finger there would land on, or null.
Node* HitTest(Vec2 point);

} // namespace Furrow::Ui
