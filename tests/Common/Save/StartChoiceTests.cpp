/*
 * Checks how the rows of the store, of a file left beside it and of a copy are weighed to choose
 * the save that plays and to settle what becomes of those files. Save builds the text, digest and
 * stamp of a farm, damaged in a chosen way, and Place puts up to two of them under the keys of the
 * generations. StartChoice::Of then decides on these plain rows, with no game started, and the
 * coins tell which save it chose.
 */
#include "Common/Save/StartChoice.h"

#include <gmock/gmock.h>

#include "Common/Save/SaveReader.h"
#include "Common/Save/SaveService.h"
#include "Common/Save/SaveWriter.h"

namespace Furrow {
namespace {

using Rows = Services::IKeyValueStore::Entries;

/// Local ticks and UTC milliseconds of a moment, ten minutes apart from one to the next.
constexpr std::int64_t Ticks = 638800000000000000;
constexpr std::int64_t Utc = 1800000000000;
constexpr std::int64_t Minute = 60'000;
constexpr std::int64_t TicksPerMinute = 600'000'000;

/// A farm saved at a moment, its coins telling which: its text, digest and stamp.
struct Save {
    int Coins = 0;
    /// Minutes after the first moment on the local clock, and in UTC; nothing where there is no stamp row.
    std::int64_t LocalMinutes = 0;
    std::optional<std::int64_t> UtcMinutes;
    // Only Digest makes the digest disagree with its text. For Names and Unreadable it is taken
    // from the text after the damage, so it fits and the fault shows only in reading. NoDigest
    // leaves the row out, as after a hand edit.
    enum class Damage { None, Digest, Names, Unreadable, NoDigest } Damaged = Damage::None;

    std::string Text() const {
        GameState state;
        state.InventoryState.ItemsByIds["coin"] = Coins;
        state.LastSaveTimestamp = Ticks + LocalMinutes * TicksPerMinute;
        std::string text = SaveWriter::ToText(state);
        if (Damaged == Damage::Names) text.replace(text.find("\"ItemsByIds\""), 12, "\"ItemsbyIds\"");
        if (Damaged == Damage::Unreadable) text.resize(text.size() / 2);
        return text;
    }

