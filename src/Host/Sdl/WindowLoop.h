#pragma once

#include <functional>

namespace Furrow {
class Runtime;
struct Screen;
} // namespace Furrow

namespace Furrow::Host {

class SdlWindow;

/// From here on SIGINT, SIGTERM and SIGHUP end the window's loop with the quit notice, in place of the process.
void QuitOnSignals();

void DescribeScreen(const SdlWindow& window, Screen& screen);

/// Runs and draws frames at the screen's target rate until the runtime quits. While the window is hidden it sleeps.
/// Should the display go away meanwhile, the runtime quits, which saves, and the process ends with a failure.
void RunWindowLoop(SdlWindow& window, Runtime& runtime, const std::function<void()>& draw);

} // namespace Furrow::Host
