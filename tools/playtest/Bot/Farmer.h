#pragma once

#include "playtest/Bot/Choices.h"
#include "playtest/Bot/Chores.h"
#include "playtest/Bot/Diary.h"

namespace Furrow::Playtest {

/// A steady player. It goes round the garden, the market and the shops, by fingers alone, and uses neither cheats nor
/// the top-up shop. It takes up any farm where it stands, but does not outlast a restart.
class Farmer {
public:
    /// The slowness multiplies its pauses: 1 is a person who knows the controls and is in no hurry.
    Farmer(Simulation& game, Diary& diary, float slowness = 1);

    /// Throws `Failure` for a level that the game does not have, and when it is stuck.
    void PlayToLevel(int level);
    /// Whether it came to hold within so many minutes.
    bool PlayUntil(const std::function<bool()>& holds, double minutes);
    int LastLevel() const { return _farm.LastLevel(); }

private:
    // Each of these tells whether there was anything to do.
    bool TendGarden();
    bool Tend(PackedEntity plot);
    bool TendBed(PackedEntity bed);
    bool ServeMarket();
    bool Shop();

    bool NeedsWork(PackedEntity plot) const;
    bool IsWorthCollecting(PackedEntity stand) const;
    void Harvest(PackedEntity thing, const std::vector<ItemData>& products);
    /// Does the job, books its time, and notes it when it fails by no fault of a popup.
    bool Do(Activity activity, const std::function<void()>& job);

    Simulation& _game;
    Diary& _diary;
    Survey _farm;
    Choices _choices;
    Chores _chores;
    /// The beds and bushes that this round of the garden has still to come to.
    std::vector<PackedEntity> _round;
};

} // namespace Furrow::Playtest
