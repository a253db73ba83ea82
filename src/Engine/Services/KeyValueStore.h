#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Furrow::Services {

/// How a flush went. It reads as true when everything was written.
struct [[nodiscard]] FlushResult {
    /// The reason, when nothing was written.
    std::optional<std::string> Error;

    explicit operator bool() const { return !Error; }
};

/// Strings that outlast a run.
class IKeyValueStore {
public:
    virtual ~IKeyValueStore() = default;

    /// Sees what was set, flushed or not.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    /// Makes all that was set durable, or none of it: after a failure what was stored is whole, and what was set
    /// waits for the next flush.
    virtual FlushResult Flush() = 0;
};

/// A store that is read whole when it opens, and gathers its changes for one write.
class BufferedKeyValueStore : public IKeyValueStore {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    std::optional<std::string> Get(std::string_view key) const final;
    bool Has(std::string_view key) const final { return _pending.contains(key) || _stored.contains(key); }
    void Set(std::string_view key, std::string value) final { _pending[std::string(key)] = std::move(value); }
    FlushResult Flush() final;

    /// What a crash at this moment would leave.
    const Entries& Stored() const { return _stored; }
    /// Forgets what was set and not flushed, as the end of a process does.
    void DropPending() { _pending.clear(); }

protected:
    /// Writes all of the changes or none.
    virtual FlushResult Write(const Entries& changes) = 0;

    Entries _stored;

private:
    Entries _pending;
};

/// The stand-in for tests, which lasts as long as the object does.
class MemoryKeyValueStore final : public BufferedKeyValueStore {
public:
    explicit MemoryKeyValueStore(Entries stored = {}) { _stored = std::move(stored); }

    bool FailWrites = false;
    /// The flushes that had something to write and succeeded.
    int WriteCount = 0;

private:
    FlushResult Write(const Entries& changes) override;
};

} // namespace Furrow::Services
