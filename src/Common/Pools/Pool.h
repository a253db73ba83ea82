#pragma once

#include <algorithm>
#include <functional>
#include <list>
#include <optional>
#include <utility>

namespace Furrow {

template <class T>
class IPool {
public:
    virtual ~IPool() = default;
    virtual T Get() = 0;
    virtual void Return(T item) = 0;
};

/// Items that are made once and handed out again, the longest idle first. T is a handle, such as a `Ref`; the pool
/// never destroys what it stands for. Once it has enough items it allocates nothing.
template <class T>
class Pool final : public IPool<T> {
public:
    using Action = std::function<void(const T&)>;

    /// With `maxCount` items in use, the next `Get` takes back the one that has been out longest.
    Pool(std::function<T()> preloadFunc, Action getAction, Action returnAction, int preloadCount,
         std::optional<int> maxCount = std::nullopt)
        : _preloadFunc(std::move(preloadFunc)), _getAction(std::move(getAction)),
          _returnAction(std::move(returnAction)), _limit(maxCount) {
        for (int made = 0; made < preloadCount; ++made) Return(_preloadFunc());
    }

    T Get() override {
        if (_pool.empty()) _pool.push_back(GetNewOrActive());
        _activeItems.splice(_activeItems.end(), _pool, _pool.begin());
        T item = _activeItems.back();
        _getAction(item);
        return item;
    }

    /// Does not guard against an item that is returned twice.
    void Return(T item) override {
        _returnAction(item);
        const auto active = std::find(_activeItems.begin(), _activeItems.end(), item);
        if (active == _activeItems.end()) {
            _pool.push_back(std::move(item));
        } else {
            _pool.splice(_pool.end(), _activeItems, active);
        }
    }

private:
    T GetNewOrActive() {
        if (!_limit || _activeItems.empty() || static_cast<int>(_activeItems.size()) < *_limit) return _preloadFunc();
        T oldest = std::move(_activeItems.front());
        _activeItems.pop_front();
        _returnAction(oldest);
        return oldest;
    }

    std::function<T()> _preloadFunc;
    Action _getAction;
    Action _returnAction;
    std::optional<int> _limit;
    std::list<T> _pool;
    std::list<T> _activeItems;
};

} // namespace Furrow
