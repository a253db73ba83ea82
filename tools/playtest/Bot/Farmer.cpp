/*
 * Plays the game in rounds of garden, market and shops until a goal holds or time runs out.
 * `Choices` says what is worth doing, `Chores` does it, and `Do` wraps each job to book its time
 * in the diary and turn a failure into a stumble. The diary feeds back into the choices, so
 * harvests and buildings have to be noted as soon as they succeed. Jobs report success as a bool,
 * and a round in which nothing succeeded ends in a short wait.
 */
#include "playtest/Bot/Farmer.h"

#include <algorithm>

#include "Common/Save/GameState.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Bushes/Bush.h"
#include "Core/Harvests/Bushes/BushConfig.h"
#include "Core/Harvests/GardenBeds/GardenBed.h"
#include "Core/Harvests/Plants/Plant.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "playtest/Bot/Layout.h"

namespace Furrow::Playtest {
namespace {

/// However much there is left to do in the garden, the stands are seen to this often.
constexpr double LongestSpellInTheGarden = 75;
constexpr double MostMinutesForALevel = 120;
constexpr std::size_t MostStumbles = 50;

/// Takes the nearest of those that are wanted out of the list. Empty when none is.
PackedEntity TakeNearest(std::vector<PackedEntity>& things, Vec3 from,
                         const std::function<bool(PackedEntity)>& wanted) {
    PackedEntity nearest;
    const auto distanceTo = [&](PackedEntity thing) { return glm::distance(Survey::PositionOf(thing), from); };
    for (const PackedEntity thing : things) {
        // The test for being wanted comes last, so it is asked only of things nearer than the best
        // so far.
        if (thing.IsValid() && (nearest.IsEmpty() || distanceTo(thing) < distanceTo(nearest)) && wanted(thing))
            nearest = thing;
    }
    // What is taken leaves the list even if the job on it then fails, so a caller's loop cannot
    // stick on one thing.
    std::erase(things, nearest);
    return nearest;
}

} // namespace

Farmer::Farmer(Simulation& game, Diary& diary, float slowness)
    : _game(game), _diary(diary), _farm(game), _choices(_farm, diary), _chores(game, _farm, slowness) {}

void Farmer::PlayToLevel(int level) {
    if (level > LastLevel()) throw Failure(fmt::format("the last level is {}", LastLevel()));
    for (int from; (from = _farm.Level()) < level;) {
        // The limit is counted anew for each level, and the level is read again, so gaining two at
        // once is fine.
        if (PlayUntil([&] { return _farm.Level() > from; }, MostMinutesForALevel)) continue;
        throw Failure(fmt::format("the bot is stuck at level {}\n{}", from, _diary.Report()));
    }
}

bool Farmer::PlayUntil(const std::function<bool()>& holds, double minutes) {
    const double end = _game.SecondsPlayed() + minutes * 60;
    Do(Activity::Garden, [&] { _chores.TryTheSticks(); });
    // The clock is looked at between rounds, so a round that has begun is finished even past the
    // end.
    while (!holds() && _game.SecondsPlayed() < end) {
        const bool tended = TendGarden();
        const bool served = ServeMarket();
        const bool shopped = Shop();
        if (!tended && !served && !shopped) Do(Activity::Waiting, [&] { _chores.Linger(); });
    }
    Do(Activity::Shops, [&] { _chores.StepBack(); });
    return holds();
}

bool Farmer::TendGarden() {
    const auto needsWork = [&](PackedEntity plot) { return NeedsWork(plot); };
    // The round outlasts the call: plots left over when the 75 s ran out come first next time, or
    // those far away might be put off again and again. It is filled anew once nothing left in it
    // needs work.
    if (std::none_of(_round.begin(), _round.end(), [&](auto plot) { return plot.IsValid() && NeedsWork(plot); })) {
        _round = _farm.Beds();
        for (const PackedEntity bush : _farm.Bushes()) _round.push_back(bush);
    }
    bool worked = false;
    for (const double end = _game.SecondsPlayed() + LongestSpellInTheGarden; _game.SecondsPlayed() < end;) {
        const PackedEntity plot = TakeNearest(_round, _farm.PlayerPosition(), needsWork);
        if (plot.IsEmpty()) break;
        worked |= Tend(plot);
    }
    return worked;
}

bool Farmer::NeedsWork(PackedEntity plot) const {
    const auto* bed = plot.Find<GardenBed>();
    // With the first carrots in hand, the tutorials ask for the other ripe beds and then the stand.
    if (!_farm.Saved().TutorialState.WasFirstProductSellingCompleted && _farm.Count("carrot") > 0) {
        // Bushes have no bed, so they wait as well.
        return bed && Survey::IsRipe(Survey::PlantOn(plot));
    }
    if (!bed) return Survey::IsSpent(plot) || (Survey::IsRipe(plot) && _choices.IsWorthPicking(plot));
    const PackedEntity plant = Survey::PlantOn(plot);
    if (plant.IsValid()) return Survey::IsRipe(plant);
    // Weeds alone are reason enough, even with no seed to sow afterwards.
    return !plot.Get<WeedsHolder>().WeedEntities.empty() || _choices.SeedFor(bed->Type);
}

bool Farmer::Tend(PackedEntity plot) {
    if (plot.Has<GardenBed>()) return TendBed(plot);
    if (Survey::IsSpent(plot)) return Do(Activity::Garden, [&] { _chores.Uproot(plot); });
    return Do(Activity::Garden, [&] { Harvest(plot, plot.Get<Bush>().Config->HarvestProducts); });
}

// Harvest, weeding and sowing go in this order, since each clears the way for the next. A plant
// found here is taken to be ripe, which `NeedsWork` has checked. The first failure leaves the rest
// for a later round.
bool Farmer::TendBed(PackedEntity bed) {
    if (const PackedEntity plant = Survey::PlantOn(bed); plant.IsValid()) {
        if (!Do(Activity::Garden, [&] { Harvest(plant, plant.Get<Plant>().Config->HarvestProducts); })) return false;
    }
    while (!bed.Get<WeedsHolder>().WeedEntities.empty()) {
        // A copy, because `TakeNearest` erases from the list it is given and the bed's own must
        // stay whole.
        auto weeds = bed.Get<WeedsHolder>().WeedEntities;
        const PackedEntity weed = TakeNearest(weeds, _farm.PlayerPosition(), [](PackedEntity) { return true; });
        if (!Do(Activity::Weeds, [&] { _chores.Uproot(weed); })) return false;
    }
    const PlantConfig* seed = _choices.SeedFor(bed.Get<GardenBed>().Type);
    // Having no seed to sow is no failure, as the bed has still been cleared.
    return !seed || Do(Activity::Garden, [&] { _chores.Sow(bed, *seed); });
}

void Farmer::Harvest(PackedEntity thing, const std::vector<ItemData>& products) {
    _chores.Harvest(thing);
    // Keeps the level of the first harvest when the product comes again. This entry is what makes
    // a crop count as tried.
    _diary.FirstHarvests.try_emplace(Survey::ProductOf(products).Id(), _farm.Level());
}

bool Farmer::ServeMarket() {
    auto stands = _farm.Stands();
    const auto needsWork = [&](PackedEntity stand) { return IsWorthCollecting(stand) || _choices.GoodsFor(stand); };
    bool worked = false;
    for (PackedEntity stand; (stand = TakeNearest(stands, _farm.PlayerPosition(), needsWork)).IsValid();) {
        if (const ProductConfig* goods = _choices.GoodsFor(stand)) {
            worked |= Do(Activity::Market, [&] { _chores.Stock(stand, *goods); });
        }
        if (!IsWorthCollecting(stand)) continue;
        // Read before the job, which takes the coins away.
        const int cash = Survey::CashIn(stand);
        // A failed collection earns nothing in the diary, and the stand is already out of the
        // list.
        if (!Do(Activity::Market, [&] { _chores.Collect(stand); })) continue;
        _diary.At(_farm.Level()).CoinsEarned += cash;
        worked = true;
    }
    return worked;
}

/// Not coin by coin, as they come in.
bool Farmer::IsWorthCollecting(PackedEntity stand) const {
    const int cash = Survey::CashIn(stand);
    // With 100 coins in the purse, a stand that still has goods is left until it holds 50; with
    // 30, until it holds 20. Once it is sold out, any coin will do.
    return cash > 0 && (Survey::GoodsOn(stand) == 0 || cash >= std::max(20, _farm.Coins() / 2));
}

bool Farmer::Shop() {
    bool bought = false;
    const TutorialState& tutorials = _farm.Saved().TutorialState;
    // Between these two tutorials seeds are bought even if no bed is waiting for them.
    const bool isAskedTo = tutorials.WasFirstProductSellingCompleted && !tutorials.WasFirstBuySeedsCompleted;
    if (const auto list = _choices.SeedsToBuy(); !list.empty() && (isAskedTo || _choices.NeedsSeeds())) {
        bought = Do(Activity::Shops, [&] { _chores.BuySeeds(list); });
    }
    while (const IBuildingShopItemConfig* item = _choices.NextBuilding()) {
        // `NextBuilding` offers only items that have a place, so there is one to build on.
        // Stopping at a failure matters, as the same item would be offered again.
        if (!Do(Activity::Shops, [&] { _chores.Build(*item, *PlaceFor(*item, _farm)); })) break;
        // Has to happen before the next turn of the loop, where the item must no longer rank as
        // new.
        ++_diary.At(_farm.Level()).Built[item->Id()];
        bought = true;
    }
    return bought;
}

bool Farmer::Do(Activity activity, const std::function<void()>& job) {
    const double start = _game.SecondsPlayed();
    // Taken before the job, so that the time of a job that raises the level is booked to the level
    // it began on.
    const int level = _farm.Level();
    bool isDone = false;
    try {
        _chores.ReadPopups();
        job();
        isDone = true;
    } catch (const Failure& failure) {
        // A new level's window may cut any job short, and that is no stumble.
        if (!IsVisible("NewLevelWindow")) {
            const Vec3 at = _farm.PlayerPosition();
            _diary.Stumbles.push_back(fmt::format("at {:.0f} s, standing at {:.1f} {:.1f}: {}; visible texts: {}",
                                                  _game.SecondsPlayed(), at.x, at.z, failure.what(), DescribeTexts()));
        }
        // The fiftieth stumble ends the run with the report, as the rounds could otherwise go on
        // failing until the time limit.
        if (_diary.Stumbles.size() >= MostStumbles) throw Failure("the bot keeps stumbling\n" + _diary.Report());
        _chores.StepBack();
    }
    Diary::Page& page = _diary.At(level);
    // Includes reading popups and stepping back after a failure, so no time within a job goes
    // missing.
    page.SecondsByActivity.at(static_cast<std::size_t>(activity)) += _game.SecondsPlayed() - start;
    page.CoinsAtEnd = _farm.Coins();
    return isDone;
}

} // namespace Furrow::Playtest
