#include "Host/Sqlite/SqliteStore.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include <fcntl.h>
#include <sqlite3.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Base/Json.h"
#include "Engine/Base/Log.h"
#include "Host/HostError.h"
#include "Host/Sqlite/StoreSteps.h"

namespace Furrow::Host {
namespace {

/// In a few words for the player, what an error of the system means for the farm, where that is plain from the error
/// alone; empty otherwise.
std::string PlainCause(int systemError) {
    switch (systemError) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT: return "the disk is full";
    case EROFS: return "the disk is read-only";
    default: return "";
    }
}

struct SqliteError : std::runtime_error {
    SqliteError(int code, int extendedCode, int systemError, const char* text)
        : std::runtime_error(text), Code(code), ExtendedCode(extendedCode), SystemError(systemError) {}

    /// As against a file that may be sound and is only out of reach. A plain error is a table of another shape.
    bool MeansForeignFile() const { return Code == SQLITE_ERROR || MeansDamage(); }
    bool MeansDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT; }
    bool MeansBusy() const { return Code == SQLITE_BUSY || Code == SQLITE_LOCKED; }

    /// In a few words for the player, when the error itself tells it.
    std::string Cause() const {
        if (Code == SQLITE_FULL) return "the disk is full";
        if (MeansBusy()) return "another program is using its file";
        return PlainCause(SystemError);
    }

    /// What a player can do something about.
    std::string Reason() const {
        if (ExtendedCode == SQLITE_READONLY_ROLLBACK) {
            return "a crash left changes in it to be rolled back, and the disk may not be written";
        }
        if (SystemError == EACCES || SystemError == EPERM) return "this user may not read it";
        if (SystemError == EISDIR) return "it is a folder";
        return SystemError != 0 ? fmt::format("{}: {}", what(), std::strerror(SystemError)) : what();
    }

    int Code;
    int ExtendedCode;
    int SystemError;
};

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

/// Closing it rolls back a transaction that was not committed.
class SqliteConnection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds wait) {
        Open(file.c_str());
        sqlite3_busy_timeout(_database.get(), static_cast<int>(wait.count()));
    }

    /// A store in memory, read from the bytes of a file.
    explicit SqliteConnection(std::string_view bytes) {
        Open(":memory:");
        auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(bytes.size()));
        if (copy == nullptr) Check(SQLITE_NOMEM);
        std::copy(bytes.begin(), bytes.end(), copy);
        const auto size = static_cast<sqlite3_int64>(bytes.size());
        Check(sqlite3_deserialize(_database.get(), "main", copy, size, size,
                                  SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY));
    }

    void Execute(const char* sql) {
        LastWriteError = 0;
        Check(sqlite3_exec(_database.get(), sql, nullptr, nullptr, nullptr));
    }

    Statement Prepare(const char* sql) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(_database.get(), sql, -1, &statement, nullptr));
        return {statement, &sqlite3_finalize};
    }

    void Bind(const Statement& statement, int index, const std::string& text) {
        Check(sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    void Bind(const Statement& statement, int index, sqlite3_int64 number) {
        Check(sqlite3_bind_int64(statement.get(), index, number));
    }

    /// True when it has reached a row.
    bool Step(const Statement& statement) {
        LastWriteError = 0;
        return Check(sqlite3_step(statement.get())) == SQLITE_ROW;
    }

    static std::string Column(const Statement& row, int index) {
        const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row.get(), index));
        return {bytes, bytes + sqlite3_column_bytes(row.get(), index)};
    }

private:
    void Open(const char* name) {
        sqlite3* opened = nullptr;
        const int code = sqlite3_open_v2(name, &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        _database.reset(opened);
        Check(code);
    }

    int Check(int code) const {
        if (code == SQLITE_OK || code == SQLITE_ROW || code == SQLITE_DONE) return code;
        sqlite3* database = _database.get();
        const int systemError = LastWriteError != 0 ? LastWriteError : database ? sqlite3_system_errno(database) : 0;
        throw SqliteError(code, database ? sqlite3_extended_errcode(database) : code, systemError,
                          database ? sqlite3_errmsg(database) : sqlite3_errstr(code));
    }

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database{nullptr, &sqlite3_close};
};

