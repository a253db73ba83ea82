#include "Common/Save/StartChoice.h"

#include <fmt/format.h>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"

namespace Furrow {
namespace {

using Entries = Services::IKeyValueStore::Entries;
using Kind = FoundSave::Kind;

std::optional<std::string> Row(const Entries& rows, std::string_view key) {
    const auto found = rows.find(key);
    return found == rows.end() ? std::nullopt : std::optional(found->second);
}

FoundSave Judge(SaveSlot slot, const Entries& rows, const std::string& text) {
    const SaveKeys keys = SaveKeys::Of(slot.Generation);
    FoundSave save{slot};
    save.Digest = SaveService::Digest(text);
    const std::optional<std::string> digest = Row(rows, keys.Digest);
    std::optional<GameState> state;
    // A text of the store without its digest has been written by hand, and is taken as it reads. The game always
    // keeps the copy with its digest.
    if (digest && *digest != save.Digest) {
        save.Reason = "It has changed since it was written";
    } else if (!digest && slot.Place == SavePlace::Copy) {
        save.Reason = "It was kept without its digest";
    } else {
        try {
            state = SaveReader::FromText(text);
            save.Found = Kind::Sound;
        } catch (const JsonError& error) {
            save.Reason = error.what();
        }
    }
    if (!state) {
        try {
            state = SaveReader::FromText(text, SaveReader::DamagedNames::Mend);
            save.Found = Kind::Damaged;
        } catch (const JsonError&) {
            save.Found = Kind::Unreadable;
        }
    }
    if (state) {
        save.SavedLocal = state->LastSaveTimestamp;
        save.SavedUtc = SaveService::ReadStamp(Row(rows, keys.Stamp), save.SavedLocal);
    }
    return save;
}

template <class T>
SaveOrder Compared(const T& one, const T& other) {
    return one < other ? SaveOrder::Older : other < one ? SaveOrder::Newer : SaveOrder::Same;
}

/// Weighs the saves of the rows of every place.
class Weighing {
public:
    explicit Weighing(const StartChoice::Rows& rows) : _rows(rows) {}

    std::vector<FoundSave> FindAll() const {
        std::vector<FoundSave> found;
        for (const SavePlace place : {SavePlace::Store, SavePlace::Leftover, SavePlace::Copy}) {
            for (int generation = 0; generation < (place == SavePlace::Copy ? 1 : 2); ++generation) {
                if (const auto text = Row(_rows.Of(place), SaveKeys::Of(generation).Text)) {
                    found.push_back(Judge({place, generation}, _rows.Of(place), *text));
                }
            }
        }
        return found;
    }

    /// How `one` stands to `other`.
    SaveOrder Order(const FoundSave& one, const FoundSave& other) const {
        if (one.Digest == other.Digest) return SaveOrder::Same;
        // Within a place the generations tell, and so they do for a text elsewhere that is one of them.
        if (const auto generation = GenerationIn(one, other.Slot.Place)) {
            return Compared(other.Slot.Generation, *generation);
        }
        if (const auto generation = GenerationIn(other, one.Slot.Place)) {
            return Compared(*generation, one.Slot.Generation);
        }
        if (one.SavedUtc && other.SavedUtc) return Compared(*one.SavedUtc, *other.SavedUtc);
        if (!one.SavedUtc && !other.SavedUtc) return Compared(one.SavedLocal, other.SavedLocal);
        return SaveOrder::Unknown;
    }

    /// The newest of the saves of a kind among those of the places, in the order that they were found: a later one
    /// takes over only when it is known to be newer, or, from a new file that a mend left, as new as the store's.
    const FoundSave* Newest(const std::vector<FoundSave>& found, Kind kind, std::optional<SavePlace> only = {}) const {
        const FoundSave* newest = nullptr;
        for (const FoundSave& save : found) {
            if (save.Found != kind || (only && save.Slot.Place != *only)) continue;
            const SaveOrder order = newest ? Order(save, *newest) : SaveOrder::Newer;
            if (order == SaveOrder::Newer || (order == SaveOrder::Same && save.Slot.Place == SavePlace::Leftover &&
                                              newest->Slot.Place == SavePlace::Store)) {
                newest = &save;
            }
        }
        return newest;
    }

