/*
 * Decides where to look at a thing and where to stand to use it. A Target settles on one node and,
 * if it has one, a collider; the other answers rest on that collider's bounds and on rays cast
 * from the eye. IsSeen judges one ray, VisiblePoint and IsAtHand combine several, and PlaceToStand
 * tries them from spots around the thing before asking for a path. Extent is worked out on each
 * call, so a thing that moves is followed.
 */
#include "playtest/Target.h"

#include <algorithm>
#include <array>
#include <deque>

#include "Engine/Physics/Physics.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/RectTransform.h"
#include "playtest/Observations.h"
#include "playtest/Simulation.h"

namespace Furrow::Playtest {
namespace {

// From the eye to the nearest point of the thing, along the ground.
constexpr float NearestGap = 0.5f;
constexpr float FarthestGap = 2;
constexpr float AimMargin = 0.08f;

float GapAlongGround(const Bounds& bounds, Vec3 eye) {
    // Height is dropped, so the gap is zero for an eye straight above or below the thing.
    return glm::length((bounds.ClosestPoint(eye) - eye) * Vec3(1, 0, 1));
}

/// What stops the camera's ray.
LayerMask SightMask() {
    const Layers& layers = Layers::Current();
    const int character = std::max(0, layers.Index("Character"));
    const LayerMask solid = layers.CollidingWith(character) & ~MaskOf(layers.Index("Ignore Raycast"));
    // The player's own layer is left out, or the ray could stop at the player. "Interact" is added
    // even if characters pass through it.
    return (solid & ~MaskOf(character)) | MaskOf(layers.Index("Interact"));
}

/// Breadth first, so that a stand's own collider comes before its cash box's.
Physics::Collider* NearestColliderOn(Node& root, LayerMask mask) {
    for (std::deque<Node*> queue{&root}; !queue.empty(); queue.pop_front()) {
        Node& node = *queue.front();
        for (Physics::Collider* collider : node.GetComponents<Physics::Collider>()) {
            if (MaskOf(node.Layer()) & mask && collider->Enabled() && !collider->IsTrigger()) return collider;
        }
        for (const auto& child : node.Children()) {
            // An inactive child is not queued, which leaves out everything beneath it too.
            if (child->ActiveSelf()) queue.push_back(child.get());
        }
    }
    return nullptr;
}

Node& NearestNamed(std::string_view name, Vec3 eye) {
    std::vector<Node*> found = FindActive(name);
    // Screen canvases have no place in the world. Labels on other canvases stay in the running.
    std::erase_if(found, [](Node* node) {
        const auto* frame = node->GetComponent<Ui::RectTransform>();
        const auto* canvas = frame ? frame->RootCanvas() : nullptr;
        return canvas && canvas->Space() == Ui::CanvasSpace::Screen;
    });
    if (found.empty()) throw Failure(fmt::format("nothing in the world is named {}", name));
    return **std::min_element(found.begin(), found.end(), [&](Node* left, Node* right) {
        return glm::distance(left->Position(), eye) < glm::distance(right->Position(), eye);
    });
}

} // namespace

Navigation::Profile PlayerProfile() {
    // Steering plans its walks with this same profile, so a place that PlaceToStand finds
    // reachable is judged by the same rules on the way there.
    return {.Radius = 0.5f, .StepHeight = 0.35f, .Layer = std::max(0, Layers::Current().Index("Character"))};
}

// The name asked for replaces the node's own, so that messages repeat the caller's word.
Target::Target(std::string_view name, Vec3 eye) : Target(NearestNamed(name, eye)) { _name = name; }

Target::Target(Node& thing) : _name(thing.Name()), _node(&thing) {
    _collider = NearestColliderOn(*_node, MaskOf(Layers::Current().Index("Interact")));
    if (!_collider) _collider = NearestColliderOn(*_node, SightMask());
}

Bounds Target::Extent() const {
    if (!_node) throw Failure(_name + " is gone");
    // With no collider the extent is a single point, and its size is zero.
    return _collider ? _collider->WorldBounds() : Bounds{_node->Position(), _node->Position()};
}

/// What grows out of a bed is aimed at in its place, so that counts as a sight of the bed too. A part of the thing
/// that is a target in its own right, such as a stand's cash box, does not.
bool Target::IsSeen(Vec3 eye, Vec3 point) const {
    const auto hit = Physics::Raycast(eye, Math::Normalized(point - eye), glm::distance(point, eye), SightMask());
    // Meeting nothing before the point means that nothing hides it.
    if (!hit || hit->Collider == _collider) return true;
    const Bounds extent = Extent();
    const Vec3 root = hit->Collider->SceneNode().Position();
    // For a bed whose top is at 0.3, a plant rooted within its outline at 0.35 and hit at 0.8
    // counts as the bed. A thing one unit tall or more gets no such allowance.
    return GapAlongGround(extent, root) == 0 && root.y <= extent.Max.y + 0.1f && hit->Point.y > extent.Max.y &&
           extent.Size().y < 1;
}

std::optional<Vec3> Target::VisiblePoint(Vec3 eye) const {
    const Bounds extent = Extent();
    if (!_collider) return extent.Center();

    for (const Vec3& offset : {Vec3(), Axis::Up, Axis::Right, -Axis::Right, Axis::Forward, -Axis::Forward}) {
        // The offsets stay inside the bounds: on a thing 2 units wide the side points lie 0.6 from
        // the centre, where the edge is at 1.
        const Vec3 point = extent.Center() + extent.Size() * offset * 0.3f;
        if (IsSeen(eye, point)) return point;
    }
    return std::nullopt;
}

// Falls back to the centre, so there is something to turn to even while the thing is hidden.
Vec3 Target::AimPoint(Vec3 eye) const { return VisiblePoint(eye).value_or(Extent().Center()); }

bool Target::IsAtHand(Vec3 eye) const {
    const float gap = GapAlongGround(Extent(), eye);
    if (gap < NearestGap || gap > FarthestGap) return false;
    if (!_collider) return true;
    // A line of sight that only just clears a neighbour is lost to the least unsteadiness.
    const Vec3 middle = Extent().Center();
    // The gap checked above keeps the eye off the vertical through the middle, so this cross
    // product is not zero.
    const Vec3 across = Math::Normalized(glm::cross(middle - eye, Axis::Up));
    const std::array<Vec3, 5> offsets{Vec3(), across, -across, Axis::Up, -Axis::Up};
    return std::all_of(offsets.begin(), offsets.end(),
                       [&](Vec3 offset) { return IsSeen(eye, middle + offset * AimMargin); });
}

std::optional<Vec3> Target::PlaceToStand(Vec3 eye) const {
    constexpr int Directions = 24;
    const Bounds extent = Extent();
    std::vector<std::pair<float, Vec3>> places;
    for (int step = 0; step < Directions; ++step) {
        const Vec3 outward = Math::AngleAxis(360.0f * step / Directions, Axis::Up) * Axis::Forward;
        // Half the diagonal reaches the bounds or beyond in any direction, and the closest point
        // brings that back to the edge.
        const Vec3 edge = extent.ClosestPoint(extent.Center() + outward * glm::length(extent.Size()) * 0.5f);
        // Both gaps lie well inside the 0.5 to 2 that IsAtHand accepts, which leaves room for
        // stopping slightly off the place.
        for (const float gap : {0.9f, 1.5f}) {
            // Placed at eye height, because the sight checks treat it as the eye.
            const Vec3 place = Vec3(edge.x, eye.y, edge.z) + outward * gap;
            // Any place with a clear view comes before any without.
            const float penalty = IsAtHand(place) ? 0 : VisiblePoint(place) ? 100 : 200;
            // A place at hand 30 units away scores 30 and beats a merely visible one 4 units away,
            // at 104. The ranks hold while distances differ by less than 100.
            places.emplace_back(penalty + glm::distance(place, eye), place);
        }
    }
    std::stable_sort(places.begin(), places.end(), [](auto& left, auto& right) { return left.first < right.first; });
    // Paths are searched only now, nearest rank first, so the search can stop at the first place
    // that is free and fully reachable.
    for (const auto& place : places) {
        const bool isFree = Navigation::IsClear(PlayerProfile(), place.second, place.second);
        if (isFree && Navigation::FindPath(PlayerProfile(), eye, place.second).IsComplete) return place.second;
    }
    return std::nullopt;
}

} // namespace Furrow::Playtest