/// Fills in the rows, as many as can be read, and says whether the file has the table. Throws `SqliteError` when the
/// file is no sound store, after that.
bool ReadSqliteEntries(const std::filesystem::path& file, std::chrono::milliseconds wait,
                       SqliteStore::Entries& entries) {
    SqliteConnection connection(file, wait);
    // A read transaction waits out a writer once, and sees the rows and the check of them alike.
    connection.Execute("BEGIN");
    if (!connection.Step(connection.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'kv'"))) return false;
    const auto rows = connection.Prepare("SELECT key, value FROM kv");
    while (connection.Step(rows)) entries[SqliteConnection::Column(rows, 0)] = SqliteConnection::Column(rows, 1);
    // A table scan reads past a damaged index or list of free pages, on which every later write would fail. On a
    // store of this size the check takes a few milliseconds.
    const auto check = connection.Prepare("PRAGMA quick_check(1)");
    if (connection.Step(check) && SqliteConnection::Column(check, 0) != "ok") {
        throw SqliteError(SQLITE_CORRUPT, SQLITE_CORRUPT, 0, SqliteConnection::Column(check, 0).c_str());
    }
    return true;
}

/// Rows of the table that could not be reached from its root: the key that the index gives each, and why.
struct Unread {
    std::string Key;
    std::string Reason;
};

/// Reads each leaf page of the table as if it were the whole table, for the rows that the pages above it no longer
/// lead to. A row is taken only where the index names it, under the same key: a page that has been freed may still
/// hold an old row.
void ReadLeaves(const std::string& bytes, SqliteConnection& copy, std::map<sqlite3_int64, Unread>& unread,
                SqliteStore::Entries& rows) {
    const auto number = [&](const char* sql) {
        const auto statement = copy.Prepare(sql);
        return copy.Step(statement) ? sqlite3_column_int64(statement.get(), 0) : 0;
    };
    const auto root = static_cast<std::size_t>(number("SELECT rootpage FROM sqlite_master WHERE name = 'kv'"));
    const auto size = static_cast<std::size_t>(number("PRAGMA page_size"));
    constexpr char TableLeaf = 0x0d;
    // The first page holds the list of tables.
    const bool isRootInFile = root > 1 && size > 0 && root <= bytes.size() / size;
    for (std::size_t page = 2; isRootInFile && page * size <= bytes.size() && !unread.empty(); ++page) {
        if (page == root || bytes[(page - 1) * size] != TableLeaf) continue;
        std::string image = bytes;
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>((page - 1) * size), size,
                    image.begin() + static_cast<std::ptrdiff_t>((root - 1) * size));
        try {
            SqliteConnection leaf(image);
            const auto each = leaf.Prepare("SELECT rowid, key, value FROM kv NOT INDEXED");
            while (leaf.Step(each)) {
                const auto found = unread.find(sqlite3_column_int64(each.get(), 0));
                if (found == unread.end() || found->second.Key != SqliteConnection::Column(each, 1)) continue;
                rows[found->second.Key] = SqliteConnection::Column(each, 2);
                unread.erase(found);
            }
        } catch (const SqliteError&) {
            // The rest of this page is lost.
        }
    }
}

/// Every row of a damaged file that can still be read on its own, however much of the rest cannot. A scan of the
/// table stops at its first bad page, so the rows are found by the table and by its index, and read one by one.
SqliteStore::Entries ReadEachRow(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    SqliteStore::Entries rows;
    // The page count in the header may be wrong as well: without it, the count follows from the file's size.
    if (bytes.size() < 100) return rows;
    std::fill_n(bytes.begin() + 28, 4, '\0');
    try {
        SqliteConnection copy(bytes);
        std::map<sqlite3_int64, Unread> found;
        for (const char* sql :
             {"SELECT rowid, NULL FROM kv NOT INDEXED", "SELECT rowid, key FROM kv INDEXED BY sqlite_autoindex_kv_1"}) {
            try {
                const auto each = copy.Prepare(sql);
                while (copy.Step(each)) {
                    std::string key = SqliteConnection::Column(each, 1);
                    if (!key.empty() || !found.contains(sqlite3_column_int64(each.get(), 0))) {
                        found[sqlite3_column_int64(each.get(), 0)].Key = std::move(key);
                    }
                }
            } catch (const SqliteError&) {
                // What was found up to the bad page stays found.
            }
        }
        std::map<sqlite3_int64, Unread> unread;
        for (auto& [rowid, row] : found) {
            try {
                const auto statement = copy.Prepare("SELECT key, value FROM kv WHERE rowid = ?");
                copy.Bind(statement, 1, rowid);
                if (copy.Step(statement)) {
                    rows[SqliteConnection::Column(statement, 0)] = SqliteConnection::Column(statement, 1);
                }
            } catch (const SqliteError& failure) {
                unread[rowid] = {std::move(row.Key), failure.what()};
            }
        }
        ReadLeaves(bytes, copy, unread, rows);
        for (const auto& [rowid, row] : unread) {
            Log::Warning("A row of {} cannot be read: {}", file.string(), row.Reason);
        }
    } catch (const SqliteError&) {
        // Not even the list of tables could be read.
    }
    return rows;
}

/// Throws `SqliteError`.
void WriteSqliteRows(const std::filesystem::path& file, const SqliteStore::Entries& rows,
                     std::chrono::milliseconds wait) {
    // Flushes are minutes apart, and a new connection for each carries no earlier failure over.
    SqliteConnection connection(file, wait);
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

/// Makes a file's bytes, or a folder's list of names, durable.
void Sync(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || fsync(file) != 0) {
        const int error = errno;
        if (file >= 0) close(file);
        throw std::system_error(error, std::generic_category(), "cannot make " + path.string() + " durable");
    }
    close(file);
}

std::string Duration(std::chrono::milliseconds wait) {
    return wait < std::chrono::seconds(1) ? fmt::format("{} ms", wait.count())
                                          : fmt::format("{} s", std::chrono::ceil<std::chrono::seconds>(wait).count());
}

void Step(SqliteStore::MendStep step) {
    if (SqliteStore::BeforeMendStep) SqliteStore::BeforeMendStep(step);
}

void Step(CopyStep step) {
    if (BeforeCopyStep) BeforeCopyStep(step);
}

/// A JSON string holds text, and a row any bytes: each byte is written as the character of its number.
std::string BytesAsText(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) {
        const auto number = static_cast<unsigned char>(byte);
        if (number < 0x80) {
            text += byte;
        } else {
            text += static_cast<char>(0xc0 | number >> 6);
            text += static_cast<char>(0x80 | (number & 0x3f));
        }
    }
    return text;
}

