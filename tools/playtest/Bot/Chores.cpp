/*
 * Carries out single jobs through the player's touch controls: walk up, wait as a person would,
 * hold or tap, then check in the game's state that it worked. Most jobs run through `Approach` and
 * `WorkUntil`, and `Choose` comes between them where an item from the bag is needed. A job that
 * fails throws and may leave a window or a placement open, which `StepBack` clears before the next
 * one.
 */
#include "playtest/Bot/Chores.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Save/GameState.h"
#include "Core/Harvests/BuildingShops/IBuildingShopItemConfig.h"
#include "Core/Harvests/Plants/PlantConfig.h"
#include "Core/Harvests/ProductStands/ProductConfig.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/Harvests/SeedShops/SeedShopItemCell.h"
#include "Core/Harvests/Weeds/WeedsHolder.h"
#include "playtest/Reach.h"

namespace Furrow::Playtest {
namespace {

// How long a person takes, in seconds.
constexpr float ToReact = 0.35f;
constexpr float ToPickTheNextJob = 0.6f;
constexpr float ToFindInAList = 1.5f;
constexpr float ToReadAWindow = 4;
constexpr float ToLookAround = 3;

/// Longer than any job takes with the button held.
constexpr double WorkPatienceSeconds = 6;
constexpr int PacketsInABatch = SeedShopItemCell::MAX_PURCHASE_QUANTITY_PER_TRANSACTION;
// Bounds the paging through the bag, so that an item that does not come into reach cannot hold the
// bot there.
constexpr int MostCellsInTheBag = 20;
constexpr float BuildingDistance = 4.5f;
constexpr float FrontOfTheMarket = 10;

} // namespace

Chores::Chores(Simulation& game, const Survey& farm, float slowness)
    : _game(game), _farm(farm), _player(game), _random(game.Seed()), _slowness(slowness) {}

// Does just what the save shows as not completed, so calling it again later costs nothing.
void Chores::TryTheSticks() {
    const TutorialState& tutorials = _farm.Saved().TutorialState;
    if (!tutorials.WasUseRotateJoystickCompleted) {
        Pause(ToReadAWindow);
        _player.Drag("LookPad", {60, 0}, 1.5);
    }
    if (!tutorials.WasUseMoveJoystickCompleted) {
        Pause(ToLookAround);
        _player.Drag("MoveStick", {0, 40}, 1);
    }
}

void Chores::ReadPopups() {
    if (!TopPopup(_game)) return;
    Pause(ToReadAWindow);
    _player.ClosePopups();
}

void Chores::StepBack() {
    ReadPopups();
    // Comes after the popups are closed, and only while something is being placed.
    if (_farm.IsPlacing()) _player.Tap("Cancel");
    Pause(ToPickTheNextJob);
}

void Chores::Linger() { Pause(ToLookAround); }

void Chores::Harvest(PackedEntity thing) {
    Approach(thing);
    WorkUntil([&] { return !Survey::IsRipe(thing); }, "harvest " + EcsFactory::NodeOf(thing)->Name());
}

void Chores::Uproot(PackedEntity thing) {
    Approach(thing);
    // The name is put together before the button goes down, while the thing is still there to have
    // one.
    WorkUntil([&] { return !thing.IsValid(); }, "uproot " + EcsFactory::NodeOf(thing)->Name());
}

void Chores::Sow(PackedEntity bed, const PlantConfig& seed) {
    Approach(bed);
    // A weed that came up on the way is what the crosshair finds, and it shuts the bag out.
    if (!bed.Get<WeedsHolder>().WeedEntities.empty()) {
        while (!bed.Get<WeedsHolder>().WeedEntities.empty()) Uproot(bed.Get<WeedsHolder>().WeedEntities.front());
        // The weeding has moved the player, so the bed must be walked to again.
        Approach(bed);
    }
    Choose(seed.Id(), "Plant " + seed.Title());
    WorkUntil([&] { return Survey::PlantOn(bed).IsValid(); }, "sow " + seed.Id());
}

void Chores::Stock(PackedEntity stand, const ProductConfig& product) {
    Approach(stand);
    Choose(product.Id(), "Sell " + product.Title());
    // Done as soon as the stand starts to take goods, not when the last one lies on it.
    WorkUntil([&] { return stand.Has<AddingProducts>(); }, "stock " + product.Id());
}

void Chores::Collect(PackedEntity stand) {
    _player.WalkTo(*EcsFactory::NodeOf(stand)->FindByPathEnd("CashBox", Inactive::Skip).at(0));
    Pause(ToReact);
    const PackedEntity box = stand.Get<ProductStand>().OutputEntity;
    WorkUntil([&] { return box.Has<CollectingProfitFromRealView>(); }, "collect coins");
}

void Chores::BuySeeds(const std::vector<std::pair<const PlantConfig*, int>>& list) {
    _player.WalkTo("SeedShop");
    Pause(ToReact);
    WorkUntil([&] { return TopPopup(_game) != nullptr; }, "open the seed shop");
    for (const auto& [seed, packets] : list) {
        Pause(ToFindInAList);
        // A total to reach rather than a number of taps, since one tap may bring a whole batch.
        const int wanted = _farm.Count(seed->Id()) + packets;
        // Running out of money ends this seed quietly, with fewer packets than listed.
        for (int held; (held = _farm.Count(seed->Id())) < wanted && _farm.CanPay(seed->SeedPrice); Pause(ToReact)) {
            // A batch is as many as the purse allows, up to a limit.
            const int batch = std::min(PacketsInABatch, static_cast<int>(_farm.Coins() / seed->SeedPrice.FirstCount()));
            // A batch may overshoot by a quarter of itself: a batch of 10 is taken when 8 are
            // missing (10 <= 8 + 2), but not when 7 are.
            _player.Tap(seed->Id() + (batch > 1 && batch <= wanted - held + batch / 4 ? "/BuyMany" : "/BuyOne"));
            // A tap that changed nothing would otherwise be repeated without end.
            if (_farm.Count(seed->Id()) == held) throw Failure("could not buy " + seed->Id());
        }
    }
    _player.ClosePopups();
}

void Chores::Build(const IBuildingShopItemConfig& item, Vec3 place) {
    // Height is dropped, so that the distance is measured along the ground.
    const Vec3 away = (_farm.PlayerPosition() - place) * Vec3(1, 0, 1);
    // Among the stands, one more could close the way back.
    const bool isAmongStands = _farm.PlayerPosition().z > FrontOfTheMarket;
    // Between 3 and 6 from the place is near enough to stay put.
    if (isAmongStands || std::abs(glm::length(away) - BuildingDistance) > 1.5f) {
        // From the garden's side, since the road cannot be reached.
        const Vec3 from = place + (place.z > 0 ? -Axis::Forward : Axis::Forward) * BuildingDistance;
        _player.WalkTo(from.x, from.z);
    }
    _player.Tap("Build");
    Pause(ToReadAWindow);
    _player.Tap(item.Id() + "/Buy");
    // The shop's window has to be gone before the player turns towards the place.
    _game.WaitUntil([&] { return !TopPopup(_game); }, WorkPatienceSeconds);
    _player.LookAt(place);
    Pause(ToFindInAList);
    const int before = _farm.BoughtCount(item);
    if (_farm.CanPlaceHere()) _player.Tap("Confirm");
    // One check covers both a spot that was refused and a confirmation that did nothing.
    if (_farm.BoughtCount(item) == before) throw Failure("could not place " + item.Id());
    StepBack();
}

void Chores::Approach(PackedEntity thing) {
    _player.WalkTo(*EcsFactory::NodeOf(thing));
    Pause(ToReact);
}

void Chores::Choose(const std::string& id, const std::string& hint) {
    // The hint stays away while the last tool is still swinging.
    if (_game.WaitUntil([&] { return SeesText(hint); }, 0.5)) return;
    _player.Tap("PickItem");
    Pause(ToFindInAList);
    const auto cells = FindActive("Cells/" + id);
    for (int turns = 0; !cells.empty() && !TouchPoint(*cells.front()) && turns < MostCellsInTheBag; ++turns) {
        _player.Tap("Card/Next");
        Pause(ToReact);
    }
    _player.Tap("Cells/" + id);
    Pause(ToReact);
}

void Chores::WorkUntil(const std::function<bool()>& isDone, const std::string& what) {
    _player.HoldUntil(
        "Interact", [&] { return isDone() || TopPopup(_game); }, WorkPatienceSeconds);
    // A popup also ends the hold, so the goal itself is asked again: a harvest that finished as a
    // window opened still counts.
    if (!isDone()) throw Failure("could not " + what);
    Pause(ToPickTheNextJob);
}

// With a slowness of 1, a pause of 0.35 s becomes 0.21 to 0.49 s. The source is seeded from the
// game's seed.
void Chores::Pause(float seconds) { _game.Wait(seconds * _slowness * _random.Range(0.6f, 1.4f)); }

} // namespace Furrow::Playtest
