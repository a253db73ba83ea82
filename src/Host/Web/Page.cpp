/*
 * Ties the game's run to the browser: page.js calls the exported functions at the end, which reach
 * the run through `thePage`, and the run calls back through `Browser::Call`. A refresh runs a
 * frame when one is due, then draws it. Hiding the page and losing the WebGL context both end in
 * `RefreshPause`, which works out the pause from the two together. A `Page` has to be made before
 * the exported functions are called, as they use `thePage` without a check.
 */
#include "Host/Web/Page.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include "Engine/Ui/Canvas.h"
#include "Host/HostError.h"
#include "Host/Web/Browser.h"

namespace Furrow::Host {
namespace {

/// A refresh that comes this much early still gets its frame, as the next one would be far too late.
constexpr double EarlyRefreshSeconds = 0.004;

Page* thePage = nullptr;

void OpenWebGlContext() {
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    // The renderer has its own depth and samples.
    attributes.alpha = attributes.depth = attributes.antialias = false;
    const auto context = emscripten_webgl_create_context("#game", &attributes);
    if (context <= 0) throw HostError("Furrow needs WebGL 2, which this browser does not offer.");
    emscripten_webgl_make_context_current(context);
}

} // namespace

void StartInPage(const std::function<void()>& start) {
    // Static, so that it goes on listening after this function has returned.
    static const Log::Listener console([](Log::Level level, std::string_view message) {
        Browser::Call(level == Log::Level::Error     ? "error"
                      : level == Log::Level::Warning ? "warn"
                                                     : "info",
                      std::string(message));
    });
    try {
        start();
        Browser::Call("started");
    } catch (const std::exception& failure) {
        Browser::Call("stop", failure.what());
    }
}

ContentFiles DownloadedContent() {
    const Json packed = Json::Parse(Browser::Call("content").value());
    ContentFiles files;
    for (const JsonMember& file : packed.Members()) files[file.Name] = file.Value.AsString();
    return files;
}

Page::Page(Furrow::Runtime& runtime) : _runtime(runtime) {
    // Set before "measure", so that a `PageScreen` call made in answer finds the page.
    thePage = this;
    Browser::Call("measure");
    OpenWebGlContext();
    _presenter.emplace();
}

void Page::Refresh(double now) {
    if (_runtime.IsPaused() || _runtime.HasQuit()) return;
    // The flag is cleared only by a refresh that gets past the pause, so the pacer starts again at
    // the first moment of play and not at the moment of hiding.
    if (std::exchange(_resuming, false)) _pacer.Restart(now);
    // With 0.003 seconds to go the frame runs now; with 0.010 it is left to a later refresh.
    if (_pacer.TimeUntilDue(now) > EarlyRefreshSeconds) return;
    _runtime.RunFrame(_pacer.BeginFrame(now, _runtime.Screen.TargetFrameRate));
    if (_sound) _sound->Update();
    // `RefreshPause` pauses the run while there is no presenter, so the return above keeps an
    // empty one from being used here.
    Log::Guard([&] { _presenter->Draw(_runtime.Screen); });
}

void Page::SetHidden(bool hidden) {
    _hidden = hidden;
    RefreshPause();
}

void Page::SetContextLost(bool lost) {
    // What belonged to a lost context is of no use in the restored one, so the presenter goes in
    // both cases and is made anew only on the restore.
    _presenter.reset();
    if (!lost) Log::Guard([&] { _presenter.emplace(); });
    RefreshPause();
}

void Page::StartSound() {
    if (!_sound) _sound.emplace();
}

void Page::RefreshPause() {
    _resuming = true;
    _runtime.SetPaused(_hidden || !_presenter);
}

// What page.js calls. Lengths are pixels, counted from the bottom left.
extern "C" {

/// Gives the points of a unit of the HUD, so that the page's own markup can keep clear of its controls.
EMSCRIPTEN_KEEPALIVE float PageScreen(int width, int height, float ratio, float left, float bottom, float right,
                                      float top, bool touchOnly) {
    Screen& screen = thePage->Runtime().Screen;
    screen.TouchOnly = touchOnly;
    screen.Size = {width, height};
    screen.PixelsPerPoint = ratio;
    screen.InsetMin = {left, bottom};
    screen.InsetMax = {right, top};
    // Asked for after the new size is stored. At a ratio of 2, a unit of 6 pixels gives 3 points.
    return Ui::PixelsPerUnit() / ratio;
}

EMSCRIPTEN_KEEPALIVE void PagePointer(int finger, PointerPhase phase, float x, float y) {
    thePage->Runtime().Input.Post(PointerEvent{finger, phase, {x, y}});
}

/// False for a key that the game has no use for.
EMSCRIPTEN_KEEPALIVE bool PageKey(const char* name, bool down) {
    const auto key = EnumFromName<Key>(name);
    if (key) thePage->Runtime().Input.Post(KeyEvent{*key, down});
    return key.has_value();
}

EMSCRIPTEN_KEEPALIVE void PageRefresh(double seconds) { thePage->Refresh(seconds); }
EMSCRIPTEN_KEEPALIVE void PageFocused(bool focused) { thePage->Runtime().SetFocused(focused); }
EMSCRIPTEN_KEEPALIVE void PageHidden(bool hidden) { thePage->SetHidden(hidden); }
EMSCRIPTEN_KEEPALIVE void PageContextLost(bool lost) { thePage->SetContextLost(lost); }
EMSCRIPTEN_KEEPALIVE void PageStartSound() { thePage->StartSound(); }
EMSCRIPTEN_KEEPALIVE void PageQuit() { thePage->Runtime().Quit(); }
EMSCRIPTEN_KEEPALIVE bool PageStaysAwake() { return thePage->Runtime().Screen.NeverSleep; }
EMSCRIPTEN_KEEPALIVE bool PageHudCovered() { return thePage->Runtime().Screen.IsHudCovered; }
}

} // namespace Furrow::Host