/// Takes text that the parser has found to be UTF-8. Throws `JsonError` for a character that stands for no byte.
std::string TextAsBytes(const std::string& text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead < 0x80) {
            bytes += text[at];
        } else if ((lead & 0xfe) == 0xc2 && at + 1 < text.size()) {
            bytes += static_cast<char>((lead & 0x03) << 6 | (static_cast<unsigned char>(text[++at]) & 0x3f));
        } else {
            throw JsonError("a character stands for no byte");
        }
    }
    return bytes;
}

std::string CopyText(const SqliteStore::Entries& rows) {
    std::string text = "{";
    for (const auto& [key, value] : rows) {
        if (text.size() > 1) text += ',';
        text += Json::Quote(BytesAsText(key)) + ':' + Json::Quote(BytesAsText(value));
    }
    return text + '}';
}

/// Throws `JsonError`.
SqliteStore::Entries CopyRows(std::string_view text) {
    SqliteStore::Entries rows;
    const Json parsed = Json::Parse(text);
    for (const JsonMember& member : parsed.Members()) {
        rows.insert_or_assign(TextAsBytes(member.Name), TextAsBytes(member.Value.AsString()));
    }
    return rows;
}

/// Throws the error that the last call left, with what could not be done.
[[noreturn]] void ThrowSystemError(const char* what, const std::filesystem::path& file, int toClose = -1) {
    const int error = errno;
    if (toClose >= 0) close(toClose);
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", what, file.string()));
}

