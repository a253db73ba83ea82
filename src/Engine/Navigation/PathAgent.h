#pragma once

#include <optional>

#include "Engine/Navigation/PathFinding.h"
#include "Engine/Scene/Component.h"

namespace Furrow {
class TypeRegistry;
}

namespace Furrow::Navigation {

class Navigator;
class WalkMap;

/// Someone who moves about, and whom agents step around.
class PathObstacle : public Component {
public:
    float Radius() const { return _radius; }
    Vec3 Position() const;

    void Fields(FieldVisitor& field) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    float _radius = 0.4f;
};

/// Walks its node to a destination, around what collides with the node's layer, and finds a new way when that
/// changes. Where the destination cannot be reached it goes as near as it can.
class PathAgent final : public PathObstacle {
public:
    /// Cheap to repeat with the same point.
    void SetDestination(Vec3 point);
    bool HasPath() const { return _destination.has_value(); }
    /// Stops where it is.
    void ClearPath();

    Vec3 Velocity() const { return _velocity; }
    float Height() const { return _height; }
    /// In degrees a second.
    float RotationSpeed() const { return _rotationSpeed; }
    /// Whether it turns its node the way it walks.
    void SetUpdatesRotation(bool updates) { _updatesRotation = updates; }

    void Fields(FieldVisitor& field) override;

private:
    friend class Navigator;

    void OnEnable() override;
    void OnDisable() override;

    void Advance(Navigator& navigator, float seconds);
    bool NeedsNewPath(WalkMap& map, float seconds);
    bool IsPathClear(WalkMap& map) const;
    /// The velocity that follows the path.
    Vec3 Follow(WalkMap& map, float seconds);
    void NoteProgress(float share, float seconds);
    /// What to add to that to keep clear of the others.
    Vec3 Sidestep(const Navigator& navigator, WalkMap& map, Vec3 wanted) const;
    /// Of two that hold each other up, the one that came later backs away. Null when this one need not.
    const PathAgent* FindWhomToLetBy(const Navigator& navigator) const;
    /// Takes out of a step whatever would carry it into somebody. One who has waited too long squeezes past other
    /// agents, but never into an obstacle that is no agent, such as a player, whose view it would fill.
    Vec3 SlidePast(const Navigator& navigator, Vec3 step, bool squeezesPastAgents) const;
    void Move(WalkMap& map, Vec3 step);

    float _speed = 1.5f;
    float _acceleration = 6;
    float _rotationSpeed = 240;
    float _stepHeight = 0.15f;
    float _height = 1.8f;
    bool _updatesRotation = true;

    std::optional<Vec3> _destination;
    Path _path;
    std::size_t _nextCorner = 0;
    /// Of the map that the path was last checked against; empty until there is a path to the destination.
    std::optional<unsigned> _mapVersion;
    float _sinceCheck = 0;
    /// Grows while it gets nowhere. In the end it squeezes past, so that two never wait for ever.
    float _impatience = 0;
    Vec3 _velocity;
};

void RegisterNavigationTypes(TypeRegistry& types);

} // namespace Furrow::Navigation
