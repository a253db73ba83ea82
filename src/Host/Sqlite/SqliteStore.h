#pragma once

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Services/KeyValueStore.h"
#include "Host/HostError.h"

namespace Furrow::Host {

/// The store in a data folder, which it keeps to itself while it lives, and the store file with it wherever that
/// leads. A file that is found damaged, at start-up or by a write, is set aside and a new one is made at once with all
/// that could be read and all that was set; a file or folder that has gone is made again the same way. Other trouble
/// with the folder or the file is logged and makes flushes fail; it never keeps the game from starting.
class SqliteStore final : public Services::BufferedKeyValueStore {
public:
    static constexpr const char* FileName = "store.db";

    /// How long start-up waits for a store that another program holds.
    static constexpr std::chrono::milliseconds StartUpWait{10'000};
    /// A write in play stalls a frame, so it waits for a moment only: the next flush tries again.
    static constexpr std::chrono::milliseconds WriteWait{250};

    /// Makes the folder if need be. Throws `HostError` when another copy of the game is using it, or another program
    /// holds the file for longer than `wait`: a new farm would be played over the stored one.
    explicit SqliteStore(const std::filesystem::path& folder, std::chrono::milliseconds wait = StartUpWait);
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

private:
    /// Takes the locks anew, making the folder and the file if they have gone.
    void Claim();
    void ClaimFile();
    void Release();
    static void Lock(int& lock, const std::filesystem::path& path);
    /// True when the file was damaged, and what could be read from it is to be written to a new one.
    bool Load(std::chrono::milliseconds wait);
    /// Then claims the new file.
    void SetFileAside(const char* reason);
    Services::FlushResult Write(const Entries& changes) override;
    Services::FlushResult WriteRows(const Entries& rows, std::chrono::milliseconds wait = WriteWait);
    HostError HeldElsewhere(std::chrono::milliseconds wait) const;

    std::filesystem::path _folder;
    std::filesystem::path _file;
    int _folderLock = -1;
    int _fileLock = -1;
    /// Why the last write found the file damaged.
    std::optional<std::string> _damage;
    /// Why what may be stored could not be read. Nothing is written then, lest a new farm replace the old one.
    std::optional<std::string> _unread;
};

} // namespace Furrow::Host
