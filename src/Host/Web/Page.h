#pragma once

#include <functional>
#include <optional>

#include "Engine/Content/Resources.h"
#include "Engine/Scene/Runtime.h"
#include "Host/FramePacer.h"
#include "Host/Presenter.h"
#include "Host/Sound/SoundOutput.h"

namespace Furrow::Host {

/// Sends the log to the browser's console and starts the game. A failure is shown in the page.
void StartInPage(const std::function<void()>& start);

ContentFiles DownloadedContent();

/// The run as page.js sees it, which reports here what happens in the browser. There is one, for the page's life.
class Page {
public:
    /// Describes the screen to the runtime. Throws when there is no WebGL 2.
    explicit Page(Furrow::Runtime& runtime);

    Furrow::Runtime& Runtime() { return _runtime; }
    /// Called for each refresh of the display; it runs a frame when one is due.
    void Refresh(double now);
    void SetHidden(bool hidden);
    /// The game stands still while it cannot be drawn.
    void SetContextLost(bool lost);
    /// A browser allows sound only once the player has touched the page.
    void StartSound();

private:
    void RefreshPause();

    Furrow::Runtime& _runtime;
    std::optional<Presenter> _presenter;
    std::optional<SoundOutput> _sound;
    FramePacer _pacer;
    bool _hidden = false;
    bool _resuming = true;
};

} // namespace Furrow::Host
