#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Host {

/// The store in a data folder, which it keeps to itself while it lives. Trouble with the folder or the file is
/// logged and makes flushes fail; it never keeps the game from starting.
class SqliteStore final : public Services::BufferedKeyValueStore {
public:
    static constexpr const char* FileName = "store.db";

    /// Makes the folder if need be. Throws `HostError` when another copy of the game is using it.
    explicit SqliteStore(const std::filesystem::path& folder);
    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    ~SqliteStore() override;

private:
    void Claim(const std::filesystem::path& folder);
    void Load();
    void SetFileAside(const char* reason);
    Services::FlushResult Write(const Entries& changes) override;

    std::filesystem::path _file;
    int _lock = -1;
    /// Why what may be stored could not be read. Nothing is written then, lest a new farm replace the old one.
    std::optional<std::string> _unread;
};

} // namespace Furrow::Host
