#include "playtest/Player.h"

#include "playtest/Finger.h"
#include "playtest/Monkey.h"
#include "playtest/Reach.h"
#include "playtest/Steering.h"
#include "playtest/Target.h"

namespace Furrow::Playtest {
namespace {

constexpr double TapSeconds = 0.05;
/// A control raises a flag, a service sees it in the next frame, and what it opens is filled in the one after.
constexpr double AnswerSeconds = 0.05;
/// Reward windows show their cells one by one before they offer a way out.
constexpr double PopupPatienceSeconds = 30;
constexpr int MostPopups = 100;

std::optional<Vec2> CloseButtonOf(Node& popup) {
    for (Node* close : popup.FindByPathEnd("Close", Inactive::Skip)) {
        if (auto point = TouchPoint(*close)) return point;
    }
    return std::nullopt;
}

} // namespace

void Player::Tap(std::string_view name) { Hold(name, TapSeconds); }

void Player::Hold(std::string_view name, double seconds) { Press(ReachFor(_game, name), seconds); }

bool Player::HoldUntil(std::string_view name, const std::function<bool()>& holds, double seconds) {
    Finger finger(1);
    finger.Press(ReachFor(_game, name));
    const bool held = _game.WaitUntil(holds, seconds);
    finger.Lift();
    _game.Wait(AnswerSeconds);
    return held;
}

void Player::Press(Vec2 point, double seconds) {
    Finger finger(1);
    finger.Press(point);
    _game.Wait(seconds);
    finger.Lift();
    _game.Wait(AnswerSeconds);
}

void Player::Drag(std::string_view name, Vec2 pixels, double seconds) {
    Swipe(_game, ReachFor(_game, name), pixels, seconds);
}

void Player::HoldKey(Key key, double seconds) {
    Input::Current().Post(KeyEvent{key, true});
    _game.Wait(seconds);
    Input::Current().Post(KeyEvent{key, false});
    _game.Wait(AnswerSeconds);
}

void Player::LookAt(std::string_view name) { Steering(_game).LookAt(name); }

void Player::LookAt(Vec3 point) { Steering(_game).LookAt(point); }

void Player::WalkTo(std::string_view name) { Steering(_game).WalkTo(name); }

void Player::WalkTo(Node& thing) { Steering(_game).WalkTo(Target(thing)); }

void Player::WalkTo(float x, float z) { Steering(_game).WalkTo(Vec3(x, 0, z)); }

void Player::ClosePopups() {
    // A queued popup opens within a few frames of the last one's closing.
    for (int closed = 0; _game.WaitUntil([&] { return TopPopup(_game) != nullptr; }, AnswerSeconds); ++closed) {
        if (closed == MostPopups) throw Failure(TopPopup(_game)->Name() + " does not close");
        std::optional<Vec2> close;
        const auto isAtRestOrGone = [&] {
            Node* popup = TopPopup(_game);
            const auto before = std::exchange(close, popup ? CloseButtonOf(*popup) : std::nullopt);
            return !popup || (before && close && glm::distance(*before, *close) < 0.5f);
        };
        if (!_game.WaitUntil(isAtRestOrGone, PopupPatienceSeconds)) {
            throw Failure(TopPopup(_game)->Name() + " offers no Close to tap");
        }
        if (close) Press(*close, TapSeconds);
        // Until it has faded, the window still stops fingers.
        _game.Wait(0.15);
    }
}

void Player::Monkey(double seconds) { RunMonkey(_game, RandomSource(_game.Seed() * 1000 + ++_monkeyCount), seconds); }

} // namespace Furrow::Playtest
