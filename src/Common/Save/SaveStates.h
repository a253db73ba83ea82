#pragma once

#include <list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

namespace Furrow {

/// Saved records by id, in the order they were added. Adding, finding and removing take constant time, a record never
/// moves, and entries may be added while `States()` is walked.
template <class T>
class SaveStates {
public:
    using Entry = std::pair<const std::string, std::shared_ptr<T>>;

    SaveStates() = default;
    SaveStates(SaveStates&&) noexcept = default;
    SaveStates& operator=(SaveStates&&) noexcept = default;

    const std::list<Entry>& States() const { return _entries; }
    bool IsEmpty() const { return _entries.empty(); }

    T* TryGetState(std::string_view id) const {
        const auto found = _byId.find(id);
        return found == _byId.end() ? nullptr : found->second->second.get();
    }

    T& GetOrCreateState(std::string_view id) { return *ShareState(id); }

    /// `GetOrCreateState` for a holder that may outlive the entry, as an entity does for the rest of its last pass.
    const std::shared_ptr<T>& ShareState(std::string_view id) {
        const auto found = _byId.find(id);
        return found == _byId.end() ? Append(id, std::make_shared<T>()) : found->second->second;
    }

    /// Throws when the id is taken.
    void AddState(std::string_view id, std::shared_ptr<T> state) {
        if (_byId.contains(id)) throw std::invalid_argument("A saved state already has the id " + std::string(id));
        Append(id, std::move(state));
    }

    void ClearById(std::string_view id) {
        const auto found = _byId.find(id);
        if (found == _byId.end()) return;
        const auto entry = found->second;
        _byId.erase(found);
        _entries.erase(entry);
    }

    void Clear() {
        _byId.clear();
        _entries.clear();
    }

private:
    const std::shared_ptr<T>& Append(std::string_view id, std::shared_ptr<T> state) {
        const auto entry = _entries.emplace(_entries.end(), id, std::move(state));
        _byId.emplace(entry->first, entry);
        return entry->second;
    }

    std::list<Entry> _entries;
    /// The keys look into `_entries`.
    std::unordered_map<std::string_view, typename std::list<Entry>::iterator> _byId;
};

} // namespace Furrow
