#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <linux/capability.h>

struct sqlite3;

namespace Furrow {

/// Another program on the store file, or a test's hand in it.
class RawDatabase {
public:
    explicit RawDatabase(const std::filesystem::path& file);
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;
    ~RawDatabase();

    /// The first column of the first row.
    std::string Run(const std::string& sql) {
        const auto column = Column(sql);
        return column.empty() ? "" : column.front();
    }
    /// The first column of every row.
    std::vector<std::string> Column(const std::string& sql);

private:
    sqlite3* _database = nullptr;
};

/// Breaks the chain of pages that holds the value of a row of the store file, as one bad page of a disk would.
void BreakRow(const std::filesystem::path& file, const std::string& key);

/// Has this process killed as SQLite is about to make its n-th write to a file.
void DieAtWrite(int number);

/// Makes the rights of files hold for this process, also for root, who gives up overriding them meanwhile.
class FileRightsHold {
public:
    FileRightsHold();
    FileRightsHold(const FileRightsHold&) = delete;
    FileRightsHold& operator=(const FileRightsHold&) = delete;
    ~FileRightsHold();

private:
    __user_cap_header_struct _header{_LINUX_CAPABILITY_VERSION_3, 0};
    std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3> _before{};
};

/// Takes the right to write from a folder and its files, and makes that hold.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(std::filesystem::path folder);
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;
    ~ReadOnlyFolder();

private:
    void Permit(std::filesystem::perm_options change) const;

    std::filesystem::path _folder;
    FileRightsHold _rights;
};

} // namespace Furrow
