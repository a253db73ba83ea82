#include "Host/Sqlite/SqliteStore.h"

#include <cerrno>
#include <chrono>
#include <memory>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <unistd.h>

#include "Engine/Base/Log.h"
#include "Host/HostError.h"

namespace Furrow::Host {
namespace {

struct SqliteError : std::runtime_error {
    SqliteError(int code, const char* text) : std::runtime_error(text), Code(code) {}

    /// As against a file that may be sound and is only out of reach. A plain error is a table of another shape.
    bool MeansForeignFile() const { return Code == SQLITE_ERROR || MeansDamage(); }
    bool MeansDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT; }
    bool MeansBusy() const { return Code == SQLITE_BUSY || Code == SQLITE_LOCKED; }

    int Code;
};

/// Closing it rolls back a transaction that was not committed.
class SqliteConnection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds wait) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        _database.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, static_cast<int>(wait.count()));
    }

    void Execute(const char* sql) { Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr)); }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    void Bind(const Statement& statement, int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True when it has reached a row.
    bool Step(const Statement& statement) { return Check(sqlite3_step(statement.get())) == SQLITE_ROW; }

    static std::string Column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        return {bytes, bytes + sqlite3_column_bytes(row.get(), index)};
    }

private:
    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        throw SqliteError(code, sqlite3_errmsg(_database.get()));
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database{nullptr, &sqlite3_close};
};

/// Fills in the rows, as many as can be read. Throws `SqliteError` when the file is no sound store, after that.
void ReadSqliteEntries(const std::filesystem::path& file, std::chrono::milliseconds wait,
                       SqliteStore::Entries& entries) {
    SqliteConnection connection(file, wait);
    // A read transaction waits out a writer once, and sees the rows and the check of them alike.
    connection.Execute("BEGIN");
    if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'kv'"))) return;
    const auto rows = connection.Prepare("SELECT key, value FROM kv");
    while (connection.Step(rows)) entries[SqliteConnection::Column(rows, 0)] = SqliteConnection::Column(rows, 1);
    // A table scan reads past a damaged index or list of free pages, on which every later write would fail. On a
    // store of this size the check takes a few milliseconds.
    const auto check = connection.Prepare("PRAGMA quick_check(1)");
    if (connection.Step(check) && SqliteConnection::Column(check, 0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, SqliteConnection::Column(check, 0).c_str());
    }
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    try {
        bool isMended = false;
        try {
            // An absolute path cannot be taken for a URI by SQLite.
            _folder = std::filesystem::absolute(folder);
            _file = _folder / FileName;
            Claim();
            isMended = Load(wait);
        } catch (const HostError&) {
            throw;
        } catch (const std::runtime_error& failure) {
            _unread = failure.what();
        }
        // A mended store gets at once all that could be read from the damaged one. This waits for a program that is
        // writing to the file, as the read waited for one that had it to itself.
        if (const auto result = WriteRows(isMended ? _stored : Entries{}, wait); !result) {
            Log::Error("The game cannot be saved: {}", *result.Error);
        }
    } catch (const HostError&) {
        Release();
        throw;
    }
}

SqliteStore::~SqliteStore() { Release(); }

void SqliteStore::Release() {
    for (int* lock : {&_fileLock, &_folderLock}) {
        if (*lock >= 0) close(std::exchange(*lock, -1));
    }
}

void SqliteStore::Claim() {
    if (_folderLock >= 0) close(std::exchange(_folderLock, -1));
    std::filesystem::create_directories(_folder);
    // The folder's lock works where nothing can be written, and the file's wherever its path leads, even from
    // another folder. Both end with the process.
    _folderLock = open(_folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_folderLock < 0) throw std::system_error(errno, std::generic_category(), "cannot open the folder");
    Lock(_folderLock, _folder);
    ClaimFile();
}

