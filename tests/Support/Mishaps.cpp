#include "Support/Mishaps.h"

#include <csignal>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Furrow {
namespace {

class Database {
public:
    explicit Database(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_database); }
    Database(const Database&) = delete;
    Database& operator=(const Database&) = delete;
    ~Database() { sqlite3_close(_database); }

    /// The first column of each row.
    std::vector<std::int64_t> Numbers(const char* sql, const std::string& text = "") const {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(_database, sql, -1, &statement, nullptr) != SQLITE_OK) {
            throw std::runtime_error(sqlite3_errmsg(_database));
        }
        if (!text.empty()) sqlite3_bind_text(statement, 1, text.c_str(), -1, SQLITE_TRANSIENT);
        std::vector<std::int64_t> numbers;
        int code = SQLITE_ROW;
        while ((code = sqlite3_step(statement)) == SQLITE_ROW) numbers.push_back(sqlite3_column_int64(statement, 0));
        sqlite3_finalize(statement);
        if (code != SQLITE_DONE) throw std::runtime_error(sqlite3_errmsg(_database));
        return numbers;
    }

private:
    sqlite3* _database = nullptr;
};

std::set<std::int64_t> OverflowPages(const std::filesystem::path& file) {
    const auto pages = Database(file).Numbers("SELECT pageno FROM dbstat WHERE pagetype = 'overflow'");
    return {pages.begin(), pages.end()};
}

} // namespace

void BreakRow(const std::filesystem::path& file, const std::string& key) {
    // The pages that the row spills over are those that a copy without it no longer uses.
    const std::filesystem::path copy = file.string() + ".probe";
    std::filesystem::copy_file(file, copy);
    Database(copy).Numbers("DELETE FROM kv WHERE key = ?", key);
    std::set<std::int64_t> pages = OverflowPages(file);
    for (const std::int64_t page : OverflowPages(copy)) pages.erase(page);
    std::filesystem::remove(copy);
    if (pages.empty()) throw std::runtime_error(key + " spills over no pages");

    // The first page of the chain now leads far past the end of the file.
    const std::int64_t size = Database(file).Numbers("PRAGMA page_size").front();
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    out.seekp((*pages.begin() - 1) * size);
    out.write("\x0f\xff\xff\xff", 4);
}

void DieAtWrite(int number) {
    static int writesLeft;
    writesLeft = number;
    const auto write = +[](int file, const void* bytes, std::size_t size, off_t offset) {
        if (--writesLeft == 0) raise(SIGKILL);
        return pwrite(file, bytes, size, offset);
    };
    sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
    for (const char* call : {"pwrite", "pwrite64"}) {
        files->xSetSystemCall(files, call, reinterpret_cast<sqlite3_syscall_ptr>(write));
    }
}

FileRightsHold::FileRightsHold() {
    syscall(SYS_capget, &_header, _before.data());
    auto lesser = _before;
    lesser[0].effective &= ~(CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH));
    syscall(SYS_capset, &_header, lesser.data());
}

FileRightsHold::~FileRightsHold() { syscall(SYS_capset, &_header, _before.data()); }

ReadOnlyFolder::ReadOnlyFolder(std::filesystem::path folder) : _folder(std::move(folder)) {
    Permit(std::filesystem::perm_options::remove);
}

ReadOnlyFolder::~ReadOnlyFolder() { Permit(std::filesystem::perm_options::add); }

void ReadOnlyFolder::Permit(std::filesystem::perm_options change) const {
    constexpr auto Write = std::filesystem::perms::owner_write;
    for (const auto& file : std::filesystem::directory_iterator(_folder)) permissions(file, Write, change);
    permissions(_folder, Write, change);
}

} // namespace Furrow
