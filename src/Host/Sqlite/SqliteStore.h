#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/KeyValueStore.h"
#include "Host/HostError.h"

namespace Furrow::Host {

/// The store in a data folder, which it keeps to itself while it lives, and the store file with it wherever that
/// leads. A file that is found damaged, at start-up or by a write, is mended: all that could be read from it, row by
/// row, and all that was set go to a new file, which takes its place once it is durable, and the damaged one is kept
/// beside it. A file or folder that has gone is made again the same way. A folder that cannot be made is logged and
/// makes flushes fail; it never keeps the game from starting.
///
/// The second copy is `store.db.copy` in the data folder, a JSON object of the rows, which is written aside and renamed
/// over the old one once it is durable. It is written under the same claim as the store.
///
/// A whole new file that a mend left, when the program ended before it took the store file's place, is read and kept
/// as it is until the game has weighed its save against the store's and the copy's (`Settle`). Nothing but plain
/// files is read: anything else where the store, its journal, its log, such a new file or the copy should be is set
/// aside unread.
class SqliteStore final : public Services::BufferedKeyValueStore {
public:
    static constexpr const char* FileName = "store.db";
    static constexpr const char* CopyName = "store.db.copy";
    /// No save comes near this size: a longer copy is set aside unread.
    static constexpr std::size_t CopyLimit = 64 << 20;

