#include "Host/Sqlite/SqliteConnection.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>
#include <utility>

#include <fmt/format.h>

#include "Engine/Services/Unkept.h"

namespace Furrow::Host {
namespace {

/// SQLite tells of a failed write only that it failed, and what errno says by the time it returns may come from a later
/// call: a full disk, which the player can do something about, would read as a plain failure. Its writes are wrapped
/// to keep what the last one that failed said, for the statement that it belongs to.
int LastWriteError = 0;

using WriteCall = ssize_t (*)(int file, const void* bytes, std::size_t size, off_t offset);

template <WriteCall* Real>
ssize_t KeepWriteError(int file, const void* bytes, std::size_t size, off_t offset) {
    const ssize_t written = (*Real)(file, bytes, size, offset);
    if (written < 0) LastWriteError = errno;
    return written;
}

WriteCall RealPwrite = nullptr;
WriteCall RealPwrite64 = nullptr;

[[maybe_unused]] const bool WriteErrorsKept = [] {
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    const std::pair<const char*, std::pair<WriteCall*, WriteCall>> calls[] = {
        {"pwrite", {&RealPwrite, &KeepWriteError<&RealPwrite>}},
        {"pwrite64", {&RealPwrite64, &KeepWriteError<&RealPwrite64>}},
    };
    for (const auto& [name, wrap] : calls) {
        *wrap.first = reinterpret_cast<WriteCall>(files->xGetSystemCall(files, name));
        if (*wrap.first) files->xSetSystemCall(files, name, reinterpret_cast<sqlite3_syscall_ptr>(wrap.second));
    }
    return true;
}();

} // namespace

std::string PlainCause(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return Services::Unkept::DiskFull;
    case EROFS: return Services::Unkept::DiskReadOnly;
    default: return "";
    }
}

std::string SqliteError::Cause() const {
    if (Code == SQLITE_FULL) return Services::Unkept::DiskFull;
    if (MeansBusy()) return Services::Unkept::HeldByAnotherProgram;
    return PlainCause(SystemError);
}

std::string SqliteError::Reason() const {
    if (ExtendedCode == SQLITE_READONLY_ROLLBACK) {
        return "a crash left changes in it to be rolled back, and the disk may not be written";
    }
    if (SystemError == EACCES || SystemError == EPERM) return "this user may not read it";
    if (SystemError == EISDIR) return "it is a folder";
    return SystemError != 0 ? fmt::format("{}: {}", what(), std::strerror(SystemError)) : what();
}

SqliteConnection::SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    Open(file.c_str());
    sqlite3_busy_timeout(_database.get(), static_cast<int>(wait.count()));
}

SqliteConnection::SqliteConnection(std::string_view bytes) {
    Open(":memory:");
    auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
    if (copy == nullptr) Check(SQLITE_NOMEM);
    std::copy(bytes.begin(), bytes.end(), copy);
    const auto size = static_cast<sqlite3_int64>(bytes.size());
    Check(sqlite3_deserialize(_database.get(), "main", copy, size, size,
                              SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
}

void SqliteConnection::Execute(const char* sql) {
    LastWriteError = 0;
    Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
}

SqliteConnection::Statement SqliteConnection::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
    return {statement, &sqlite3_finalize};
}

void SqliteConnection::Bind(const Statement& statement, int index, const std::string& text) {
    Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
}

void SqliteConnection::Bind(const Statement& statement, int index, sqlite3_int64 number) {
    Check(sqlite3_bind_int64(statement.get(), index, number));
}

bool SqliteConnection::Step(const Statement& statement) {
    LastWriteError = 0;
    return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
}

std::string SqliteConnection::Value(const char* sql) {
    const Statement statement = Prepare(sql);
    return Step(statement) ? Column(statement, 0) : "";
}

std::string SqliteConnection::Column(const Statement& row, int index) {
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
    return {bytes, bytes + sqlite3_column_bytes(row.get(), index)};
}

void SqliteConnection::Open(const char* name) {
    LastWriteError = 0;
    sqlite3* opened = nullptr;
    const int code = sqlite3_open_v2(name, &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    _database.reset(opened);
    Check(code);
}

int SqliteConnection::Check(int code) const {
    if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
    sqlite3* database = _database.get();
    const int written = std::exchange(LastWriteError, 0);
    const int systemError = written != 0 ? written : database ? sqlite3_system_errno(database) : 0;
    throw SqliteError(code, database ? sqlite3_extended_errcode(database) : code, systemError,
                      database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
}

bool IsAbsent(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) return true;
    return std::filesystem::is_regular_file(status) && std::filesystem::file_size(file, error) == 0 && !error;
}

StoreContents ReadStoreFile(const std::filesystem::path& file, std::chrono::milliseconds wait) {
    StoreContents contents;
    if (IsAbsent(file)) return contents;
    try {
        SqliteConnection connection(file, wait);
        // A read transaction waits out a writer once, and sees the rows and the check of them alike.
        connection.Execute("BEGIN");
        if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'kv'"))) {
            contents.Found = StoreContents::Kind::WithoutTable;
            return contents;
        }
        const auto rows = connection.Prepare("SELECT key, value FROM kv");
        while (connection.Step(rows)) {
            contents.Rows[SqliteConnection::Column(rows, 0)] = SqliteConnection::Column(rows, 1);
        }
        // A table scan reads past a damaged index or list of free pages, on which every later write would fail. On
        // a store of this size the check takes a few milliseconds.
        const auto check = connection.Prepare("PRAGMA quick_check(1)");
        if (connection.Step(check) && SqliteConnection::Column(check, 0) != "ok") {
            contents.Found = StoreContents::Kind::Damaged;
            contents.Damage = SqliteConnection::Column(check, 0);
            return contents;
        }
        contents.Found = StoreContents::Kind::Sound;
    } catch (const SqliteError& failure) {
        // A plain error is a table of another shape; any other is a file that may be sound and is only out of reach.
        if (!failure.MeansDamage() && failure.Code != SQLITE_ERROR) throw;
        contents.Found = StoreContents::Kind::Damaged;
        contents.Damage = failure.what();
    }
    return contents;
}

void WriteSqliteRows(const std::filesystem::path& file, const Services::IKeyValueStore::Entries& rows,
                     std::chrono::milliseconds wait) {
    // Flushes are minutes apart, and a new connection for each carries no earlier failure over.
    SqliteConnection connection(file, wait);
    // The store writes through its own journal, whatever mode another program has left the file in: a save in a
    // write-ahead log would be set aside at the next start, which never plays one back.
    // Another program that has the file open in that mode keeps it there until it lets go, as a writer would.
    const auto deadline = std::chrono::steady_clock::now() + wait;
    while (connection.Value("PRAGMA journal_mode = DELETE") != "delete") {
        if (std::chrono::steady_clock::now() >= deadline) {
            throw SqliteError(SQLITE_BUSY, SQLITE_BUSY, 0, "another program has the file open in its write-ahead log");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    connection.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE;"
                       "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
    for (const auto& [key, value] : rows) {
        const auto put = connection.Prepare("INSERT OR REPLACE INTO kv(key, value) VALUES(?, ?)");
        connection.Bind(put, 1, key);
        connection.Bind(put, 2, value);
        connection.Step(put);
    }
    connection.Execute("COMMIT");
}

} // namespace Furrow::Host
