#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Furrow::Host {

/// What stands at a path, where a link leads. Nothing but a plain file can hold a farm, and reading anything else
/// may never end: a pipe waits for a writer, and a device gives bytes for ever.
enum class FileKind { Absent, Plain, Folder, Other };
FileKind KindOf(const std::filesystem::path& path);

// Each of these throws `std::system_error`.

/// Makes a file's bytes, or a folder's list of names, durable.
void Sync(const std::filesystem::path& path);
/// Writes the bytes to a new file, or over the one there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// Gives the file a second name, or, where the file system has no such names, a copy of its bytes under it. Nothing
/// when that name is taken already: a start that was cut short has kept this very file under it.
void KeepAs(const std::filesystem::path& file, const std::filesystem::path& name);
/// A file that is not there gives nothing. Reads no more than `limit` bytes, and throws `std::system_error` with
/// `EFBIG` for a longer file, and with `EINVAL` for one that is not a plain file, without waiting on it.
std::string ReadFile(const std::filesystem::path& file, std::size_t limit);

} // namespace Furrow::Host
