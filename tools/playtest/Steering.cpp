/*
 * Turns and walks the player with two simulated thumbs, correcting course from the eye's position
 * on each frame. The public calls build an Aim, a function asked anew each frame, and hand it to
 * Travel and Face. Travel follows path corners and sidesteps when stuck; Turn and Push move the
 * thumbs, and Step runs the frame. Each loop that waits on the game goes through Step, which ends
 * an errand by throwing when a popup opens or time runs out.
 */
#include "playtest/Steering.h"

#include <cmath>

#include "Engine/Render/Camera.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/Joystick.h"
#include "playtest/Observations.h"
#include "playtest/Reach.h"
#include "playtest/Simulation.h"
#include "playtest/Target.h"

namespace Furrow::Playtest {
namespace {

constexpr const char* MoveStickName = "MoveStick";
constexpr const char* LookPadName = "LookPad";

// Counted over the object's whole life and not reset between calls, so each errand needs a
// Steering of its own.
constexpr int ErrandFrames = 60 * Simulation::FramesPerSecond;
constexpr float AimToleranceDegrees = 0.4f;
/// Less than any playable pad needs for a degree, so that the turn closes in and never overshoots.
constexpr float UnitsPerDegree = 1.3f;
// Per frame. At 1.3 units a degree, the cap applies from about 18.5 degrees still to turn.
constexpr float FastestSwipeUnits = 24;
/// The player's own pitch stops a little short of straight down.
constexpr float SteepestPitch = 80;
constexpr float FarthestFromSpot = 3;

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }

/// Degrees to the right and upward.
Vec2 HeadingOf(Vec3 direction) {
    // Yaw is 0 along +z and grows towards +x, so (1, 0, 1) gives 45 to the right and 0 upward.
    const Vec2 radians(std::atan2(direction.x, direction.z), std::atan2(direction.y, glm::length(Level(direction))));
    return glm::degrees(radians);
}

float StickRangeInPixels() {
    // The stick must be active, or there is no front element; Push checks that it is visible
    // before asking.
    const auto* stick = FindActive(MoveStickName).front()->GetComponentInChildren<Ui::Joystick>();
    if (!stick) throw Failure(fmt::format("{} is no joystick", MoveStickName));
    return stick->Range() * Ui::PixelsPerUnit();
}

} // namespace

void Steering::LookAt(std::string_view name) {
    // The thing is chosen once, by where the eye is now; only the point on it is worked out again
    // each frame.
    const Target target(name, Eye().Position());
    Face([&](Vec3 eye) { return target.AimPoint(eye); });
}

void Steering::LookAt(Vec3 point) {
    Face([&](Vec3) { return point; });
}

void Steering::WalkTo(std::string_view name) { WalkTo(Target(name, Eye().Position())); }

void Steering::WalkTo(const Target& target) {
    // When the thing is at hand already, the loop is skipped and only the turn remains. After
    // three walks it is faced from wherever the player has ended up.
    const Aim aim = [&](Vec3 eye) { return target.AimPoint(eye); };
    // More than once, since the thing may have moved, or a walker have come between.
    for (int attempt = 0; attempt < 3 && !target.IsAtHand(Eye().Position()); ++attempt) {
        const auto place = target.PlaceToStand(Eye().Position());
        if (!place) throw Failure(fmt::format("there is no way to {}", target.Name()));
        Travel(*place, aim);
    }
    Face(aim);
}

void Steering::WalkTo(Vec3 spot) {
    const auto path = Navigation::FindPath(PlayerProfile(), Eye().Position(), spot);
    // A path may stop short of the spot. Its end is accepted within 3 units along the ground, and
    // an empty path counts as standing there already.
    const Vec3 end = path.Corners.empty() ? Eye().Position() : path.Corners.back();
    if (glm::length(Level(spot - end)) > FarthestFromSpot) throw Failure("there is no way to that spot");

    // Near the spot its direction swings about, so the last clear one is kept.
    Vec3 facing = Level(Eye().Forward());
    const Aim aim = [&](Vec3 eye) {
        if (glm::length(Level(spot - eye)) > 0.5f) facing = Math::Normalized(Level(spot - eye));
        // Adding a level direction to the eye keeps the gaze on the horizon, whatever the height
        // of the spot.
        return eye + facing;
    };
    Travel(end, aim);
    Face(aim);
}

void Steering::Face(const Aim& aim) {
    // The aim must outlast the thumbs' lifting, and a turn that the game is about to force.
    constexpr int SteadyFrames = 6;
    _mover.Lift();
    // The six frames must follow one another: a single frame off target, or one in which the game
    // turns the player, starts the count again.
    for (int steady = 0; steady < SteadyFrames; Step()) {
        const bool onTarget = Turn(aim) <= AimToleranceDegrees && !IsBeingTurned(_game);
        steady = onTarget ? steady + 1 : 0;
        if (onTarget) _looker.Lift();
    }
}

void Steering::Travel(Vec3 goal, const Aim& aim) {
    // The path is searched afresh after each sidestep, from where that left the player. There is
    // no limit on tries here but the one in Step.
    for (bool arrived = false; !arrived;) {
        const auto corners = Navigation::FindPath(PlayerProfile(), Eye().Position(), goal).Corners;
        arrived = true;
        for (std::size_t index = 0; arrived && index < corners.size(); ++index) {
            // Corners on the way may be passed at 0.2, but the goal itself asks for 0.1.
            arrived = FollowLeg(corners[index], index + 1 == corners.size() ? 0.1f : 0.2f, aim);
        }
        if (!arrived) Sidestep(aim);
    }
    Rest();
}

