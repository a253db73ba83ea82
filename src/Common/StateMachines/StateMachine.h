#pragma once

#include <map>
#include <memory>
#include <optional>

#include "Engine/Base/Signal.h"

namespace Furrow {

template <class T>
class IState {
public:
    virtual ~IState() = default;
    virtual void Enter() = 0;
    virtual void Update() = 0;
    virtual void Exit() = 0;
    /// The state to change to, if it is time.
    virtual std::optional<T> ShouldExit() = 0;
};

/// Runs one state at a time, out of one for each value of the enumeration T.
template <class T>
class StateMachine {
public:
    /// A type that has a state already keeps it.
    void AddState(T type, std::unique_ptr<IState<T>> state) { _states.try_emplace(type, std::move(state)); }

    /// Ignores a type with no state. Changing to the current type leaves it and enters it again.
    void ChangeState(T type) {
        const auto found = _states.find(type);
        if (found == _states.end()) return;
        if (_currentState) _currentState->Exit();
        _currentState = found->second.get();
        CurrentStateType = type;
        _currentState->Enter();
        OnStateChanged.Raise(type);
    }

    void Update() {
        if (!_currentState) return;
        _currentState->Update();
        if (const std::optional<T> next = _currentState->ShouldExit()) ChangeState(*next);
    }

    T CurrentStateType{};
    Signal<T> OnStateChanged;

private:
    std::map<T, std::unique_ptr<IState<T>>> _states;
    IState<T>* _currentState = nullptr;
};

} // namespace Furrow
