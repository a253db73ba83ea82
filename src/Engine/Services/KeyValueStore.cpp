/*
 * Layers unflushed changes over the stored rows, and moves them across only once a write has
 * succeeded.
 */
#include "Engine/Services/KeyValueStore.h"

#include "Engine/Services/Unkept.h"

namespace Furrow::Services {

std::optional<std::string> BufferedKeyValueStore::Get(std::string_view key) const {
    // Pending comes first, so a new value hides the stored one.
    for (const Entries* entries : {&_pending, &_stored}) {
        if (const auto found = entries->find(key); found != entries->end()) return found->second;
    }
    return std::nullopt;
}

FlushResult BufferedKeyValueStore::Flush() {
    if (_pending.empty()) return {};
    FlushResult result = Write(_pending);
    if (!result) {
        SayWhyNotKept(result);
        // The changes stay pending, so the next flush tries them again.
        return result;
    }
    _whyNotKept.reset();
    // Values are moved out only now, since a failed write must leave them intact.
    for (auto& [key, value] : _pending) _stored[key] = std::move(value);
    _pending.clear();
    return result;
}

void BufferedKeyValueStore::SayWhyNotKept(const FlushResult& result) {
    if (!result) _whyNotKept = result.Cause.empty() ? Unkept::CannotBeWritten : result.Cause;
}

FlushResult MemoryKeyValueStore::Write(const Entries&) {
    // Sets Error alone; with Cause empty, the player is given the general wording.
    if (FailWrites) return {"the store refuses to be written"};
    ++WriteCount;
    return {};
}

} // namespace Furrow::Services