    /// How long start-up waits for a store that another program holds.
    static constexpr std::chrono::milliseconds StartUpWait{10'000};
    /// A write in play stalls a frame, so it waits for a moment only: the next flush tries again.
    static constexpr std::chrono::milliseconds WriteWait{250};

    /// Makes the folder if need be. Throws `HostError`, so that a new farm is never played over the stored one, when
    /// another copy of the game is using the folder or the file, when another program holds the file for longer than
    /// `wait`, or when the file is there and cannot be opened for another reason than damage.
    explicit SqliteStore(const std::filesystem::path& folder, std::chrono::milliseconds wait = StartUpWait);
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

    /// How long the writes from now on wait for another program that holds the file. The last save of a run waits
    /// as long as start-up does, since no later flush can try again.
    void SetWriteWait(std::chrono::milliseconds wait) { _writeWait = wait; }

    Services::FlushResult KeepCopy(const Entries& rows) override;
    const Entries& KeptCopy() const override { return _keptCopy; }
    const Entries& Leftover() const override;
    std::vector<std::string> SetAside() const override { return _setAside; }
    /// Without it, a write sets the new file that a mend left aside: nothing has weighed it.
    void Settle(const Services::StartFiles& files) override;

private:
    // The claim on the folder and the file.

    /// Takes the locks anew, making the folder if it has gone.
    void Claim();
    void ClaimFile();
    /// Claims the folder anew when it has gone, or when another has been put in its place. Throws `HostError` when
    /// another copy of the game has it.
    void FollowFolder();
    void Release();
    static void Lock(int& lock, const std::filesystem::path& path);
    /// Whether the path leads to the file or folder that the lock is on, and not to one put in its place.
    static bool Leads(const std::filesystem::path& path, int lock);
    /// Where a link leads: a new file takes the place of the file, and the link stays.
    std::filesystem::path Target() const;
    /// A link into a folder that is not there leads to a farm out of reach: throws `HostError`.
    void RefuseLinkToNothing() const;
    /// Another copy of the game has the folder or the file: this one writes no more.
    Services::FlushResult TakenOver(const HostError& taken);

    // Start-up.

    /// Sets aside, unread, what would be played back into the file or would hang its reading: a write-ahead log, which
    /// the game never makes, and a journal that is not a plain file. Throws `HostError` when it cannot.
    void SetStraysAside(const std::filesystem::path& file);
    /// Reads the file, and a new file that a mend left beside it. Mends a damaged file at once, unless there is such a
    /// new file: then that waits for `Settle`.
    void Open(std::chrono::milliseconds wait);
    /// Reads a new file that a mend wrote whole but that had not yet taken the old one's place when the program ended.
    void ReadLeftover(std::chrono::milliseconds wait);
    void Load(std::chrono::milliseconds wait);
    /// Mends the file, or else has it take its table.
    void Ready(std::chrono::milliseconds wait);
    /// Puts the new file that a mend left in place, with all of its rows.
    void TakeLeftover();
    /// How a file is set aside: renamed out of the way, or kept under the name aside as well, where it stays until a
    /// new file takes its place.
    enum class Aside { Renamed, KeptInPlace };
    /// Sets aside what cannot be read or played, with a warning, and keeps its name for `SetAside`. False when it
    /// cannot be.
    bool PutAside(const std::filesystem::path& path, const std::string& why, std::error_code& error,
                  Aside how = Aside::Renamed);
    /// The path that an error in opening the file is about.
    std::filesystem::path PathInTheWay(int systemError) const;
    static HostError CannotOpen(const std::filesystem::path& path, const std::string& reason);
    HostError HeldElsewhere(std::chrono::milliseconds wait) const;

    // Writes.

    Services::FlushResult Write(const Entries& changes) override;
    Services::FlushResult WriteRows(const Entries& rows);
    /// The file is damaged, as a read or a write has found: the next write mends it.
    void FoundDamage(std::string why);
    /// What becomes of the file that a new one takes the place of, with a journal that a crash left.
    enum class OldFile { Dropped, KeptAsDamaged, KeptAsSound };
    /// Writes the rows to a new file, in the place of one that has gone.
    Services::FlushResult MakeAgain(const Entries& rows) { return Replace(rows, OldFile::Dropped); }
    /// Puts in place the new file that a mend wrote whole before it was cut short.
    Services::FlushResult FinishMend(OldFile old);
    /// Writes the rows to a new file, which takes the place of the old one.
    Services::FlushResult Replace(const Entries& rows, OldFile old);
    /// Makes the new file durable, and has it take the place of the old one and the claim on it; gives the name that
    /// the old one is kept under, if it is. Throws.
    std::string PutNewFileInPlace(OldFile old);
    /// `isLeftover` when the new file is one that a mend left at the end of an earlier run.
    Services::FlushResult Replaced(OldFile old, const std::string& aside, bool isLeftover);
    Services::FlushResult NotReplaced(OldFile old, const std::exception& failure) const;
    std::string NameAside(const std::filesystem::path& file) const;

    // The words for the player.

    /// What keeps the file from being written, and the words for the player.
    struct Refused {
        std::filesystem::path Path;
        std::string Cause;
    };
    /// As the file system tells it now; nothing when it sees nothing in the way.
    std::optional<Refused> Refusal() const;
    /// The words for the player on a write that failed: the error's own when they are plain, or else what the file
    /// system told, before the write when it is given (SQLite may remove what was in the way as the write fails).
    std::string Cause(const std::exception& failure, const std::optional<Refused>& refusal) const;
    std::string Cause(const std::exception& failure) const { return Cause(failure, Refusal()); }

    /// Reads the second copy, at start-up.
    void ReadCopy();
    void SetCopyAside(const std::string& why, Aside how);

    std::filesystem::path _folder;
    std::filesystem::path _file;
    int _folderLock = -1;
    int _fileLock = -1;
    std::chrono::milliseconds _writeWait = WriteWait;
    /// What becomes of the file as it was read when another takes its place.
    OldFile _asRead = OldFile::Dropped;
    /// Why the file was found damaged, while it waits to be mended.
    std::optional<std::string> _damage;
    /// The file does not hold all that the store does: the next write puts all of it in a new file in its place, and
    /// the old one goes as this says.
    std::optional<OldFile> _replace;
    /// The rows of a new file that a mend left, until the start settles what becomes of it.
    std::optional<Entries> _leftover;
    std::vector<std::string> _setAside;
    /// Why nothing can be stored, for every flush from then on: the folder cannot be made, or another copy of the game
    /// has taken over the folder or the file.
    std::optional<Services::FlushResult> _unwritable;
    Entries _keptCopy;
};

} // namespace Furrow::Host
