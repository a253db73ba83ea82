#include "Host/Sqlite/SqliteStore.h"

#include <cerrno>
#include <chrono>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "Engine/Base/Log.h"
#include "Engine/Services/Unkept.h"
#include "Host/HostError.h"
#include "Host/Sqlite/Files.h"
#include "Host/Sqlite/Salvage.h"
#include "Host/Sqlite/SqliteConnection.h"
#include "Host/Sqlite/StoreSteps.h"

namespace Furrow::Host {
namespace {

std::string Duration(std::chrono::milliseconds wait) {
    return wait < std::chrono::seconds(1) ? fmt::format("{} ms", wait.count())
                                          : fmt::format("{} s", std::chrono::ceil<std::chrono::seconds>(wait).count());
}

void Step(MendStep step) {
    if (BeforeMendStep) BeforeMendStep(step);
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& folder, std::chrono::milliseconds wait) {
    try {
        // An absolute path cannot be taken for a URI by SQLite.
        _folder = std::filesystem::absolute(folder);
        _file = _folder / FileName;
        try {
            Claim();
            RefuseLinkToNothing();
            if (KindOf(_file) == FileKind::Other) {
                std::error_code error;
                if (!PutAside(_file, "it is not a plain file, so it holds no farm, and is not read", error)) {
                    throw CannotOpen(
                        _file, fmt::format("it is not a plain file, and cannot be set aside: {}", error.message()));
                }
            }
            ClaimFile();
        } catch (const HostError&) {
            throw;
        } catch (const std::exception& failure) {
            // A folder that is there may hold a farm. One that cannot be made holds none, and the game plays on.
            if (std::error_code error; std::filesystem::exists(_folder, error) || error) {
                throw CannotOpen(_folder, failure.what());
            }
            _unwritable = {fmt::format("{}: {}", _folder.string(), failure.what()),
                           Services::Unkept::FolderCannotBeMade};
        }
        if (_unwritable) {
            Log::Error("The game cannot be saved: {}", *_unwritable->Error);
            _whyNotKept = _unwritable->Cause;
            return;
        }
        ReadCopy();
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
    ReadLeftover(wait);
    SetStraysAside(Target());
    Load(wait);
    // The game weighs the new file's save against the store's first.
    if (!_leftover) Ready(wait);
}

void SqliteStore::Ready(std::chrono::milliseconds wait) {
    // A new file gets its table now, so that a store that cannot be written is known at once. This waits for a
    // program that is writing to the file, as the read waited for one that had it to itself.
    if (!_replace) {
        try {
            WriteSqliteRows(_file, {}, wait);
        } catch (const SqliteError& failure) {
            if (failure.MeansBusy()) throw HeldElsewhere(wait);
            if (failure.MeansDamage()) {
                FoundDamage(failure.what());
            } else {
                const Services::FlushResult failed{fmt::format("{}: {}", _file.string(), failure.what()),
                                                   Cause(failure)};
                Log::Error("The game cannot be saved: {}", *failed.Error);
                SayWhyNotKept(failed);
            }
        }
    }
    // A mended store gets at once all that could be read from the damaged one.
    if (_replace) SayWhyNotKept(Replace(_stored, *_replace));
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
    _unwritable = {taken.what(), Services::Unkept::TakenOver};
    Log::Error("{}. This copy saves no more", taken.what());
    return *_unwritable;
}

std::optional<SqliteStore::Refused> SqliteStore::Refusal() const {
    const std::filesystem::path target = Target();
    const std::filesystem::path journal = target.string() + "-journal";
    for (const auto& [path, what] : {std::pair{target.parent_path(), Services::Unkept::FolderNotAllowed},
                                     {target, Services::Unkept::FileNotAllowed},
                                     {journal, Services::Unkept::JournalNotAllowed}}) {
        // As this process is allowed, which is not always as its user is: root may have given up overriding rights.
        if (faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0) continue;
        if (errno == EROFS) return {{path, Services::Unkept::DiskReadOnly}};
        if (errno == EACCES || errno == EPERM) return {{path, what}};
    }
    // SQLite makes a journal through a link, which it cannot where the link leads into a folder that is not there.
    std::error_code error;
    if (std::filesystem::is_symlink(std::filesystem::symlink_status(journal, error))) {
        const std::filesystem::path leads = target.parent_path() / std::filesystem::read_symlink(journal, error);
        if (!error && !std::filesystem::exists(leads.parent_path(), error)) {
            return {{journal, Services::Unkept::LinkToNowhere}};
        }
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
    return systemError == EACCES || systemError == EPERM ? Services::Unkept::FileNotAllowed : "";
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

void SqliteStore::SetStraysAside(const std::filesystem::path& file) {
    for (const std::string_view ending : {"-wal", "-journal"}) {
        const std::filesystem::path stray = file.string() + std::string(ending);
        const bool isLog = ending == "-wal";
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(stray, error))) continue;
        // A journal in a plain file belongs to the file, and is rolled back; a folder in its place stops the start.
        if (!isLog && KindOf(stray) != FileKind::Other) continue;
        const std::string harm = isLog ? fmt::format("it would be played back into {}", file.filename().string())
                                       : std::string("it is not a plain file, and reading it would never end");
        if (!PutAside(stray,
                      fmt::format("{}{}, so it is not read", isLog ? "the game never writes one, and " : "", harm),
                      error)) {
            throw CannotOpen(stray, fmt::format("{}, and cannot be set aside: {}", harm, error.message()));
        }
    }
}

bool SqliteStore::PutAside(const std::filesystem::path& path, const std::string& why, std::error_code& error,
                           Aside how) {
    const std::string aside = NameAside(path);
    if (how == Aside::Renamed) {
        std::filesystem::rename(path, aside, error);
    } else {
        try {
            KeepAs(path, aside);
        } catch (const std::system_error& failure) {
            error = failure.code();
        }
    }
    if (error) return false;
    Log::Warning("{} is set aside as {}: {}", path.string(), aside, why);
    _setAside.push_back(fmt::format("{} is kept as {}", path.filename().string(), aside));
    return true;
}

void SqliteStore::ReadLeftover(std::chrono::milliseconds wait) {
    const std::filesystem::path fresh = Target().string() + ".new";
    std::error_code error;
    switch (KindOf(fresh)) {
    case FileKind::Absent: return;
    case FileKind::Plain: break;
    case FileKind::Folder:
    case FileKind::Other:
        // No mend would be written over it.
        if (!PutAside(fresh, "it is not a plain file, so no mend left it, and it is not read", error)) {
            throw CannotOpen(fresh,
                             fmt::format("it is not a plain file, and cannot be set aside: {}", error.message()));
        }
        return;
    }
    SetStraysAside(fresh);
    StoreContents written;
    try {
        // A journal beside it, of a write that was cut short, is rolled back first: what is left is all or nothing.
        written = ReadStoreFile(fresh, wait);
    } catch (const SqliteError&) {
        // Not even that.
    }
    if (written.Found != StoreContents::Kind::Sound) {
        for (const std::string ending : {"", "-journal"}) std::filesystem::remove(fresh.string() + ending, error);
        return;
    }
    // Written whole, it holds all that the store held when the mend began and more, unless it is from another time:
    // a folder restored in part from a backup.
    _leftover = std::move(written.Rows);
}

const SqliteStore::Entries& SqliteStore::Leftover() const {
    static const Entries none;
    return _leftover ? *_leftover : none;
}

void SqliteStore::Settle(const Services::StartFiles& files) {
    // A copy that plays may be all there is of the farm until the store holds it: it stays in its place until the
    // next one is kept.
    if (files.SetCopyAside) SetCopyAside(files.CopyWhy, Aside::KeptInPlace);
    if (!_leftover) return;
    if (files.TakeLeftover) {
        TakeLeftover();
    } else {
        const std::filesystem::path fresh = Target().string() + ".new";
        const std::string why =
            files.LeftoverWhy.empty() ? "nothing has weighed its save against the store's" : files.LeftoverWhy;
        std::error_code error;
        if (PutAside(fresh, fmt::format("{} holds the farm, and {}", _file.string(), why), error)) {
            // Rolled back as it was read, its journal is nothing.
            std::filesystem::remove(fresh.string() + "-journal", error);
        } else {
            Log::Warning("{} cannot be set aside ({}), and stays beside {}, which holds the farm", fresh.string(),
                         error.message(), _file.string());
        }
        _leftover.reset();
        SayWhyNotKept(_replace ? Replace(_stored, *_replace) : Services::FlushResult{});
    }
}

void SqliteStore::TakeLeftover() {
    _stored = std::move(*_leftover);
    _leftover.reset();
    const OldFile old = _asRead;
    if (const Services::FlushResult result = FinishMend(old); !result) {
        // The file still lacks what the store holds: the next write puts all of it in a new one.
        _replace = old;
        SayWhyNotKept(result);
    } else if (old == OldFile::Dropped) {
        Log::Warning("{} is made again from {}.new, which a mend that was cut short left with all of the farm",
                     _file.string(), Target().string());
    }
}

void SqliteStore::Load(std::chrono::milliseconds wait) {
    std::error_code error;
    const bool isThere = std::filesystem::exists(_file, error);
    if (error) throw CannotOpen(_file, error.message());
    if (!isThere) return;
    StoreContents contents;
    try {
        contents = ReadStoreFile(_file, wait);
    } catch (const SqliteError& failure) {
        if (failure.MeansBusy()) throw HeldElsewhere(wait);
        throw CannotOpen(PathInTheWay(failure.SystemError), failure.Reason());
    }
    _stored = std::move(contents.Rows);
    _asRead = contents.Found == StoreContents::Kind::Sound ? OldFile::KeptAsSound : OldFile::Dropped;
    if (contents.Found == StoreContents::Kind::Damaged) {
        for (auto& [key, value] : ReadEachRow(_file)) _stored.insert_or_assign(key, std::move(value));
        FoundDamage(std::move(contents.Damage));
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

void SqliteStore::FoundDamage(std::string why) {
    _damage = std::move(why);
    _replace = _asRead = OldFile::KeptAsDamaged;
}

Services::FlushResult SqliteStore::Write(const Entries& changes) {
    if (_unwritable) return *_unwritable;
    if (_leftover) Settle({});
    const auto all = [&] {
        Entries entries = _stored;
        for (const auto& [key, value] : changes) entries[key] = value;
        return entries;
    };
    bool isSwapped = false;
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
        isSwapped = _fileLock >= 0 && !(Leads(_folder, _folderLock) && Leads(_file, _fileLock));
        if (isSwapped) {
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
    if (_replace) return Replace(all(), *_replace);
    const Services::FlushResult result = WriteRows(isSwapped ? all() : changes);
    if (result || !_replace) return result;
    return Replace(all(), *_replace);
}

Services::FlushResult SqliteStore::WriteRows(const Entries& rows) {
    // SQLite removes a journal that was in the way as the write fails, so the file system is asked first.
    const auto refusal = Refusal();
    try {
        WriteSqliteRows(_file, rows, _writeWait);
        return {};
    } catch (const SqliteError& failure) {
        if (failure.MeansDamage()) FoundDamage(failure.what());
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
    return Replaced(old, aside, false);
}

Services::FlushResult SqliteStore::FinishMend(OldFile old) {
    std::string aside;
    try {
        aside = PutNewFileInPlace(old);
    } catch (const std::exception& failure) {
        // Written whole, it stays for the next start, which puts it in place.
        return NotReplaced(old, failure);
    }
    return Replaced(old, aside, true);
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
                KeepAs(target, aside);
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

Services::FlushResult SqliteStore::Replaced(OldFile old, const std::string& aside, bool isLeftover) {
    const char* const takesPlace = isLeftover ? "the new file that a mend which was cut short left takes its place"
                                              : "a new store is made with all that could be read";
    if (old == OldFile::KeptAsDamaged) {
        Log::Error("{} is damaged ({}). It is kept as {}, and {}", _file.string(), _damage.value_or(""), aside,
                   takesPlace);
    } else if (old == OldFile::KeptAsSound) {
        Log::Warning("{} is kept as {}, and {}, with a save that is not older", _file.string(), aside, takesPlace);
    }
    if (!aside.empty()) _setAside.push_back(fmt::format("{} is kept as {}", _file.filename().string(), aside));
    _damage.reset();
    _replace.reset();
    _asRead = OldFile::KeptAsSound;
    return {};
}

Services::FlushResult SqliteStore::NotReplaced(OldFile old, const std::exception& failure) const {
    const std::string cause = Cause(failure);
    if (old != OldFile::KeptAsDamaged) return {fmt::format("{}: {}", _file.string(), failure.what()), cause};
    Log::Error("{} is damaged ({}), and no mended copy of it can be written ({}), so it stays as it is", _file.string(),
               _damage.value_or(""), failure.what());
    return {fmt::format("{} is damaged and cannot be mended: {}", _file.string(), failure.what()),
            cause.empty() ? Services::Unkept::DamagedBeyondMending : cause};
}

} // namespace Furrow::Host