    /// The sound one, else the one that can be read.
    const FoundSave* Newest(const std::vector<FoundSave>& found, std::optional<SavePlace> only = {}) const {
        const FoundSave* sound = Newest(found, Kind::Sound, only);
        return sound ? sound : Newest(found, Kind::Damaged, only);
    }

private:
    /// The generation of a place that a save is: its own, or the one whose digest the place keeps, though its text
    /// there may have been lost; or 2, older than both, for a copy that the place says a save could not replace.
    std::optional<int> GenerationIn(const FoundSave& save, SavePlace place) const {
        if (save.Slot.Place == place) return save.Slot.Generation;
        for (const int generation : {0, 1}) {
            if (Row(_rows.Of(place), SaveKeys::Of(generation).Digest) == save.Digest) return generation;
        }
        if (Row(_rows.Of(place), SaveService::OlderCopyKey) == save.Digest) return 2;
        return std::nullopt;
    }

    const StartChoice::Rows& _rows;
};

/// Whether the new file that a mend left takes the place of the store's file, and else why not.
std::optional<std::string> WhyLeftoverStaysAside(const Weighing& weighing, const std::vector<FoundSave>& found) {
    const FoundSave* store = weighing.Newest(found, SavePlace::Store);
    const FoundSave* leftover = weighing.Newest(found, SavePlace::Leftover);
    // With no save in either, the new file holds all that the store held when the mend began, and more.
    if (!store) return std::nullopt;
    if (!leftover) return "it holds no saved game that can be read";
    if (store->Found != leftover->Found) {
        if (leftover->Found == Kind::Sound) return std::nullopt;
        return "its saved game is damaged, and the store's is sound";
    }
    switch (weighing.Order(*leftover, *store)) {
    case SaveOrder::Newer:
    case SaveOrder::Same: return std::nullopt;
    case SaveOrder::Older: return "its saved game is older than the store's";
    case SaveOrder::Unknown: break;
    }
    return "when its saved game was made cannot be told beside the store's, which stays";
}

/// Why the copy is set aside, if it is.
std::optional<std::string> WhyCopyIsSetAside(const Weighing& weighing, const StartChoice& choice) {
    const FoundSave* copy = choice.Find({SavePlace::Copy, 0});
    if (!copy) return "it holds no saved game";
    if (copy->Found != Kind::Sound) return fmt::format("its saved game is damaged. {}", copy->Reason);
    if (choice.Plays == copy->Slot || !choice.Plays) return std::nullopt;
    if (weighing.Order(*copy, *choice.Find(*choice.Plays)) != SaveOrder::Unknown) return std::nullopt;
    return "when it was saved cannot be told beside the saved game that plays, and the next save would be written "
           "over it";
}

} // namespace

SaveKeys SaveKeys::Of(int generation) {
    const SaveService::Generations keys = SaveService::GenerationsOf(SaveService::GameStateSaveKey);
    if (generation == 0) {
        return {std::string(SaveService::GameStateSaveKey), keys.Digest, std::string(SaveService::StampKey)};
    }
    return {keys.Previous, keys.PreviousDigest, std::string(SaveService::PreviousStampKey)};
}

StartChoice StartChoice::Of(const Rows& rows) {
    const Weighing weighing(rows);
    StartChoice choice;
    choice.Found = weighing.FindAll();
    if (const FoundSave* newest = weighing.Newest(choice.Found)) {
        choice.Plays = newest->Slot;
        choice.IsSound = newest->Found == Kind::Sound;
    }
    if (!rows.Leftover.empty()) {
        const auto why = WhyLeftoverStaysAside(weighing, choice.Found);
        choice.Files.TakeLeftover = !why;
        choice.Files.LeftoverWhy = why.value_or("");
    }
    if (!rows.Copy.empty()) {
        const auto why = WhyCopyIsSetAside(weighing, choice);
        choice.Files.SetCopyAside = why.has_value();
        choice.Files.CopyWhy = why.value_or("");
    }
    return choice;
}

const FoundSave* StartChoice::Find(SaveSlot slot) const {
    for (const FoundSave& save : Found) {
        if (save.Slot == slot) return &save;
    }
    return nullptr;
}

std::vector<const FoundSave*> StartChoice::Damaged() const {
    std::vector<const FoundSave*> damaged;
    for (const FoundSave& save : Found) {
        if (save.Slot.Place == Kept() && save.Found != Kind::Sound) damaged.push_back(&save);
    }
    return damaged;
}

} // namespace Furrow
