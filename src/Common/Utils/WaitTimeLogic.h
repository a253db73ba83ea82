#pragma once

#include <functional>

namespace Furrow {

class IGetProgress {
public:
    virtual ~IGetProgress() = default;
    /// From 0 to 1.
    virtual float GetProgress() const = 0;
};

/// A wait that its owner winds on.
class WaitTimeLogic final : public IGetProgress {
public:
    float CurrentWaitTime() const { return _currentWaitTime; }
    float MaxWaitTime() const { return _maxWaitTime; }
    bool IsWait() const { return _isWait; }
    float GetProgress() const override { return _isWait && _maxWaitTime > 0 ? _currentWaitTime / _maxWaitTime : 0; }

    void Start() { _isWait = true; }
    void SetIsWait(bool isWait) { _isWait = isWait; }
    void SetMaxWaitTime(float seconds) { _maxWaitTime = seconds; }
    void Clear() { *this = {}; }

    /// Whether it was waiting, which includes the call that ends the wait.
    bool TryUpdateWait(float delta, const std::function<void()>& onEnded = {}) {
        if (!_isWait) return false;
        _currentWaitTime += delta;
        if (_maxWaitTime <= _currentWaitTime) {
            Clear();
            if (onEnded) onEnded();
        }
        return true;
    }

private:
    float _maxWaitTime = 0;
    float _currentWaitTime = 0;
    bool _isWait = false;
};

} // namespace Furrow