void SqliteStore::ClaimFile() {
    if (_fileLock >= 0) close(std::exchange(_fileLock, -1));
    _fileLock = open(_file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (_fileLock < 0) _fileLock = open(_file.c_str(), O_RDONLY | O_CLOEXEC);
    if (_fileLock >= 0) Lock(_fileLock, _file);
}

void SqliteStore::Lock(int& lock, const std::filesystem::path& path) {
    if (flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(std::exchange(lock, -1));
    throw HostError(fmt::format("Another copy of Furrow is using {}, and the two would overwrite each other's farm",
                                path.string()));
}

bool SqliteStore::Load(std::chrono::milliseconds wait) {
    if (!std::filesystem::exists(_file)) return false;
    try {
        ReadSqliteEntries(_file, wait, _stored);
        return false;
    } catch (const SqliteError& failure) {
        if (failure.MeansBusy()) throw HeldElsewhere(wait);
        if (!failure.MeansForeignFile()) throw;
        SetFileAside(failure.what());
        return !_stored.empty();
    }
}

HostError SqliteStore::HeldElsewhere(std::chrono::milliseconds wait) const {
    return HostError(fmt::format("{} has been held by another program for {} s. Close that, and start Furrow again: "
                                 "the farm in it is kept",
                                 _file.string(), std::chrono::ceil<std::chrono::seconds>(wait).count()));
}

void SqliteStore::SetFileAside(const char* reason) {
    std::string aside = _file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside);
    // A journal that a crash has left belongs to the old file: played back onto the new one it would damage that.
    if (const std::filesystem::path journal = _file.string() + "-journal"; std::filesystem::exists(journal)) {
        std::filesystem::rename(journal, aside + "-journal");
    }
    Log::Error("{} is damaged ({}). It is kept as {}, and a new store is made with all that could be read",
               _file.string(), reason, aside);
    // The lock goes over to the new file.
    ClaimFile();
}

Services::FlushResult SqliteStore::Write(const Entries& changes) {
    if (_unread) return {fmt::format("{} could not be read at start-up: {}", _file.string(), *_unread)};
    const auto all = [&] {
        Entries entries = _stored;
        for (const auto& [key, value] : changes) entries[key] = value;
        return entries;
    };
    try {
        // A folder or a file that has gone since is made again, with everything in it.
        if (!std::filesystem::exists(_file)) {
            const bool hadFolder = std::filesystem::exists(_folder);
            hadFolder ? ClaimFile() : Claim();
            Log::Warning("{} had gone{}, and is made again with all of the farm", _file.string(),
                         hadFolder ? "" : " with its folder");
            return WriteRows(all());
        }
    } catch (const std::exception& failure) {
        return {fmt::format("{}: {}", _file.string(), failure.what())};
    }
    const Services::FlushResult result = WriteRows(changes);
    if (result || !_damage) return result;
    try {
        SetFileAside(_damage->c_str());
    } catch (const std::exception& failure) {
        return {fmt::format("{}: {}, and it cannot be set aside: {}", _file.string(), *_damage, failure.what())};
    }
    return WriteRows(all());
}

Services::FlushResult SqliteStore::WriteRows(const Entries& rows, std::chrono::milliseconds wait) {
    _damage.reset();
    if (_unread) return {fmt::format("{} could not be read at start-up: {}", _file.string(), *_unread)};
    try {
        // Flushes are minutes apart, and a new connection for each carries no earlier failure over.
        SqliteConnection connection(_file, wait);
        connection.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                           "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const auto& [key, value] : rows) {
            const auto put = connection.Prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
            connection.Bind(put, 1, key);
            connection.Bind(put, 2, value);
            connection.Step(put);
        }
        connection.Execute("COMMIT");
        return {};
    } catch (const SqliteError& failure) {
        if (failure.MeansDamage()) _damage = failure.what();
        if (failure.MeansBusy() && wait > WriteWait) throw HeldElsewhere(wait);
        return {fmt::format("{}: {}", _file.string(), failure.what())};
    }
}

} // namespace Furrow::Host
