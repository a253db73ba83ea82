#include "Host/FramePacer.h"

#include <algorithm>
#include <utility>

namespace Furrow::Host {

double FramePacer::BeginFrame(double now, int targetRate) {
    const double period = targetRate > 0 ? 1.0 / targetRate : 0;
    // Counting from when the frame was due keeps the rate exact; a stall is not made up for with a burst.
    _due = std::max(_due + period, now);
    return now - std::exchange(_last, now);
}

} // namespace Furrow::Host