    /// Its rows under the keys of a generation.
    void WriteTo(Rows& rows, int generation) const {
        const SaveKeys keys = SaveKeys::Of(generation);
        const std::string text = Text();
        rows[keys.Text] = text;
        if (Damaged != Damage::NoDigest)
            rows[keys.Digest] = SaveService::Digest(Damaged == Damage::Digest ? text + " " : text);
        if (UtcMinutes) {
            // The ticks repeat LastSaveTimestamp of the text, which ties the stamp to it. Later,
            // at 10 minutes on both clocks, gives "1800000600000 638800006000000000".
            rows[keys.Stamp] = fmt::format("{} {}", Utc + *UtcMinutes * Minute, Ticks + LocalMinutes * TicksPerMinute);
        }
    }
};

// Generation 0 is the last save and 1 the one before it. Either may be absent: Place({}, x) has an
// earlier generation alone.
Rows Place(std::optional<Save> last, std::optional<Save> earlier = {}) {
    Rows rows;
    if (last) last->WriteTo(rows, 0);
    if (earlier) earlier->WriteTo(rows, 1);
    return rows;
}

// Three sets of rows go in, and the rest is expected of the choice. The "new file" of the
// descriptions is Leftover.
struct Case {
    const char* What;
    Rows Store;
    Rows Leftover;
    Rows Copy;
    /// The coins of the farm that plays, 0 for a new one.
    int Plays;
    bool IsSound;
    bool TakesLeftover;
    bool SetsCopyAside;
};

using D = Save::Damage;
const Save Old{1, 0, 0};
const Save Later{2, 10, 10};
const Save Latest{3, 20, 20};

TEST(StartChoice, PlaysTheNewestSoundSaveOfAnyPlaceAndSettlesTheFilesBesideTheStore) {
    Rows latestLost = Place(Save{3, 20, 20, D::Unreadable}, Later);
    // Place took the digest from the cut text, so that of the whole text replaces it. The copy in
    // this case has the coins and local time of Latest, hence the same text and digest, although
    // its UTC stamp of 5 lies before the earlier generation's 10.
    latestLost["game_state_save_digest"] = SaveService::Digest(Latest.Text());
    // A copy that no save could replace, stamped after the store's saves by a clock that was set back since.
    const Save stale{9, 30, 30};
    Rows namesTheStaleCopy = Place(Later, Old);
    // By stamps alone the copy would win, 30 against 10; the digest under this key rules it out,
    // so 2 plays.
    namesTheStaleCopy[std::string(SaveService::OlderCopyKey)] = SaveService::Digest(stale.Text());
    // UTC decides the order where both saves have it: in the change of zone the local clock goes
    // from 120 back to 70 while UTC goes from 0 to 10, so the copy with 2 coins plays. Without UTC
    // stamps the local times decide. A text without a digest plays as sound from the store, but a
    // copy without one is set aside.
    const Case cases[] = {
        {"the store's last save", Place(Later, Old), {}, Place(Later), 2, true, false, false},
        {"a damaged last save", Place(Save{2, 10, 10, D::Digest}, Old), {}, {}, 1, true, false, false},
        {"a newer copy than the earlier generation",
         Place(Save{3, 20, 20, D::Unreadable}, Later),
         {},
         Place(Latest),
         3,
         true,
         false,
         false},
        {"an older copy than the earlier generation",
         Place(Save{3, 20, 20, D::Unreadable}, Later),
         {},
         Place(Old),
         2,
         true,
         false,
         false},
        {"the copy that the digest of the lost last save names, stamped before the earlier by a clock set back",
         latestLost,
         {},
         Place(Save{3, 20, 5}),
         3,
         true,
         false,
         false},
        {"a store restored from a backup, older than the copy", Place(Old), {}, Place(Later), 2, true, false, false},
        {"a copy that the store names as older than its saves",
         namesTheStaleCopy,
         {},
         Place(stale),
         2,
         true,
         false,
         false},
        {"a hand edit beside an older new file and the copy", Place(Save{4, 10, {}, D::NoDigest}, Old), Place(Old),
         Place(Later), 4, true, false, true},
        {"an older new file beside a damaged store and a newer copy",
         {},
         Place(Old),
         Place(Later),
         2,
         true,
         true,
         false},
        {"a new file with a newer save than a sound store", Place(Old), Place(Later, Old), {}, 2, true, true, false},
        {"a new file of a mend, as new as the store", Place(Later, Old), Place(Later, Old), Place(Later), 2, true, true,
         false},
        {"a new file with no save beside a sound store",
         Place(Later),
         Rows{{"other", "row"}},
         {},
         2,
         true,
         false,
         false},
        {"a new file with no save beside a store with none",
         Rows{{"other", "row"}},
         Rows{{"more", "rows"}},
         {},
         0,
         false,
         true,
         false},
        {"a change of zone between two saves, then the last lost",
         Place({}, Save{1, 120, 0}),
         {},
         Place(Save{2, 70, 10}),
         2,
         true,
         false,
         false},
        {"two saves of an older build, without UTC stamps",
         Place({}, Save{1, 0, {}}),
         {},
         Place(Save{2, 10, {}}),
         2,
         true,
         false,
         false},
        {"a copy whose text does not match its digest, and nothing else",
         {},
         {},
         Place(Save{2, 10, 10, D::Digest}),
         2,
         false,
         false,
         true},
        {"a copy kept without its digest beside a sound store",
         Place(Later),
         {},
         Place(Save{2, 10, 10, D::NoDigest}),
         2,
         true,
         false,
         true},
        {"a copy that cannot be read, and nothing else",
         {},
         {},
         Place(Save{2, 10, 10, D::Unreadable}),
         0,
         false,
         false,
         true},
        {"nothing sound but a last save with a damaged name",
         Place(Save{2, 10, 10, D::Names}, Save{1, 0, 0, D::Unreadable}),
         {},
         {},
         2,
         false,
         false,
         false},
        {"nothing sound, and the copy newer than what the store can read",
         Place(Save{1, 0, 0, D::Names}),
         {},
         Place(Save{2, 10, 10, D::Digest}),
         2,
         false,
         false,
         true},
        {"nothing at all", {}, {}, {}, 0, false, false, false},
    };
    for (const Case& test : cases) {
        const StartChoice::Rows rows{test.Store, test.Leftover, test.Copy};
        const StartChoice choice = StartChoice::Of(rows);
        int coins = 0;
        if (choice.Plays) {
            const std::string text = rows.Of(choice.Plays->Place).at(SaveKeys::Of(choice.Plays->Generation).Text);
            // Mend lets the coins be read where the chosen text has a damaged name.
            coins = static_cast<int>(
                SaveReader::FromText(text, SaveReader::DamagedNames::Mend).InventoryState.ItemsByIds.at("coin"));
        }
        EXPECT_EQ(coins, test.Plays) << test.What;
        EXPECT_EQ(choice.IsSound, test.IsSound) << test.What;
        EXPECT_EQ(choice.Files.TakeLeftover, test.TakesLeftover) << test.What;
        EXPECT_EQ(choice.Files.SetCopyAside, test.SetsCopyAside) << test.What;
        // What is set aside says why, and a copy that plays is written back.
        EXPECT_EQ(choice.Files.CopyWhy.empty(), !test.SetsCopyAside) << test.What;
        // A leftover that is there but not taken must carry a reason, as with the file that holds
        // no save beside a sound store.
        EXPECT_EQ(choice.Files.LeftoverWhy.empty(), test.Leftover.empty() || test.TakesLeftover) << test.What;
        EXPECT_EQ(choice.WritesBack(), choice.Plays && choice.Plays->Place == SavePlace::Copy) << test.What;
    }
}

TEST(StartChoice, KeepsEveryDamagedTextOfTheFileThatStays) {
    // The store has nothing sound, while the leftover has a sound earlier generation and is taken.
    // The store's two damaged texts are then not listed, just the leftover's own last save.
    const Rows store = Place(Save{2, 10, 10, D::Digest}, Save{1, 0, 0, D::Unreadable});
    const Rows leftover = Place(Save{3, 20, 20, D::Names}, Latest);
    const StartChoice choice = StartChoice::Of({store, leftover, {}});
    ASSERT_TRUE(choice.Files.TakeLeftover);
    ASSERT_EQ(choice.Damaged().size(), 1u);
    EXPECT_EQ(choice.Damaged().front()->Slot, (SaveSlot{SavePlace::Leftover, 0}));
    EXPECT_EQ(choice.Plays, (SaveSlot{SavePlace::Leftover, 1}));
    // Without the leftover the store stays and both its texts are listed. The last one still
    // plays: its digest is wrong but it can be read, unlike the earlier one, which is cut in half.
    const StartChoice kept = StartChoice::Of({store, {}, {}});
    EXPECT_EQ(kept.Damaged().size(), 2u);
    EXPECT_EQ(kept.Plays, (SaveSlot{SavePlace::Store, 0}));
    EXPECT_FALSE(kept.IsSound);
}

TEST(StartChoice, StampsInUtcGoOnlyWithTheTextThatTheyName) {
    Rows rows = Place(Later, Old);
    // Makes a new choice on each call, so later changes to the rows are seen. The stamp is
    // returned by value, before the temporary choice is gone.
    const auto utcOf = [](const Rows& rows, int generation) {
        return StartChoice::Of({rows, {}, {}}).Find({SavePlace::Store, generation})->SavedUtc;
    };
    EXPECT_EQ(utcOf(rows, 0), Utc + 10 * Minute);
    EXPECT_EQ(utcOf(rows, 1), Utc);
    // A stamp renewed by an older build goes with another moment.
    rows.at("game_state_save_stamp_utc") = fmt::format("{} {}", Utc, Ticks + 1);
    EXPECT_EQ(utcOf(rows, 0), std::nullopt);
    // The second number has to equal the ticks in the text; 6 is not Old's, so 5 is not taken as
    // its UTC.
    rows.at("game_state_save_previous_stamp_utc") = "5 6";
    EXPECT_EQ(utcOf(rows, 1), std::nullopt);
}

} // namespace
} // namespace Furrow
