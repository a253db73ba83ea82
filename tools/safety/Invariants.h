#pragma once

#include <string>
#include <vector>

namespace Furrow::Playtest {
class Simulation;
}

/// What must hold for a farm however it has been played. Each check gives a line for every fault, and changes nothing.
namespace Furrow::Safety {

using Faults = std::vector<std::string>;

/// Holds between any two frames: no count is negative, and grids, objects and the saved state agree.
Faults FindFaults(const Playtest::Simulation& game);

/// Whether no item is flying or waiting to be sent. Goods on sale take off again and again.
bool HasAllLanded(const Playtest::Simulation& game);
/// Holds once all has landed: what is seen, in counts and in piles, is what is saved.
Faults FindFaultsAtRest(const Playtest::Simulation& game);

} // namespace Furrow::Safety
