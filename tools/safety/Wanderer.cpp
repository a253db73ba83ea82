/*
 * Plays the game by chance, one action for each call of Act. What is on the screen comes first: an
 * open placement or popup is usually dealt with before a new action is drawn. The actions find
 * their targets anew each time, by node name or among the visible controls, and a Failure from one
 * of them just ends the turn.
 */
#include "safety/Wanderer.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/EntityRecords.h"
#include "Core/Harvests/MiningObjects/MiningObject.h"
#include "Core/Harvests/ProductStands/ProductStand.h"
#include "Core/ObjectPlacements/Grids/Grid.h"
#include "Engine/Ecs/Filter.h"
#include "Engine/Ui/Queries.h"
#include "playtest/Finger.h"

namespace Furrow::Safety {
namespace {

// Entities without a node are skipped. The part is added to the name to reach a child, as in
// "/CashBox".
template <class Record>
void AddNamesOf(Ecs::World& world, std::vector<std::string>& names, const char* part = "") {
    for (const Ecs::Entity entity : Ecs::Filter<Inc<Record>>(world).Entities()) {
        if (const Node* node = EcsFactory::NodeOf(world.Pack(entity))) names.push_back(node->Name() + part);
    }
}

} // namespace

void Wanderer::Act() {
    try {
        if (Playtest::IsVisible("Confirm") && Chance(0.7f)) return Place();
        // With a popup open, 48% of the turns that get here tap something, 32% close popups, and
        // 20% go on as if it were not there.
        if (Playtest::TopPopup(_game) && Chance(0.8f)) return Chance(0.6f) ? TapAnything() : _player.ClosePopups();
        switch (_random.Range(0, 10)) {
        case 0: return _player.Monkey(_random.Range(0.1f, 4.0f));
        case 1: return TapAnything();
        case 2: return Work();
        case 3: return Build();
        default: return Visit();
        }
    } catch (const Playtest::Failure&) {
        // A popup got in the way, or the thing has gone. A monkey does not mind.
    }
}

void Wanderer::Visit() {
    auto& world = _game.Run().Resolve<Ecs::World>();
    std::vector<std::string> names;
    switch (_random.Range(0, 7)) {
    case 0: AddNamesOf<ProductStand>(world, names); break;
    case 1: AddNamesOf<ProductStand>(world, names, "/CashBox"); break;
    case 2: names = {"SeedShop", "BuildingShop"}; break;
    case 3:
    case 4: AddNamesOf<MiningObject>(world, names); break;
    default: AddNamesOf<GridObject>(world, names);
    }
    // Nothing of the drawn sort may exist, and the remainder below needs a size above zero.
    if (names.empty()) return;
    _player.WalkTo(names[_random.Next() % names.size()]);
    Work();
}

void Wanderer::Work() {
    if (Chance(0.2f)) return _player.Tap("MoveObject");
    // Reached in 80% of calls, so an item is picked in 12% of them. The hold below follows either
    // way.
    if (Chance(0.15f)) {
        _player.Tap("PickItem");
        TapAnything();
    }
    _player.Hold("Interact", _random.Range(0.05f, 2.0f));
}

void Wanderer::Build() {
    _player.Tap("Build");
    _game.Wait(0.6);
    std::vector<std::string> offers;
    // Paths are kept because the buttons share one name, which could not tell them apart.
    for (const Node* buy : Playtest::FindActive("Buy")) offers.push_back(buy->Path());
    if (!offers.empty()) _player.Tap(offers[_random.Next() % offers.size()]);
}

void Wanderer::Place() {
    const Vec2 offset = _random.InsideUnitCircle() * 6.0f;
    // The factor (1, 0, 1) drops the height, so the point looked at lies at height 0, within 6
    // units of the player.
    _player.LookAt(Playtest::PlayerBody(_game)->Position() * Vec3(1, 0, 1) + Vec3(offset.x, 0, offset.y));
    if (Chance(0.3f)) _player.Tap("RotateLeft");
    _player.Tap(Chance(0.75f) ? "Confirm" : "Cancel");
}

void Wanderer::TapAnything() {
    const auto controls = Ui::Controls();
    // Still runs a frame, so that the turn moves the game on.
    if (controls.empty()) return _game.Frame();
    const Rect area = controls[_random.Next() % controls.size()].Rect;
    Playtest::Finger finger(1);
    finger.Press(area.Min + area.Size * 0.5f);
    // The finger is down for a whole frame before it lifts, so the game can see the press and the
    // release apart.
    _game.Frame();
    finger.Lift();
    _game.Wait(_random.Range(0.01f, 0.4f));
}

} // namespace Furrow::Safety