bool Steering::FollowLeg(Vec3 corner, float tolerance, const Aim& aim) {
    constexpr int StuckFrames = 30;
    float nearest = INFINITY;
    for (int stuck = 0; stuck < StuckFrames; Step()) {
        const Vec3 way = Level(corner - Eye().Position());
        const float distance = glm::length(way);
        if (distance <= tolerance) return true;
        // Progress is measured against the nearest approach so far, not the last frame, so that
        // swaying back and forth still counts as stuck. Half a second without gaining 0.02 gives
        // up the leg, though frames in which the game turns the player do not count.
        const bool gained = distance < nearest - 0.02f;
        if (gained) nearest = distance;
        stuck = gained || IsBeingTurned(_game) ? 0 : stuck + 1;
        Turn(aim);
        // Full tilt until half a unit away, then slower: 0.6 at 0.3 units, and no less than 0.35,
        // so that the player keeps moving. The distance exceeds the tolerance here, so it is not
        // zero.
        Push(way / distance, Math::Clamp(distance * 2, 0.35f, 1.0f));
    }
    return false;
}

/// Something that paths do not know of is in the way, such as a walker.
void Steering::Sidestep(const Aim& aim) {
    constexpr float GoldenAngle = 137.5f;
    // The frame count picks the direction, so a later try goes another way: frame 40 gives 5500
    // degrees, which is 100. Directions repeat only every 144 frames.
    const Vec3 direction = Math::AngleAxis(GoldenAngle * static_cast<float>(_frames), Axis::Up) * Axis::Forward;
    for (int frame = 0; frame < 12; ++frame, Step()) {
        Turn(aim);
        Push(direction, 1);
    }
}

float Steering::Turn(const Aim& aim) {
    const Node& eye = Eye();
    const Vec2 wanted = HeadingOf(aim(eye.Position()) - eye.Position());
    const Vec2 heading = HeadingOf(eye.Forward());
    // Wrapping takes the short way round: from -170 to 170 is 20 degrees to the left, not 340 to
    // the right. The wanted pitch is clamped, since a point straight below could otherwise never
    // count as reached.
    const Vec2 left(Math::Repeat(wanted.x - heading.x + 180, 360) - 180,
                    Math::Clamp(wanted.y, -SteepestPitch, SteepestPitch) - heading.y);
    const float angle = glm::length(left);
    if (angle <= AimToleranceDegrees || IsBeingTurned(_game)) {
        _looker.Lift();
        return angle;
    }

    const Vec2 swipe = Math::ClampLength(left * UnitsPerDegree, FastestSwipeUnits) * Ui::PixelsPerUnit();
    // A swipe that would leave the screen is not made; the thumb is set down on a free spot of the
    // pad instead and swipes on from there in a later frame.
    if (_looker.IsDown() && Rect{{}, Vec2(Screen::Current().Size)}.Contains(_looker.Position() + swipe)) {
        _looker.MoveTo(_looker.Position() + swipe);
    } else if (const auto spot = FreeSpotOn(LookPadName)) {
        _looker.Press(*spot);
    }
    return angle;
}

void Steering::Push(Vec3 direction, float tilt) {
    if (!_mover.IsDown()) {
        const auto spot = FreeSpotOn(MoveStickName);
        if (!spot) return;
        // Tilt is measured from where the thumb went down, so the origin must stay fixed until the
        // next press.
        _stickOrigin = *spot;
        _mover.Press(*spot);
    }
    if (!IsVisible(MoveStickName)) return _mover.Lift();
    // The stick works relative to the view. Facing +x, a push towards +x is turned by -90 degrees
    // and becomes straight up on the stick.
    const Vec3 local = Math::AngleAxis(-HeadingOf(Eye().Forward()).x, Axis::Up) * direction;
    _mover.MoveTo(_stickOrigin + Vec2(local.x, local.z) * tilt * StickRangeInPixels());
}

void Steering::Rest() {
    _mover.Lift();
    _looker.Lift();
    for (int frame = 0; frame < 3; ++frame) Step();
}

void Steering::Step() {
    _game.Frame();
    if (const Node* popup = TopPopup(_game)) throw Failure(popup->Name() + " is open, and the sticks do nothing");
    if (++_frames < ErrandFrames) return;
    // A hidden or covered control explains the delay better than the position does, so it is
    // reported first.
    for (const char* control : {MoveStickName, LookPadName}) {
        if (!FreeSpotOn(control)) throw Failure(fmt::format("{} is hidden or covered", control));
    }
    const Vec3 at = Eye().Position();
    throw Failure(fmt::format("gave up after a minute, standing at {:.1f} {:.1f}", at.x, at.z));
}

/// Not the camera, which sways with each step.
Node& Steering::Eye() const {
    const Node* body = PlayerBody(_game);
    const auto* eye = body ? body->GetComponentInChildren<Render::VirtualCamera>() : nullptr;
    if (!eye) throw Failure("there is no player");
    return eye->SceneNode();
}

} // namespace Furrow::Playtest