/// Writes the bytes to a new file, or throws `std::system_error`.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) ThrowSystemError("make", file);
    while (!bytes.empty()) {
        const ssize_t written = write(out, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) ThrowSystemError("write", file, out);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    if (close(out) != 0) ThrowSystemError("write", file);
}

/// Throws `std::system_error`; a file that is not there gives nothing.
std::string ReadFile(const std::filesystem::path& file) {
    const int in = open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) {
        if (errno == ENOENT) return {};
        ThrowSystemError("open", file);
    }
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got = 0; (got = read(in, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowSystemError("read", file, in);
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    close(in);
    return bytes;
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, std::chrono::milliseconds wait, Services::SavedAt savedAt)
    : _savedAt(std::move(savedAt)) {
    try {
        // An absolute path cannot be taken for a URI by SQLite.
        _folder = std::filesystem::absolute(folder);
        _file = _folder / FileName;
        try {
            Claim();
            RefuseLinkToNothing();
            ClaimFile();
        } catch (const HostError&) {
            throw;
        } catch (const std::exception& failure) {
            // A folder that is there may hold a farm. One that cannot be made holds none, and the game plays on.
            if (std::error_code error; std::filesystem::exists(_folder, error) || error) {
                throw CannotOpen(_folder, failure.what());
            }
            _unwritable = {fmt::format("{}: {}", _folder.string(), failure.what()), "its folder cannot be made"};
        }
        if (_unwritable) {
            Log::Error("The game cannot be saved: {}", *_unwritable->Error);
            _whyNotKept = _unwritable->Cause;
            return;
        }
        ReadCopy();
        SetLogAside();
        Open(wait);
    } catch (const HostError&) {
        Release();
        throw;
    }
    // A write that writes nothing passes where the file, its folder or its journal cannot be written.
    if (const auto refusal = Refusal(); refusal && !_whyNotKept) {
        Log::Warning("{} cannot be written ({}), so the farm is not saved until it can be", refusal->Path.string(),
                     refusal->Cause);
        _whyNotKept = refusal->Cause;
    }
}

void SqliteStore::Open(std::chrono::milliseconds wait) {
    if (FinishCutShortMend(wait)) return;
    Load(wait);
    if (_damage) {
        // A mended store gets at once all that could be read from the damaged one.
        SayWhyNotKept(Mend(_stored));
        return;
    }
    // A new file gets its table now, so that a store that cannot be written is known at once. This waits for a
    // program that is writing to the file, as the read waited for one that had it to itself.
    try {
        WriteSqliteRows(_file, {}, wait);
    } catch (const SqliteError& failure) {
        if (failure.MeansBusy()) throw HeldElsewhere(wait);
        if (failure.MeansDamage()) {
            _damage = failure.what();
            SayWhyNotKept(Mend(_stored));
        } else {
            Log::Error("The game cannot be saved: {}: {}", _file.string(), failure.what());
            _whyNotKept = Cause(failure);
        }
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
}

void SqliteStore::FollowFolder() {
    // Another copy of the game may have made the folder again, and have it to itself.
    if (!std::filesystem::exists(_folder) || !Leads(_folder, _folderLock)) Claim();
}

Services::FlushResult SqliteStore::TakenOver(const HostError& taken) {
    _unwritable = {taken.what(), "another copy of Furrow has it"};
    Log::Error("{}. This copy saves no more", taken.what());
    return *_unwritable;
}

void SqliteStore::SayWhyNotKept(const Services::FlushResult& result) {
    if (!result) _whyNotKept = result.Cause;
}

std::optional<SqliteStore::Refused> SqliteStore::Refusal() const {
    const std::filesystem::path target = Target();
    const std::filesystem::path journal = target.string() + "-journal";
    for (const auto& [path, what] :
         {std::pair{target.parent_path(), "folder"}, {target, "file"}, {journal, "journal"}}) {
        // As this process is allowed, which is not always as its user is: root may have given up overriding rights.
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) continue;
        if (errno == EROFS) return {{path, "the disk is read-only"}};
        if (errno == EACCES || errno == EPERM) return {{path, fmt::format("this user may not write its {}", what)}};
    }
    // SQLite makes a journal through a link, which it cannot where the link leads into a folder that is not there.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(journal, error))) {
        const std::filesystem::path leads = target.parent_path() / std::filesystem::read_symlink(journal, error);
        if (!error && !std::filesystem::exists(leads.parent_path(), error))
            return {{journal, "its journal leads nowhere"}};
    }
    return std::nullopt;
}

