#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Services/KeyValueStore.h"

namespace Furrow {

/// Where a saved game that a start may play is kept: in the store's own rows, in those of a whole new file that a
/// mend left, or in the copy kept beside the store.
enum class SavePlace { Store, Leftover, Copy };

/// A saved text of a place: its last save (generation 0), or the one saved before it (1).
struct SaveSlot {
    SavePlace Place = SavePlace::Store;
    int Generation = 0;

    friend bool operator==(const SaveSlot&, const SaveSlot&) = default;
};

/// The rows that a generation of a place keeps: its text, its digest and its stamp in UTC.
struct SaveKeys {
    std::string Text;
    std::string Digest;
    std::string Stamp;

    static SaveKeys Of(int generation);
};

/// A saved text as a start finds it.
struct FoundSave {
    enum class Kind {
        /// It reads, and matches its digest where it has one.
        Sound,
        /// It reads only as far as it can, with damaged member names mended, or it does not match its digest.
        Damaged,
        Unreadable,
    };

    SaveSlot Slot;
    Kind Found = Kind::Unreadable;
    /// Why it is not sound.
    std::string Reason;
    /// The digest of the text as it is, which tells one save from another.
    std::string Digest;
    /// When it was saved, in UTC Unix milliseconds, when a stamp of its own goes with it.
    std::optional<std::int64_t> SavedUtc;
    /// Its own `LastSaveTimestamp`, in local ticks, which moves with the zone.
    std::int64_t SavedLocal = 0;
};

/// How one save stands in time to another.
enum class SaveOrder { Older, Same, Newer, Unknown };

/// What a start plays, and what becomes of the files beside the store: decided once, from the rows that the store
/// found, before anything is written.
///
/// The sound texts are weighed against each other, and else those that can be read at all. Of two, the newer is the
/// later generation of one place, or the one saved later in UTC, or, when neither has a UTC stamp, the one with the
/// later `LastSaveTimestamp`. When that cannot be told, the store's own text stays, then the new file's. A new file
/// that a mend left takes the store file's place when it holds the newer save, or a save where the store holds none;
/// otherwise it is set aside. A copy that is damaged, or whose age cannot be told beside the save that plays, is set
/// aside, so that no save writes a farm that may be older over it.
struct StartChoice {
    /// The rows of each place, as the store found them; empty where there is none.
    struct Rows {
        const Services::IKeyValueStore::Entries& Store;
        const Services::IKeyValueStore::Entries& Leftover;
        const Services::IKeyValueStore::Entries& Copy;

        const Services::IKeyValueStore::Entries& Of(SavePlace place) const {
            return place == SavePlace::Store ? Store : place == SavePlace::Leftover ? Leftover : Copy;
        }
    };

    static StartChoice Of(const Rows& rows);

    /// Every saved text that was found, the store's first, then the new file's, then the copy's.
    std::vector<FoundSave> Found;
    /// What plays; nothing for a new game.
    std::optional<SaveSlot> Plays;
    /// Whether that is sound, or is played as far as it can be read.
    bool IsSound = false;
    Services::StartFiles Files;

    const FoundSave* Find(SaveSlot slot) const;
    /// The place whose file stays as the store.
    SavePlace Kept() const { return Files.TakeLeftover ? SavePlace::Leftover : SavePlace::Store; }
    /// The texts of the file that stays that are not sound: each is kept under a name of its own.
    std::vector<const FoundSave*> Damaged() const;
    /// The copy plays, and its rows go into the store at once.
    bool WritesBack() const { return Plays && Plays->Place == SavePlace::Copy; }
};

} // namespace Furrow
