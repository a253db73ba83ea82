/*
 * Feeds the game random touches and key presses, one step for each frame. Every choice draws from
 * the one `RandomSource`, so adding, removing or reordering a draw changes what a given seed
 * plays.
 */
#include "playtest/Monkey.h"

#include <array>

#include "Engine/Ui/Queries.h"
#include "playtest/Finger.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {
namespace {

/// Mostly on controls, where there is something to break.
Vec2 RandomTouchPoint(RandomSource& random) {
    Rect area{{}, Vec2(Screen::Current().Size)};
    const auto controls = Ui::Controls();
    if (!controls.empty() && random.Value() < 0.8f) {
        area = controls[static_cast<std::size_t>(random.Range(0, static_cast<int>(controls.size())))].Rect;
    }
    // Drawn in a statement of its own because the order in which arguments are evaluated is not
    // fixed; two draws inside `Vec2` could swap x and y between compilers.
    const float across = random.Value();
    return area.Min + area.Size * Vec2(across, random.Value());
}

/// In frames: as often a tap as a long hold.
int RandomHoldLength(RandomSource& random) {
    return random.Value() < 0.5f ? random.Range(1, 10) : random.Range(10, 150);
}

class MonkeyFinger {
public:
    explicit MonkeyFinger(int number) : _finger(number) {}

    void Step(RandomSource& random) {
        // Starts at 0, so the first step presses at once. A hold of 3 moves the finger on two
        // steps and lifts it on the third.
        if (--_framesLeft > 0) {
            _finger.MoveTo(glm::clamp(_finger.Position() + _drift, Vec2(0), Vec2(Screen::Current().Size)));
        } else if (_finger.IsDown()) {
            _finger.Lift();
            _framesLeft = random.Range(1, 60);
        } else {
            _finger.Press(RandomTouchPoint(random));
            _drift = random.Value() < 0.5f ? Vec2() : random.InsideUnitCircle() * 8.0f;
            _framesLeft = RandomHoldLength(random);
        }
    }

private:
    Finger _finger;
    Vec2 _drift;
    int _framesLeft = 0;
};

Key RandomKey(RandomSource& random) {
    // W and E stand twice among the ten, so each comes up two times in ten.
    constexpr std::array Keys{Key::W, Key::W, Key::A, Key::S, Key::D, Key::E, Key::E, Key::Space, Key::Escape, Key::Q};
    return Keys[static_cast<std::size_t>(random.Range(0, static_cast<int>(Keys.size())))];
}

} // namespace

void RunMonkey(Simulation& game, RandomSource random, double seconds) {
    Input& input = Input::Current();
    Key key = RandomKey(random);
    {
        // The inner block ends the fingers' lives before the last key release and the last frame.
        std::array fingers{MonkeyFinger(1), MonkeyFinger(2), MonkeyFinger(3)};
        int keyFrames = 0;
        for (int left = Simulation::FramesIn(seconds); left > 0; --left) {
            for (MonkeyFinger& finger : fingers) finger.Step(random);
            if (--keyFrames <= 0) {
                // Releases the old key before `key` changes, so no more than one is held.
                input.Post(KeyEvent{key, false});
                key = RandomKey(random);
                input.Post(KeyEvent{key, true});
                keyFrames = RandomHoldLength(random);
            }
            game.Frame();
        }
    }
    input.Post(KeyEvent{key, false});
    game.Frame();
}

} // namespace Furrow::Playtest
