/*
 * Wraps the POSIX calls for looking at, reading, writing and keeping files, and turns their
 * failures into exceptions that carry the system's error code. KindOf is the exception: it answers
 * a failure with a kind. Writing does not make bytes durable; that takes a Sync of the file, and
 * one of its folder for a new name.
 */
#include "Host/Sqlite/Files.h"

#include <cerrno>
#include <system_error>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Furrow::Host {
namespace {

/// Throws the error that the last call left, with what could not be done.
[[noreturn]] void ThrowSystemError(const char* what, const std::filesystem::path& file, int toClose = -1) {
    // Taken first, as closing or formatting may change errno.
    const int error = errno;
    if (toClose >= 0) close(toClose);
    throw std::system_error(error, std::generic_category(), fmt::format("cannot {} {}", what, file.string()));
}

} // namespace

// Opens for reading only, because a folder cannot be opened for writing and fsync does not need
// it.
void Sync(const std::filesystem::path& path) {
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0 || fsync(file) != 0) {
        const int error = errno;
        if (file >= 0) close(file);
        throw std::system_error(error, std::generic_category(), "cannot make " + path.string() + " durable");
    }
    close(file);
}

// Empties the file before writing, so a failure can leave it cut short. One write may take only
// part: of 10 bytes it may take 4, and the loop goes on with the other 6.
void WriteFile(const std::filesystem::path& file, std::string_view bytes) {
    const int out = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (out < 0) ThrowSystemError("make", file);
    while (!bytes.empty()) {
        const ssize_t written = write(out, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written < 0) ThrowSystemError("write", file, out);
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    // Some file systems report a failed write only here. The descriptor is not passed on, as it
    // must not be closed twice.
    if (close(out) != 0) ThrowSystemError("write", file);
}

// After a link both names share one file, so writing in place through either changes both, while
// renaming another file over one leaves the other as it was.
void KeepAs(const std::filesystem::path& file, const std::filesystem::path& name) {
    if (std::filesystem::exists(name) || link(file.c_str(), name.c_str()) == 0) return;
    std::filesystem::copy_file(file, name);
}

FileKind KindOf(const std::filesystem::path& path) {
    struct stat found {};
    if (stat(path.c_str(), &found) != 0) {
        // A link that leads nowhere holds nothing; what cannot be looked at is left to the reading, which says why.
        return errno == ENOENT || errno == ENOTDIR || errno == ELOOP ? FileKind::Absent : FileKind::Plain;
    }
    if (S_ISREG(found.st_mode)) return FileKind::Plain;
    return S_ISDIR(found.st_mode) ? FileKind::Folder : FileKind::Other;
}

std::string ReadFile(const std::filesystem::path& file, std::size_t limit) {
    // Without waiting for a writer, should it be a pipe.
    const int in = open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (in < 0) {
        // The caller cannot tell a missing file from an empty one.
        if (errno == ENOENT) return {};
        ThrowSystemError("open", file);
    }
    // Asks the open descriptor, not the path, so that the file judged is the one read even if the
    // path changes meanwhile.
    struct stat found {};
    if (fstat(in, &found) != 0) ThrowSystemError("read", file, in);
    if (!S_ISREG(found.st_mode)) {
        close(in);
        throw std::system_error(EINVAL, std::generic_category(), fmt::format("{} is not a plain file", file.string()));
    }
    // A file of exactly the limit passes: with a limit of 100, 101 bytes are the first to be
    // refused.
    if (static_cast<std::uintmax_t>(found.st_size) > limit) {
        close(in);
        throw std::system_error(EFBIG, std::generic_category(),
                                fmt::format("{} is {} bytes long, more than any save", file.string(), found.st_size));
    }
    std::string bytes;
    char buffer[1 << 16];
    for (ssize_t got = 0; (got = read(in, buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ThrowSystemError("read", file, in);
        bytes.append(buffer, static_cast<std::size_t>(got));
        // It may grow as it is read.
        if (bytes.size() > limit) {
            close(in);
            throw std::system_error(EFBIG, std::generic_category(),
                                    fmt::format("{} is longer than any save", file.string()));
        }
    }
    close(in);
    return bytes;
}

} // namespace Furrow::Host
