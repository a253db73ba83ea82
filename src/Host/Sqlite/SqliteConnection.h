#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <sqlite3.h>

#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Host {

/// In a few words for the player, what an error of the system means for the farm, where that is plain from the error
/// alone; empty otherwise.
std::string PlainCause(int systemError);

struct SqliteError : std::runtime_error {
    SqliteError(int code, int extendedCode, int systemError, const char* text)
        : std::runtime_error(text), Code(code), ExtendedCode(extendedCode), SystemError(systemError) {}

    /// The pages of the file are not those of a sound database.
    bool MeansDamage() const { return Code == SQLITE_NOTADB || Code == SQLITE_CORRUPT; }
    bool MeansBusy() const { return Code == SQLITE_BUSY || Code == SQLITE_LOCKED; }

    /// In a few words for the player, when the error itself tells it.
    std::string Cause() const;
    /// What a player can do something about.
    std::string Reason() const;

    int Code;
    int ExtendedCode;
    /// What the file system said, as far as SQLite or its last failed write tells.
    int SystemError;
};

/// Closing it rolls back a transaction that was not committed. Throws `SqliteError` for what fails.
class SqliteConnection {
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    SqliteConnection(const std::filesystem::path& file, std::chrono::milliseconds wait);
    /// A store in memory, read from the bytes of a file.
    explicit SqliteConnection(std::string_view bytes);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    void Bind(const Statement& statement, int index, const std::string& text);
    void Bind(const Statement& statement, int index, sqlite3_int64 number);
    /// True when it has reached a row.
    bool Step(const Statement& statement);
    /// The first column of the first row, done with before it returns; empty without a row.
    std::string Value(const char* sql);

    static std::string Column(const Statement& row, int index);

private:
    void Open(const char* name);
    int Check(int code) const;

    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _database{nullptr, &sqlite3_close};
};

/// What a store file holds, as far as it can be read. This is where a file is judged damaged.
struct StoreContents {
    enum class Kind {
        /// Not there, or empty, as the claim on a file that has gone leaves it.
        Absent,
        /// A database without the table, as a write cut short before its first commit leaves one.
        WithoutTable,
        Sound,
        /// No database to SQLite, damaged, a table of another shape, or a fault that the quick check finds.
        Damaged,
    };

    Kind Found = Kind::Absent;
    /// All of them when it is sound; when it is damaged, those that a scan of the table read before it stopped.
    Services::IKeyValueStore::Entries Rows;
    /// Why it is damaged.
    std::string Damage;
};

/// Throws `SqliteError` when the file is out of reach rather than damaged: held by another program for longer than
/// `wait`, or not to be opened or read.
StoreContents ReadStoreFile(const std::filesystem::path& file, std::chrono::milliseconds wait);
bool IsAbsent(const std::filesystem::path& file);

/// Writes the rows in one transaction, with the table if it is not there. Throws `SqliteError`.
void WriteSqliteRows(const std::filesystem::path& file, const Services::IKeyValueStore::Entries& rows,
                     std::chrono::milliseconds wait);

} // namespace Furrow::Host
