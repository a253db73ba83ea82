#pragma once

#include <memory>

#include "Engine/Content/Resources.h"
#include "Engine/Services/KeyValueStore.h"

namespace Furrow::Bench {

/// A farm that has been built up, and the content that it was built on.
struct SavedFarm {
    std::unique_ptr<Resources> Content;
    Services::BufferedKeyValueStore::Entries Store;

    /// The shipped map: every Garden cell a bed with a growing crop or weeds, every Market cell a selling stand.
    static const SavedFarm& Full();
    /// The farm that the pacing bot has built when it reaches the last level, with seed 1.
    static const SavedFarm& OfTheBot();
    /// The shipped map with a garden of so many planted beds in place of its plot.
    static const SavedFarm& WithBeds(int count);
};

} // namespace Furrow::Bench