std::string SqliteStore::Cause(const std::exception& failure, const std::optional<Refused>& refusal) const {
    std::string plain;
    int systemError = 0;
    if (const auto* sqlite = dynamic_cast<const SqliteError*>(&failure)) {
        plain = sqlite->Cause();
        systemError = sqlite->SystemError;
    } else if (const auto* system = dynamic_cast<const std::system_error*>(&failure)) {
        systemError = system->code().value();
        plain = PlainCause(systemError);
    }
    if (!plain.empty()) return plain;
    if (refusal) return refusal->Cause;
    return systemError == EACCES || systemError == EPERM ? "this user may not write its file" : "";
}

void SqliteStore::RefuseLinkToNothing() const {
    std::error_code error;
    if (!std::filesystem::is_symlink(std::filesystem::symlink_status(_file, error))) return;
    const std::filesystem::path target = _folder / std::filesystem::read_symlink(_file, error);
    // A link made before the first start leads to a file that is still to be made, in a folder that is there. A
    // folder that is not there is a disk that is not, with the farm on it: a store made now would take the link's
    // place at the first save.
    if (error || std::filesystem::exists(target.parent_path(), error)) return;
    throw CannotOpen(_file, fmt::format("it leads to {}, which is not there", target.string()));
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

bool SqliteStore::Leads(const std::filesystem::path& path, int lock) {
    struct stat held {};
    struct stat now {};
    return fstat(lock, &held) == 0 && stat(path.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
           held.st_ino == now.st_ino;
}

std::filesystem::path SqliteStore::Target() const {
    std::error_code ignored;
    std::filesystem::path target = std::filesystem::weakly_canonical(_file, ignored);
    return target.empty() ? _file : target;
}

void SqliteStore::SetLogAside() const {
    const std::filesystem::path log = Target().string() + "-wal";
    std::error_code error;
    if (!std::filesystem::exists(std::filesystem::symlink_status(log, error))) return;
    const std::string aside = NameAside(log);
    std::filesystem::rename(log, aside, error);
    if (error) {
        throw CannotOpen(log, fmt::format("it would be played back into {}, and cannot be set aside: {}",
                                          _file.filename().string(), error.message()));
    }
    Log::Warning("{} is set aside unread as {}: the game never writes one, and it would be played back into {}",
                 log.string(), aside, _file.string());
}

bool SqliteStore::FinishCutShortMend(std::chrono::milliseconds wait) {
    const std::filesystem::path fresh = Target().string() + ".new";
    if (!std::filesystem::exists(fresh)) return false;
    Entries rows;
    bool isWhole = false;
    try {
        // A journal beside it, of a write that was cut short, is rolled back first: what is left is all or nothing.
        isWhole = ReadSqliteEntries(fresh, wait, rows);
    } catch (const SqliteError&) {
        // Not even that.
    }
    if (!isWhole) {
        std::error_code ignored;
        for (const std::string ending : {"", "-journal"}) std::filesystem::remove(fresh.string() + ending, ignored);
        return false;
    }
    // The new file was written whole, and holds all that the store held when the mend began and more. A sound store
    // may hold a later save, though, when the new file is from another time: a folder restored from a backup.
    std::error_code error;
    const bool isEmpty = std::filesystem::file_size(_file, error) == 0 || error;
    OldFile old = isEmpty ? OldFile::Dropped : OldFile::KeptAsDamaged;
    if (const std::optional<Entries> sound = isEmpty || !_savedAt ? std::nullopt : ReadSound(wait)) {
        if (IsOlder(rows, *sound)) {
            SetNewFileAside(fresh);
            return false;
        }
        old = OldFile::KeptAsSound;
    }
    _stored = std::move(rows);
    if (old == OldFile::KeptAsDamaged) _damage = "a mend was cut short before its new file took the old one's place";
    if (const Services::FlushResult result = FinishMend(old); !result) {
        // The file still lacks what the store holds: the next write puts all of it in a new one.
        _damage = _damage.value_or("a mend that was cut short is still to be finished");
    } else if (isEmpty) {
        Log::Warning("{} is made again from {}, which a mend that was cut short left with all of the farm",
                     _file.string(), fresh.string());
    }
    return true;
}

std::optional<SqliteStore::Entries> SqliteStore::ReadSound(std::chrono::milliseconds wait) const {
    Entries rows;
    try {
        if (ReadSqliteEntries(_file, wait, rows)) return rows;
    } catch (const SqliteError& failure) {
        if (failure.MeansBusy()) throw HeldElsewhere(wait);
    }
    return std::nullopt;
}

bool SqliteStore::IsOlder(const Entries& rows, const Entries& than) const {
    const std::optional<std::int64_t> laterAt = _savedAt(than);
    if (!laterAt) return false;
    const std::optional<std::int64_t> at = _savedAt(rows);
    return !at || *at < *laterAt;
}

void SqliteStore::SetNewFileAside(const std::filesystem::path& fresh) const {
    const std::string aside = NameAside(fresh);
    std::error_code error;
    std::filesystem::rename(fresh, aside, error);
    // Rolled back as it was read, its journal is nothing.
    std::filesystem::remove(fresh.string() + "-journal", error);
    Log::Warning("{} holds a newer save than {}, which a mend that was cut short left: that is set aside as {}",
                 _file.string(), fresh.string(), aside);
}

void SqliteStore::Load(std::chrono::milliseconds wait) {
    std::error_code error;
    const bool isThere = std::filesystem::exists(_file, error);
    if (error) throw CannotOpen(_file, error.message());
    if (!isThere) return;
    try {
        ReadSqliteEntries(_file, wait, _stored);
    } catch (const SqliteError& failure) {
        if (failure.MeansBusy()) throw HeldElsewhere(wait);
        if (!failure.MeansForeignFile()) throw CannotOpen(PathInTheWay(failure.SystemError), failure.Reason());
        for (auto& [key, value] : ReadEachRow(_file)) _stored.insert_or_assign(key, std::move(value));
        _damage = failure.what();
    }
}

std::filesystem::path SqliteStore::PathInTheWay(int systemError) const {
    // SQLite names the store also for a folder in the place of its journal.
    if (systemError == EISDIR) {
        std::error_code ignored;
        const std::filesystem::path journal = Target().string() + "-journal";
        if (std::filesystem::is_directory(journal, ignored)) return journal;
    }
    return _file;
}

HostError SqliteStore::CannotOpen(const std::filesystem::path& path, const std::string& reason) {
    return HostError(fmt::format("{} cannot be opened: {}. Furrow stops rather than play a new farm over the one in "
                                 "it. Mend that, and start Furrow again",
                                 path.string(), reason));
}

HostError SqliteStore::HeldElsewhere(std::chrono::milliseconds wait) const {
    return HostError(fmt::format("{} has been held by another program for {}. Close that, and start Furrow again: "
                                 "the farm in it is kept",
                                 _file.string(), Duration(wait)));
}

Services::FlushResult SqliteStore::Write(const Entries& changes) {
    if (_unwritable) return *_unwritable;
    const auto all = [&] {
        Entries entries = _stored;
        for (const auto& [key, value] : changes) entries[key] = value;
        return entries;
    };
    bool isReplaced = false;
    try {
        // A folder or a file that has gone since is made again, with everything in it.
        if (!std::filesystem::exists(_file)) {
            const bool hadFolder = std::filesystem::exists(_folder);
            FollowFolder();
            Services::FlushResult result = MakeAgain(all());
            if (result) {
                Log::Warning("{} had gone{}, and is made again with all of the farm", _file.string(),
                             hadFolder ? "" : " with its folder");
            }
            return result;
        }
        // The path may lead to another file now, which an editor or a program that keeps copies has put in place of
        // the old one. The claim follows the path, and that file gets all of the farm.
        isReplaced = _fileLock >= 0 && !(Leads(_folder, _folderLock) && Leads(_file, _fileLock));
        if (isReplaced) {
            FollowFolder();
            ClaimFile();
            Log::Warning("{} has been put in place of the file that the game began with, and gets all of the farm",
                         _file.string());
        }
    } catch (const HostError& taken) {
        return TakenOver(taken);
    } catch (const std::exception& failure) {
        return {fmt::format("{}: {}", _file.string(), failure.what()), Cause(failure)};
    }
    if (_damage) return Mend(all());
    const Services::FlushResult result = WriteRows(isReplaced ? all() : changes);
    if (result || !_damage) return result;
    return Mend(all());
}

Services::FlushResult SqliteStore::WriteRows(const Entries& rows) {
    // SQLite removes a journal that was in the way as the write fails, so the file system is asked first.
    const auto refusal = Refusal();
    try {
        WriteSqliteRows(_file, rows, _writeWait);
        return {};
    } catch (const SqliteError& failure) {
        if (failure.MeansDamage()) _damage = failure.what();
        if (failure.MeansBusy()) {
            return {fmt::format("{} has been held by another program for {}", _file.string(), Duration(_writeWait)),
                    Cause(failure)};
        }
        return {fmt::format("{}: {}", _file.string(), failure.what()), Cause(failure, refusal)};
    }
}

std::string SqliteStore::NameAside(const std::filesystem::path& file) const {
    std::string aside = file.string() + ".unreadable";
    for (int number = 2; std::filesystem::exists(aside); ++number) {
        // A mend that was cut short has kept this very file already.
        if (std::filesystem::equivalent(aside, file)) break;
        aside = fmt::format("{}.unreadable{}", file.string(), number);
    }
    return aside;
}

Services::FlushResult SqliteStore::Replace(const Entries& rows, OldFile old) {
    const std::filesystem::path fresh = Target().string() + ".new";
    std::string aside;
    try {
        // What a mend that was cut short left, with a journal that would be played back onto the new file.
        for (const std::string ending : {"", "-journal"}) std::filesystem::remove(fresh.string() + ending);
        Step(MendStep::WriteNewFile);
        WriteSqliteRows(fresh, rows, _writeWait);
        aside = PutNewFileInPlace(old);
    } catch (const std::exception& failure) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return NotReplaced(old, failure);
    }
    return Replaced(old, aside);
}

Services::FlushResult SqliteStore::FinishMend(OldFile old) {
    std::string aside;
    try {
        aside = PutNewFileInPlace(old);
    } catch (const std::exception& failure) {
        // Written whole, it stays for the next start, which puts it in place.
        return NotReplaced(old, failure);
    }
    return Replaced(old, aside);
}

std::string SqliteStore::PutNewFileInPlace(OldFile old) {
    const std::filesystem::path target = Target();
    const std::filesystem::path place = target.parent_path();
    const std::filesystem::path fresh = target.string() + ".new";
    const std::filesystem::path journal = target.string() + "-journal";
    Step(MendStep::MakeItDurable);
    Sync(fresh);
    Sync(place);
    int lock = open(fresh.c_str(), O_RDWR | O_CLOEXEC);
    if (lock < 0) throw std::system_error(errno, std::generic_category(), "cannot open " + fresh.string());
    std::string aside;
    try {
        Lock(lock, fresh);
        if (std::filesystem::exists(target)) {
            Step(MendStep::KeepDamagedFile);
            if (old != OldFile::Dropped) {
                aside = NameAside(target);
                if (!std::filesystem::exists(aside) && link(target.c_str(), aside.c_str()) != 0) {
                    std::filesystem::copy_file(target, aside);
                }
            }
        }
        // A journal that a crash has left belongs to the old file: played back onto the new one it would damage
        // that. It stays with the damaged file, and without a file it is nothing.
        if (std::filesystem::exists(journal)) {
            aside.empty() ? (void)std::filesystem::remove(journal)
                          : std::filesystem::rename(journal, aside + "-journal");
        }
        Step(MendStep::PutNewFileInPlace);
        std::filesystem::rename(fresh, target);
        Step(MendStep::MakePlaceDurable);
        Sync(place);
    } catch (...) {
        if (lock >= 0) close(lock);
        throw;
    }
    if (_fileLock >= 0) close(_fileLock);
    _fileLock = lock;
    return aside;
}

Services::FlushResult SqliteStore::Replaced(OldFile old, const std::string& aside) {
    if (old == OldFile::KeptAsDamaged) {
        Log::Error("{} is damaged ({}). It is kept as {}, and a new store is made with all that could be read",
                   _file.string(), _damage.value_or(""), aside);
    } else if (old == OldFile::KeptAsSound) {
        Log::Warning("{} is kept as {}, and the new file that a mend which was cut short left, with a save that is "
                     "not older, takes its place",
                     _file.string(), aside);
    }
    _damage.reset();
    return {};
}

Services::FlushResult SqliteStore::NotReplaced(OldFile old, const std::exception& failure) const {
    const std::string cause = Cause(failure);
    if (old != OldFile::KeptAsDamaged) return {fmt::format("{}: {}", _file.string(), failure.what()), cause};
    Log::Error("{} is damaged ({}), and no mended copy of it can be written ({}), so it stays as it is", _file.string(),
               _damage.value_or(""), failure.what());
    return {fmt::format("{} is damaged and cannot be mended: {}", _file.string(), failure.what()),
            cause.empty() ? "its file is damaged and cannot be mended" : cause};
}

void SqliteStore::ReadCopy() {
    const std::filesystem::path copy = _folder / CopyName;
    std::error_code ignored;
    // What a keep that was cut short left: the copy beside it is whole.
    std::filesystem::remove(copy.string() + ".new", ignored);
    try {
        const std::string text = ReadFile(copy);
        if (!text.empty() || std::filesystem::exists(copy)) _keptCopy = CopyRows(text);
    } catch (const std::exception& failure) {
        Log::Warning("{} cannot be read ({}), and is written anew at the next save", copy.string(), failure.what());
    }
}

Services::FlushResult SqliteStore::KeepCopy(const Entries& rows) {
    if (_unwritable) return *_unwritable;
    const std::filesystem::path copy = _folder / CopyName;
    const std::filesystem::path fresh = copy.string() + ".new";
    try {
        FollowFolder();
        Step(CopyStep::WriteNewFile);
        WriteFile(fresh, CopyText(rows));
        Step(CopyStep::MakeItDurable);
        Sync(fresh);
        Step(CopyStep::PutNewFileInPlace);
        std::filesystem::rename(fresh, copy);
        Step(CopyStep::MakePlaceDurable);
        Sync(_folder);
    } catch (const HostError& taken) {
        return TakenOver(taken);
    } catch (const std::system_error& failure) {
        std::error_code ignored;
        std::filesystem::remove(fresh, ignored);
        return {fmt::format("{}: {}", copy.string(), failure.what()), Cause(failure)};
    }
    _keptCopy = rows;
    return {};
}

} // namespace Furrow::Host
