#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow {
class Node;
} // namespace Furrow

/// What the driver reads from the running game. Nothing here changes it.
namespace Furrow::Playtest {

class Simulation;

/// The active objects with that name, or whose path ends in it.
std::vector<Node*> FindActive(std::string_view name);
bool IsVisible(std::string_view name);
/// Whether some visible text contains it.
bool SeesText(std::string_view part);

/// The player's saved count. Throws `Failure` for an id that no item has.
double ItemCount(const Simulation& game, std::string_view id);
/// Null until the player has spawned.
Node* PlayerBody(const Simulation& game);
bool IsBeingTurned(const Simulation& game);
/// The popup that opened last, or null.
Node* TopPopup(const Simulation& game);

/// The visible texts as a JSON array.
std::string DescribeTexts();
/// One line of JSON: the player's position and items, the texts, the controls, and how many entities and nodes live.
std::string DescribeState(const Simulation& game);

} // namespace Furrow::Playtest
