#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Furrow::Services {

/// How a flush went. It reads as true when everything was written.
struct [[nodiscard]] FlushResult {
    /// The reason, when nothing was written, for the log.
    std::optional<std::string> Error;
    /// The same in a few words for the player, such as "the disk is full". Empty when the store cannot tell.
    std::string Cause;

    explicit operator bool() const { return !Error; }
};

/// What a start does with the files beside a store, once the game has weighed the saves that each holds.
struct StartFiles {
    /// The whole new file that a mend left takes the store file's place. Otherwise it is set aside, for `LeftoverWhy`.
    bool TakeLeftover = false;
    std::string LeftoverWhy;
    /// The copy is set aside, for `CopyWhy`: it is damaged, or a save would write a farm over it that may be older. It
    /// stays in its place as well until the next copy is kept there, as it may hold the farm that plays.
    bool SetCopyAside = false;
    std::string CopyWhy;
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
    virtual FlushResult KeepCopy(const Entries& rows) = 0;
    /// The copy as the store found it when it opened, or as it was last kept since; empty when there is none, when it
    /// cannot be read, or once it has been set aside.
    virtual const Entries& KeptCopy() const = 0;

    /// The rows of a whole new file that a mend left and that has not yet taken the place of the store's file; empty
    /// when there is none. Until `Settle` the store reads and writes its own file, and keeps this one as it is.
    virtual const Entries& Leftover() const = 0;
    /// What the store has set aside unread since it opened, each with the name that it is kept under.
    virtual std::vector<std::string> SetAside() const = 0;
    /// Does what the start chose with the files beside the store. Called once, before the first flush.
    virtual void Settle(const StartFiles& files) = 0;
};

/// A store that is read whole when it opens, and gathers its changes for one write.
class BufferedKeyValueStore : public IKeyValueStore {
public:
    std::optional<std::string> Get(std::string_view key) const final;
    bool Has(std::string_view key) const final { return _pending.contains(key) || _stored.contains(key); }
    void Set(std::string_view key, std::string value) final { _pending[std::string(key)] = std::move(value); }
    FlushResult Flush() final;
    std::optional<std::string> WhyNotKept() const override { return _whyNotKept; }

    // With no file of its own, nothing is kept beside it.
    FlushResult KeepCopy(const Entries& rows) override {
        (void)rows;
        return {};
    }
    const Entries& KeptCopy() const override { return None(); }
    const Entries& Leftover() const override { return None(); }
    std::vector<std::string> SetAside() const override { return {}; }
    void Settle(const StartFiles& files) override { (void)files; }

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
    static const Entries& None() {
        static const Entries none;
        return none;
    }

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
