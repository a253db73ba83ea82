#include "Host/Sqlite/SqliteStore.h"

#include <cerrno>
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
    bool MeansForeignFile() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT || Code == SQLITE_ERROR; }

    int Code;
};

/// Closing it rolls back a transaction that was not committed.
class SqliteConnection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    explicit SqliteConnection(const std::filesystem::path& file) {
        constexpr int BusyMilliseconds = 250;
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(file.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        _database.reset(opened);
        Check(code);
        sqlite3_busy_timeout(opened, BusyMilliseconds);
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

SqliteStore::Entries ReadSqliteEntries(const std::filesystem::path& file) {
    SqliteConnection connection(file);
    SqliteStore::Entries entries;
    if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'kv'"))) return entries;
    const auto rows = connection.Prepare("SELECT key, value FROM kv");
    while (connection.Step(rows)) entries[SqliteConnection::Column(rows, 0)] = SqliteConnection::Column(rows, 1);
    return entries;
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder) {
    try {
        // An absolute path cannot be taken for a URI by SQLite.
        _file = std::filesystem::absolute(folder) / FileName;
        Claim(folder);
        Load();
    } catch (const HostError&) {
        throw;
    } catch (const std::runtime_error& failure) {
        _unread = failure.what();
    }
    if (const auto result = SqliteStore::Write({}); !result) Log::Error("The game cannot be saved: {}", *result.Error);
}

SqliteStore::~SqliteStore() {
    if (_lock >= 0) close(_lock);
}

void SqliteStore::Claim(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    // The lock is on the folder itself: that works where nothing can be written, and ends with the process.
    _lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_lock < 0) throw std::system_error(errno, std::generic_category(), "cannot open the folder");
    if (flock(_lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK) return;
    close(_lock);
    throw HostError(fmt::format("Another copy of Furrow is using {}, and the two would overwrite each other's farm",
                                folder.string()));
}

void SqliteStore::Load() {
    if (!std::filesystem::exists(_file)) return;
    try {
        _stored = ReadSqliteEntries(_file);
    } catch (const SqliteError& failure) {
        if (!failure.MeansForeignFile()) throw;
        SetFileAside(failure.what());
    }
}

void SqliteStore::SetFileAside(const char* reason) {
    std::string aside = _file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        aside = fmt::format("{}.unreadable{}", _file.string(), number);
    }
    std::filesystem::rename(_file, aside);
    Log::Error("{} cannot be read ({}). It is kept as {}, and a new store is made", _file.string(), reason, aside);
}

Services::FlushResult SqliteStore::Write(const Entries& changes) {
    if (_unread) return {fmt::format("{} could not be read at start-up: {}", _file.string(), *_unread)};
    try {
        // Flushes are minutes apart, and a new connection for each carries no earlier failure over.
        SqliteConnection connection(_file);
        connection.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                           "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        for (const auto& [key, value] : changes) {
            const auto put = connection.Prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
            connection.Bind(put, 1, key);
            connection.Bind(put, 2, value);
            connection.Step(put);
        }
        connection.Execute("COMMIT");
        return {};
    } catch (const SqliteError& failure) {
        return {fmt::format("{}: {}", _file.string(), failure.what())};
    }
}

} // namespace Furrow::Host
