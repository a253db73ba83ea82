/*
 * Moves agents along found paths and around each other. On each step `Advance` renews the path if
 * need be, then takes a velocity from `Follow`, or straight away from an agent that it lets by,
 * and bends it with `Sidestep`. `SlidePast` and `Move` then cut the step down to what others and
 * the map allow. What comes of it feeds `_impatience`, which decides when to give way and when to
 * squeeze past.
 */
#include "Engine/Navigation/PathAgent.h"

#include "Engine/Content/Fields.h"
#include "Engine/Content/TypeRegistry.h"
#include "Engine/Navigation/Navigator.h"

namespace Furrow::Navigation {
namespace {

// How near counts as having reached a corner, unless a single step is longer.
constexpr float CornerRadius = 0.12f;
constexpr float PathCheckPeriod = 0.7f;
/// The gap at which an agent starts to give way.
constexpr float PersonalSpace = 0.9f;
/// In seconds.
constexpr float Patience = 0.7f;
constexpr float LastPatience = 8;

} // namespace

Vec3 PathObstacle::Position() const { return SceneNode().Position(); }

void PathObstacle::Fields(FieldVisitor& field) {
    field("Radius", _radius);
    // `Sidestep` divides by the radius.
    field.Require(_radius > 0, "Radius must be above 0");
}

void PathObstacle::OnEnable() { Navigator::Current().Obstacles.push_back(this); }
void PathObstacle::OnDisable() { std::erase(Navigator::Current().Obstacles, this); }

void PathAgent::SetDestination(Vec3 point) {
    if (_destination == point) return;
    _destination = point;
    // Makes the next `Advance` search again, so the path to the old destination is not followed.
    _mapVersion.reset();
}

void PathAgent::ClearPath() {
    _destination.reset();
    _impatience = 0;
    _velocity = Vec3(0);
}

void PathAgent::Fields(FieldVisitor& field) {
    PathObstacle::Fields(field);
    field("Speed", _speed);
    field("Acceleration", _acceleration);
    field("RotationSpeed", _rotationSpeed);
    field("StepHeight", _stepHeight);
    field("Height", _height);
}

void PathAgent::OnEnable() {
    PathObstacle::OnEnable();
    // The order of this list matters: `FindWhomToLetBy` gives way only to agents that stand
    // earlier in it.
    Navigator::Current().Agents.push_back(this);
}

void PathAgent::OnDisable() {
    PathObstacle::OnDisable();
    std::erase(Navigator::Current().Agents, this);
}

void PathAgent::Advance(Navigator& navigator, float seconds) {
    if (!_destination) return;
    Node& node = SceneNode();
    WalkMap& map = navigator.MapFor({Radius(), _stepHeight, _height, node.Layer()});
    if (NeedsNewPath(map, seconds)) {
        navigator.Search.Find(map, Position(), *_destination, 0, _path);
        _nextCorner = 0;
    }

    const PathAgent* passing = FindWhomToLetBy(navigator);
    const Vec3 along = passing ? Math::Normalized(Position() - passing->Position()) * _speed : Follow(map, seconds);
    Vec3 wanted = Math::ClampLength(along + Sidestep(navigator, map, along), _speed);
    // Below a speed of 0.1 it keeps its rotation, as so short a vector gives no steady direction.
    // Otherwise the speed is scaled by how well it faces its way after turning: in full up to
    // about 37 degrees off (0.8 + 0.2), a fifth at 90 degrees, and nothing when facing away.
    if (_updatesRotation && Math::SqrLength(wanted) > 0.01f) {
        node.SetRotation(Math::RotateTowards(node.Rotation(), Math::LookRotation(wanted), _rotationSpeed * seconds));
        // It turns before it sets off, and so never walks backwards.
        wanted *= Math::Clamp01(glm::dot(node.Forward(), Math::Normalized(wanted)) + 0.2f);
    }
    _velocity = Math::MoveTowards(_velocity, wanted, _acceleration * seconds);
    const Vec3 from = Position();
    Move(map, SlidePast(navigator, _velocity * seconds, _impatience > LastPatience));
    // The share is the part of the wanted speed that was really made along the path. At 1.5 for
    // 0.02 s a full step is 0.03; a step of 0.006 gives 0.009 / 0.045 = 0.2, which counts as being
    // held up. While it gives way nothing is noted, so it goes on backing off until the gap is
    // wide enough.
    if (!passing && along != Vec3(0))
        NoteProgress(glm::dot(Position() - from, along) / (Math::SqrLength(along) * seconds), seconds);
}

void PathAgent::NoteProgress(float share, float seconds) {
    // The limit lies 2 above `LastPatience`, so one at the limit needs two seconds of good
    // progress before it stops squeezing past.
    _impatience = Math::Clamp(_impatience + (share < 0.3f ? seconds : -seconds), 0.0f, LastPatience + 2);
}

bool PathAgent::NeedsNewPath(WalkMap& map, float seconds) {
    const auto checked = std::exchange(_mapVersion, map.Version());
    if (!checked) return true;
    // On a changed map a path that fell short is always searched anew, as a way may have opened; a
    // complete one is kept while the rest of it is clear.
    if (*checked != map.Version()) return !_path.IsComplete || !IsPathClear(map);
    // Giving way may have taken it to where the next corner is out of sight.
    _sinceCheck += seconds;
    if (_sinceCheck < PathCheckPeriod || _nextCorner >= _path.Corners.size()) return false;
    _sinceCheck = 0;
    return !map.IsClear(Position(), _path.Corners[_nextCorner]);
}

bool PathAgent::IsPathClear(WalkMap& map) const {
    Vec3 from = Position();
    for (std::size_t index = _nextCorner; index < _path.Corners.size(); ++index) {
        if (!map.IsClear(from, _path.Corners[index])) return false;
        from = _path.Corners[index];
    }
    return true;
}

Vec3 PathAgent::Follow(WalkMap& map, float seconds) {
    const std::vector<Vec3>& corners = _path.Corners;
    if (corners.empty()) return Vec3(0);
    // With a long time step a fixed radius could be stepped over: at speed 1.5 and 0.1 s the step
    // is 0.15, more than `CornerRadius`.
    const float near = std::max(CornerRadius, _speed * seconds);
    // Stops at the last corner, so `_nextCorner` stays a valid index below.
    while (_nextCorner + 1 < corners.size()) {
        // It need not touch a corner that it can see past, and on which somebody may be standing.
        const float distance = glm::distance(Position(), corners[_nextCorner]);
        if (distance > near && (distance > 2 * PersonalSpace || !map.IsClear(Position(), corners[_nextCorner + 1])))
            break;
        ++_nextCorner;
    }

    const Vec3 ahead = corners[_nextCorner] - Position();
    if (_nextCorner + 1 < corners.size()) return Math::Normalized(ahead) * _speed;
    // The root makes it brake toward the end: with an acceleration of 6 and 0.24 to go it allows
    // 1.2, and stopping from there takes 0.12. The last term keeps one step from overshooting.
    const float distance = glm::length(ahead);
    return Math::Normalized(ahead) * std::min({_speed, std::sqrt(_acceleration * distance), distance / seconds});
}

Vec3 PathAgent::Sidestep(const Navigator& navigator, WalkMap& map, Vec3 wanted) const {
    const Vec3 heading = Math::Normalized(wanted);
    const Vec3 right = glm::cross(Axis::Up, heading);
    const Vec3 position = Position();
    Vec3 change(0);
    for (const PathObstacle* other : navigator.Obstacles) {
        const Vec3 offset = (other->Position() - position) * Vec3(1, 0, 1);
        const float gap = glm::length(offset) - Radius() - other->Radius();
        // Gaps are measured between edges, along the ground, and are negative when the two
        // overlap.
        if (other == this || !(gap < PersonalSpace)) continue;
        const Vec3 toward = Math::Normalized(offset);
        // Someone it is not heading toward adds nothing here; only the push for an overlap below
        // still applies.
        const float closing = std::max(glm::dot(wanted, toward), 0.0f);
        const float urgency = Math::Clamp01(1 - gap / PersonalSpace);
        // Two who meet head on both keep right.
        Vec3 aside = glm::dot(toward, right) > 0.1f ? -right : right;
        // Is there room to pass on that side of the other? If a wall is in the way, it tries the
        // opposite side.
        const Vec3 abreast = position + offset;
        if (!map.IsClear(abreast, abreast + aside * (Radius() + other->Radius()))) aside = -aside;
        // Heading straight on at 1.5 with a gap of 0.45, closing is 1.5 and urgency 0.5: that adds
        // 0.75 sideways and takes 0.375 off the approach. Out of patience, it no longer slows down
        // and sidesteps half as much.
        change += (_impatience > LastPatience ? aside * 0.5f : aside - toward * urgency) * closing * urgency;
        if (gap < 0) change -= toward * _speed * Math::Clamp01(-gap / Radius());
    }
    return change;
}

const PathAgent* PathAgent::FindWhomToLetBy(const Navigator& navigator) const {
    if (_impatience <= Patience) return nullptr;
    for (const PathAgent* other : navigator.Agents) {
        // Looking only at earlier agents means that two can never give way to each other at once.
        if (other == this) break;
        const float gap = glm::distance(other->Position(), Position()) - Radius() - other->Radius();
        if (other->HasPath() && gap < PersonalSpace) return other;
    }
    return nullptr;
}

Vec3 PathAgent::SlidePast(const Navigator& navigator, Vec3 step, bool squeezesPastAgents) const {
    for (const PathObstacle* other : navigator.Obstacles) {
        if (other == this || (squeezesPastAgents && dynamic_cast<const PathAgent*>(other))) continue;
        const Vec3 offset = (other->Position() - Position()) * Vec3(1, 0, 1);
        // Bodies may overlap a little before the step is cut: two of radius 0.4 count as touching
        // below 0.68, not 0.8. A step that leads away is left whole, so they can part.
        const bool isAgainst = glm::length(offset) < 0.85f * (Radius() + other->Radius());
        if (isAgainst && glm::dot(step, offset) > 0) step = Math::ProjectOnPlane(step, offset);
    }
    return step;
}

void PathAgent::Move(WalkMap& map, Vec3 step) {
    const Vec3 from = Position();
    // One that something was built on walks out by its path.
    const bool isCaught = !map.IsFree(WalkMap::CellAt(from));
    // When the full step is blocked, its x or z part alone lets the agent slide along a wall. If
    // none will do, it stays put.
    for (const Vec3& tried : {step, Vec3(step.x, 0, 0), Vec3(0, 0, step.z)}) {
        if (tried == Vec3(0) || !(isCaught || map.IsClear(from, from + tried))) continue;
        SceneNode().SetPosition(from + tried);
        return;
    }
}

void RegisterNavigationTypes(TypeRegistry& types) { types.Add<PathObstacle, PathAgent>(); }

} // namespace Furrow::Navigation
