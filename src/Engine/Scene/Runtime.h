#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Input.h"
#include "Engine/Scene/Scene.h"
#include "Engine/Scene/Screen.h"

namespace Furrow {

class RoutineScheduler;

/// The points of a frame that code can listen to, in their order.
enum class Phase {
    /// After the frame's pointer and key events have been raised.
    Input,
    /// Before and after the frame's fixed steps, also when it has none.
    BeforeFixedSteps,
    FixedTick,
    Physics,
    AfterFixedSteps,
    /// After the components' start calls and before their updates.
    Tick,
    /// These four come after the components' updates and the routines.
    Navigation,
    Animators,
    Tweens,
    Particles,
    /// Before the components' late updates.
    LateTick,
    /// These two come after the objects destroyed in this frame have gone.
    Layout,
    EndOfFrame,
    Count,
};

/// A part of the engine with state for the length of a run, such as the physics world.
class RuntimeModule {
public:
    virtual ~RuntimeModule() = default;
};

/// One run of the engine: its scenes, its time and its frame loop. There is one at a time, and it needs no window.
class Runtime {
public:
    Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Throws when there is none.
    static Runtime& Current();

    /// Runs one frame that took so much real time. Does nothing while paused.
    void RunFrame(double seconds);
    Signal<>& On(Phase phase) { return _phases[static_cast<std::size_t>(phase)]; }

    /// The run's one T, made on first use. Modules go after the scenes, the newest first.
    template <class T>
    T& Module() {
        static const std::size_t slot = NewModuleSlot();
        if (slot >= _modulesBySlot.size() || !_modulesBySlot[slot]) AddModule(slot, std::make_unique<T>());
        return static_cast<T&>(*_modulesBySlot[slot]);
    }

    /// Where new nodes with no parent go.
    Scene& ActiveScene() const { return *_activeScene; }
    void SetActiveScene(Scene& scene) { _activeScene = &scene; }
    Scene& PersistentScene() const { return *_scenes.front(); }
    /// The persistent one first.
    const std::vector<std::unique_ptr<Scene>>& Scenes() const { return _scenes; }
    Scene& CreateScene(std::string name);
    /// Destroys the scene and its nodes at once, so nothing of that scene may be running.
    void UnloadScene(Scene& scene);
    /// Destroys the nodes of every scene, the persistent one last.
    void UnloadEverything();

    /// Every T in every scene, depth first.
    template <class T>
    std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) const {
        std::vector<T*> found;
        for (const auto& scene : _scenes) scene->Root().CollectBelow(found, inactive);
        return found;
    }

    // What the host reports. Losing focus, or pausing, lets go of every finger and key.
    void SetFocused(bool focused);
    void SetPaused(bool paused);
    /// Raises `OnQuit`, the first time.
    void Quit();
    bool IsPaused() const { return _paused; }
    bool HasQuit() const { return _quit; }

    Signal<bool> OnFocusChanged;
    Signal<bool> OnPauseChanged;
    Signal<> OnQuit;
    Signal<Scene&> OnSceneLoaded;

    struct FrameTime {
        double Now = 0;
        double UnscaledNow = 0;
        double FixedNow = 0;
        float Delta = 0;
        float UnscaledDelta = 0;
        float Scale = 1;
        std::int64_t Frame = 0;
        bool InFixedStep = false;
    };

    // Read through `Time::`, `Input::Current()` and `Screen::Current()`.
    FrameTime Timing;
    Furrow::Input Input;
    Furrow::Screen Screen;

private:
    friend class Component;
    friend class Node;

    static std::size_t NewModuleSlot();
    void AddModule(std::size_t slot, std::unique_ptr<RuntimeModule> module);
    void Enlist(Component& component);
    void RunFixedSteps();
    void RunStarts();
    void RunCalls(std::vector<Ref<Component>>& list, Component::Call Component::*state, void (Component::*call)());
    void RemoveDoomed();

    std::array<Signal<>, static_cast<std::size_t>(Phase::Count)> _phases;
    std::vector<std::unique_ptr<RuntimeModule>> _modules;
    std::vector<RuntimeModule*> _modulesBySlot;
    std::vector<std::unique_ptr<Scene>> _scenes;
    Scene* _activeScene = nullptr;
    std::unique_ptr<RoutineScheduler> _routines;
    std::vector<Ref<Component>> _toStart;
    std::vector<Ref<Component>> _toUpdate;
    std::vector<Ref<Component>> _toLateUpdate;
    std::vector<Ref<Component>> _doomedComponents;
    std::vector<Ref<Node>> _doomedNodes;
    bool _focused = true;
    bool _paused = false;
    bool _quit = false;
};

} // namespace Furrow
