#include "Host/Sqlite/Salvage.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>

#include "Engine/Base/Log.h"
#include "Host/Sqlite/SqliteConnection.h"

namespace Furrow::Host {
namespace {

/// Rows of the table that could not be reached from its root: the key that the index gives each, and why.
struct Unread {
    std::string Key;
    std::string Reason;
};

/// Reads each leaf page of the table as if it were the whole table, for the rows that the pages above it no longer
/// lead to. A row is taken only where the index names it, under the same key: a page that has been freed may still
/// hold an old row.
void ReadLeaves(const std::string& bytes, SqliteConnection& copy, std::map<sqlite3_int64, Unread>& unread,
                Services::IKeyValueStore::Entries& rows) {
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

} // namespace

// A scan of the table stops at its first bad page, so the rows are found by the table and by its index, and read one
// by one.
Services::IKeyValueStore::Entries ReadEachRow(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Services::IKeyValueStore::Entries rows;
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

} // namespace Furrow::Host
