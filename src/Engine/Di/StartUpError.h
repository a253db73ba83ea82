#pragma once

#include <stdexcept>

namespace Furrow::Di {

/// For an initializer that the game cannot go on without. Any other failure is logged and passed over; this one ends
/// the start-up.
struct StartUpError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

} // namespace Furrow::Di
