#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Each of these throws `std::system_error`.

namespace Furrow::Host {

/// Makes a file's bytes, or a folder's list of names, durable.
void Sync(const std::filesystem::path& path);
/// Writes the bytes to a new file, or over the one there.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);
/// A file that is not there gives nothing.
std::string ReadFile(const std::filesystem::path& file);

} // namespace Furrow::Host
