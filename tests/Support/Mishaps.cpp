/*
 * Brings about storage failures for tests: a damaged row, a process killed in the middle of its
 * writes, and files that refuse writing. The first two work on SQLite's file format and system
 * calls, the others on Linux capabilities and permission bits, which their destructors put back.
 */
#include "Support/Mishaps.h"

#include <csignal>
#include <fstream>
#include <set>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <sqlite3.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace Furrow {
namespace {

std::set<std::int64_t> OverflowPages(const std::filesystem::path& file) {
    std::set<std::int64_t> pages;
    for (const auto& page : RawDatabase(file).Column("SELECT pageno FROM dbstat WHERE pagetype = 'overflow'")) {
        pages.insert(std::stoll(page));
    }
    return pages;
}

} // namespace

RawDatabase::RawDatabase(const std::filesystem::path& file) { sqlite3_open(file.c_str(), &_database); }

RawDatabase::~RawDatabase() { sqlite3_close(_database); }

std::vector<std::string> RawDatabase::Column(const std::string& sql) {
    std::vector<std::string> column;
    // Keeps the first column only, with NULL as an empty string. Returning 0 lets the query go on.
    const auto keep = [](void* into, int, char** values, char**) {
        static_cast<std::vector<std::string>*>(into)->emplace_back(values[0] ? values[0] : "");
        return 0;
    };
    char* error = nullptr;
    if (sqlite3_exec(_database, sql.c_str(), keep, &column, &error) != SQLITE_OK) {
        // Copied first, because the message belongs to SQLite and is freed before the throw.
        const std::string text = error ? error : "";
        sqlite3_free(error);
        throw std::runtime_error(text);
    }
    return column;
}

void BreakRow(const std::filesystem::path& file, const std::string& key) {
    // The pages that the row spills over are those that a copy without it no longer uses.
    const std::filesystem::path copy = file.string() + ".probe";
    std::filesystem::copy_file(file, copy);
    // The temporary closes the copy at the end of this statement, before its pages are read.
    RawDatabase(copy).Run(fmt::format("DELETE FROM kv WHERE key = '{}'", key));
    std::set<std::int64_t> pages = OverflowPages(file);
    // If the file spills over pages 5, 6 and 9 and the copy only over 9, then 5 and 6 belong to
    // the row.
    for (const std::int64_t page : OverflowPages(copy)) pages.erase(page);
    std::filesystem::remove(copy);
    if (pages.empty()) throw std::runtime_error(key + " spills over no pages");

    // The first page of the chain now leads far past the end of the file.
    const std::int64_t size = std::stoll(RawDatabase(file).Run("PRAGMA page_size"));
    std::fstream out(file, std::ios::in | std::ios::out | std::ios::binary);
    // SQLite numbers pages from 1, so page 5 at 4096 bytes a page starts at byte 16384. An
    // overflow page begins with the number of the next one.
    out.seekp((*pages.begin() - 1) * size);
    out.write("\x0f\xff\xff\xff", 4);
}

void DieAtWrite(int number) {
    // Static, because SQLite takes a plain function pointer, which can carry no captures.
    static int writesLeft;
    writesLeft = number;
    const auto write = +[](int file, const void* bytes, std::size_t size, off_t offset) {
        // With a number of 3, two writes go through and the third never reaches the file.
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
    // Root would otherwise pass over permission bits. Only the effective set shrinks, so the
    // destructor may raise it again from the permitted one.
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
    // Covers the folder's direct entries, but not what lies inside subfolders.
    for (const auto& file : std::filesystem::directory_iterator(_folder)) permissions(file, Write, change);
    permissions(_folder, Write, change);
}

} // namespace Furrow
