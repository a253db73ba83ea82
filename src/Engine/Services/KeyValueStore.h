#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Furrow::Services {

/// How a flush went. It reads as true when everything was written.
struct [[nodiscard]] FlushResult {
    /// The reason, when nothing was written, for the log.
    std::optional<std::string> Error;
    /// The same in a few words for the player, such as "the disk is full". Empty when the store cannot tell.
    std::string Cause;

    explicit operator bool() const { return !Error; }
};

/// Strings that outlast a run.
class IKeyValueStore {
public:
    using Entries = std::map<std::string, std::string, std::less<>>;

    virtual ~IKeyValueStore() = default;

    /// Sees what was set, flushed or not.
    virtual std::optional<std::string> Get(std::string_view key) const = 0;
    virtual bool Has(std::string_view key) const = 0;
    virtual void Set(std::string_view key, std::string value) = 0;
    /// Makes all that was set durable, or none of it: after a failure what was stored is whole, and what was set
    /// waits for the next flush.
    virtual FlushResult Flush() = 0;

    /// Why what is set is not being kept, in a few words for the player: from a flush that failed until one lands,
    /// and from the start when the store can tell then that it cannot be written. Nothing while flushes land.
    virtual std::optional<std::string> WhyNotKept() const = 0;

    /// Keeps a second copy of a few rows, apart from the store's own file where it has one, so that damage to that
    /// file does not take them along. The copy is replaced whole, or stays as it was. A store with no file of its
    /// own keeps none.
    virtual FlushResult KeepCopy(const Entries& rows) {
        (void)rows;
        return {};
    }
    /// The copy as the store found it when it opened, or as it was last kept since; empty when there is none, or
    /// when it cannot be read.
    virtual const Entries& KeptCopy() const {
        static const Entries none;
        return none;
    }
};

/// When the sound save among a store's rows was made, in UTC Unix milliseconds (0 when it does not say), or nothing
/// when they hold none. The game knows what a sound save is; a store asks it when two files of one farm disagree.
using SavedAt = std::function<std::optional<std::int64_t>(const IKeyValueStore::Entries& rows)>;

/// A store that is read whole when it opens, and gathers its changes for one write.
class BufferedKeyValueStore : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const final;
    bool Has(std::string_view key) const final { return _pending.contains(key) || _stored.contains(key); }
    void Set(std::string_view key, std::string value) final { _pending[std::string(key)] = std::move(value); }
    FlushResult Flush() final;
    std::optional<std::string> WhyNotKept() const override { return _whyNotKept; }

    /// What a crash at this moment would leave.
    const Entries& Stored() const { return _stored; }
    /// Forgets what was set and not flushed, as the end of a process does.
    void DropPending() { _pending.clear(); }

protected:
    /// Writes all of the changes or none.
    virtual FlushResult Write(const Entries& changes) = 0;
    /// From a write that failed, in its own words or, when it has none, in plain ones.
    void SayWhyNotKept(const FlushResult& result);

    Entries _stored;
    /// Set by a flush that failed, and cleared by one that lands; a store may set it before its first flush.
    std::optional<std::string> _whyNotKept;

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
