/*
 * Holds one run of the engine and drives its frames. RunFrame moves the clocks, raises the input,
 * runs the fixed steps that have come due, and then goes through starts, updates, routines and
 * late updates. Components enter the call lists through Enlist and leave them in RunCalls;
 * destroyed ones wait in the doomed lists until RemoveDoomed, near the end of the frame. The lists
 * hold Refs, which are tested before use because their targets may be gone by then.
 */
#include "Engine/Scene/Runtime.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Scene/RoutineScheduler.h"
#include "Engine/Scene/Time.h"

namespace Furrow {
namespace {

Runtime* currentRuntime = nullptr;

} // namespace

Runtime::Runtime() : _routines(std::make_unique<RoutineScheduler>()) {
    // A constructor that throws runs no destructor, so a refused second runtime leaves the first
    // one registered.
    if (currentRuntime) throw std::logic_error("There can be only one runtime at a time");
    currentRuntime = this;
    // Must be the first scene made, since PersistentScene returns the front of the list.
    CreateScene("Persistent");
    SetActiveScene(CreateScene("Start"));
}

Runtime::~Runtime() {
    // Nodes go while the routines, the modules and Current still work, so that their teardown can
    // use them.
    UnloadEverything();
    _routines.reset();
    while (!_modules.empty()) {
        // Taken off the list first, so that the list does not hold a module whose destructor is
        // running.
        const std::unique_ptr<RuntimeModule> module = std::move(_modules.back());
        _modules.pop_back();
    }
    currentRuntime = nullptr;
}

Runtime& Runtime::Current() {
    if (!currentRuntime) throw std::logic_error("The engine is not running");
    return *currentRuntime;
}

Input& Input::Current() { return Runtime::Current().Input; }
Screen& Screen::Current() { return Runtime::Current().Screen; }

void Runtime::RunFrame(double seconds) {
    // Returns before any clock moves, so unscaled time stands still in a pause as well.
    if (_paused) return;
    // Negative and NaN times count as zero.
    const double real = seconds > 0 ? seconds : 0;
    // At scale 1, a frame of 0.5 s moves game time by a third of a second and unscaled time by the
    // full 0.5.
    const double scaled = std::min<double>(real, Time::MaxDeltaTime) * Timing.Scale;
    Timing.UnscaledDelta = static_cast<float>(real);
    Timing.UnscaledNow += real;
    Timing.Delta = static_cast<float>(scaled);
    Timing.Now += scaled;
    ++Timing.Frame;

    Input.Dispatch();
    On(Phase::Input).Raise();
    RunFixedSteps();
    RunStarts();
    On(Phase::Tick).Raise();
    RunCalls(_toUpdate, &Component::_update, &Component::Update);
    _routines->Run();
    for (const Phase phase : {Phase::Navigation, Phase::Animators, Phase::Tweens, Phase::Particles, Phase::LateTick}) {
        On(phase).Raise();
    }
    RunCalls(_toLateUpdate, &Component::_lateUpdate, &Component::LateUpdate);
    RemoveDoomed();
    On(Phase::Layout).Raise();
    On(Phase::EndOfFrame).Raise();
}

void Runtime::RunFixedSteps() {
    On(Phase::BeforeFixedSteps).Raise();
    Timing.InFixedStep = true;
    // With Now at 0.05 and FixedNow at 0, steps run at 0.02 and 0.04, and the remaining 0.01
    // carries over to the next frame. The cap on a frame's game time also bounds the steps: at
    // scale 1 there are at most 17.
    while (Timing.FixedNow + Time::FixedDeltaTime <= Timing.Now) {
        Timing.FixedNow += Time::FixedDeltaTime;
        On(Phase::FixedTick).Raise();
        On(Phase::Physics).Raise();
    }
    Timing.InFixedStep = false;
    On(Phase::AfterFixedSteps).Raise();
}

void Runtime::Enlist(Component& component) {
    const auto enlist = [&component](std::vector<Ref<Component>>& list, Component::Call& state) {
        // Keeps a component from being listed twice, and leaves out one whose state is Unused.
        if (state != Component::Call::Unlisted) return;
        state = Component::Call::Listed;
        list.emplace_back(component);
    };
    // This list may hold a component twice; RunStarts skips the second entry because _started is
    // set by then.
    if (!component._started) _toStart.emplace_back(component);
    enlist(_toUpdate, component._update);
    enlist(_toLateUpdate, component._lateUpdate);
}

void Runtime::RunStarts() {
    // By index, here and below: a call may add to the list.
    for (std::size_t index = 0; index < _toStart.size(); ++index) {
        Component* component = _toStart[index];
        // One that is not running is dropped with the rest of the list, and has to be enlisted
        // again to get its start.
        if (!component || !component->_running || component->_started) continue;
        // Set before the call, so a Start that fails is not tried again.
        component->_started = true;
        Log::Guard([component] { component->Start(); });
    }
    _toStart.clear();
}

void Runtime::RunCalls(std::vector<Ref<Component>>& list, Component::Call Component::*state,
                       void (Component::*call)()) {
    // What was made earlier in this frame starts now, so that it is not drawn a frame behind.
    RunStarts();
    for (std::size_t index = 0; index < list.size(); ++index) {
        Component* component = list[index];
        // A component added during this loop is reached by it but has not started, so its first
        // call waits for a later pass.
        if (component && component->_running && component->_started) Log::Guard([&] { (component->*call)(); });
    }
    std::erase_if(list, [state](const Ref<Component>& component) {
        if (!component || (*component).*state == Component::Call::Unused) return true;
        // Without this reset, Enlist would take the component for listed and not add it when it
        // runs again.
        if (!component->_running) (*component).*state = Component::Call::Unlisted;
        return !component->_running;
    });
}

void Runtime::RemoveDoomed() {
    while (!_doomedComponents.empty() || !_doomedNodes.empty()) {
        // Each list is emptied before it is walked, since destroying one object may doom others;
        // the outer loop goes round until none are left.
        for (const auto& component : std::exchange(_doomedComponents, {})) {
            if (component) component->SceneNode().DestroyNow(*component);
        }
        for (const auto& node : std::exchange(_doomedNodes, {})) {
            if (node) node->DestroyNow();
        }
    }
}

std::size_t Runtime::NewModuleSlot() {
    // Counts for the whole process, so a type keeps its slot from one runtime to the next.
    static std::size_t count = 0;
    return count++;
}

void Runtime::AddModule(std::size_t slot, std::unique_ptr<RuntimeModule> module) {
    // Slots in between are filled with null, which Module reads as not made yet.
    if (slot >= _modulesBySlot.size()) _modulesBySlot.resize(slot + 1);
    _modulesBySlot[slot] = _modules.emplace_back(std::move(module)).get();
}

Scene& Runtime::CreateScene(std::string name) {
    return *_scenes.emplace_back(std::make_unique<Scene>(std::move(name)));
}

void Runtime::UnloadScene(Scene& scene) {
    scene._loaded = false;
    Node& root = scene.Root();
    root.SetActive(false);
    while (root.ChildCount() > 0) root.Child(root.ChildCount() - 1).DestroyNow();
    // The persistent scene is emptied but stays in the list, so references to it remain valid.
    if (&scene == &PersistentScene()) return;
    if (_activeScene == &scene) _activeScene = &PersistentScene();
    // Destroys the scene, so the caller's reference is dead from here on.
    std::erase_if(_scenes, [&scene](const auto& held) { return held.get() == &scene; });
}

void Runtime::UnloadEverything() {
    while (_scenes.size() > 1) UnloadScene(*_scenes.back());
    UnloadScene(PersistentScene());
}

void Runtime::SetFocused(bool focused) {
    // Repeating the current state raises nothing.
    if (std::exchange(_focused, focused) == focused) return;
    // The notice comes first, here and below, so that a listener can tell these releases from the player's own.
    OnFocusChanged.Raise(focused);
    if (!focused) Input.ReleaseAll();
}

void Runtime::SetPaused(bool paused) {
    if (std::exchange(_paused, paused) == paused) return;
    OnPauseChanged.Raise(paused);
    if (paused) Input.ReleaseAll();
}

void Runtime::Quit() {
    // The flag is set before the signal is raised, so a listener that calls Quit does not raise it
    // again.
    if (!std::exchange(_quit, true)) OnQuit.Raise();
}

} // namespace Furrow
