#pragma once

#include <optional>
#include <string_view>

#include "Engine/Base/Math.h"

namespace Furrow {
class Node;
} // namespace Furrow

/// Where on the screen a finger must land to touch a control.
namespace Furrow::Playtest {

class Simulation;

/// The middle of the control, when a finger there would land on it.
std::optional<Vec2> TouchPoint(Node& control);
/// For a large area such as the look pad: the free place nearest to its middle.
std::optional<Vec2> FreeSpotOn(std::string_view name);

/// Does what a player does before a tap: scrolls the control into view, and waits a moment for it to come to rest.
/// Throws `Failure` when it is hidden, off the screen or covered.
Vec2 ReachFor(Simulation& game, std::string_view name);

/// A finger that comes down, moves evenly, and lifts; it may first rest, so as not to flick a list.
void Swipe(Simulation& game, Vec2 from, Vec2 by, double seconds, double restSeconds = 0);

} // namespace Furrow::Playtest
