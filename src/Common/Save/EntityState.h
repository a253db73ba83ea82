#pragma once

#include <algorithm>
#include <memory>
#include <vector>

namespace Furrow {

/// Marks the records that an `EntityState` holds. They are in `Common/Save/EntitySaveStates.h`.
class IEntitySaveState {
public:
    virtual ~IEntitySaveState() = default;
};

/// The saved records of one object. A pointer to a record stays safe for as long as this lives, even once the record
/// has been removed, so an entity that shares its `EntityState` may keep plain pointers into it.
class EntityState {
public:
    using Records = std::vector<std::unique_ptr<IEntitySaveState>>;

    const Records& States() const { return _states; }
    void AddState(std::unique_ptr<IEntitySaveState> state) { _states.push_back(std::move(state)); }

    template <class T>
    T* TryGetState() const {
        const auto found = Find<T>(_states);
        return found == _states.end() ? nullptr : static_cast<T*>(found->get());
    }

    template <class T>
    bool HasState() const {
        return TryGetState<T>() != nullptr;
    }

    template <class T>
    T& GetOrCreateState() {
        if (T* found = TryGetState<T>()) return *found;
        // Taking a removed record back keeps `_removed` from growing with the time played.
        if (!Transfer<T>(_removed, _states)) AddState(std::make_unique<T>());
        return static_cast<T&>(*_states.back()) = T();
    }

    template <class T>
    void TryRemoveState() {
        Transfer<T>(_states, _removed);
    }

private:
    template <class T, class List>
    static auto Find(List& records) {
        return std::find_if(records.begin(), records.end(),
                            [](const auto& record) { return dynamic_cast<const T*>(record.get()) != nullptr; });
    }

    template <class T>
    static bool Transfer(Records& from, Records& to) {
        const auto found = Find<T>(from);
        if (found == from.end()) return false;
        to.push_back(std::move(*found));
        from.erase(found);
        return true;
    }

    Records _states;
    Records _removed;
};

} // namespace Furrow
