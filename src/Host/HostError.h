#pragma once

#include <stdexcept>

namespace Furrow::Host {

/// The machine lacks something that the game cannot do without. The text is one line for the player.
struct HostError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Furrow::Host
