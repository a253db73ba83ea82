#pragma once

namespace Furrow::Host {

/// Says when the next frame is due. Times are in seconds on any steady clock.
class FramePacer {
public:
    /// Forgets the time that has passed, as after a pause.
    void Restart(double now) { _last = _due = now; }
    /// Zero or less when the frame is due.
    double TimeUntilDue(double now) const { return _due - now; }
    /// Starts a frame and gives the time since the last one. A rate of zero or less means no limit.
    double BeginFrame(double now, int targetRate);

private:
    double _last = 0;
    double _due = 0;
};

} // namespace Furrow::Host
