/*
 * Answers ray, sphere and box queries on the current world. Each query calls Synced first, so that
 * pending moves are taken in, and then has the proxy tree offer candidates by their bounds. The
 * callbacks do the exact work of checking mask, trigger flag and shape.
 */
#include "Engine/Physics/Physics.h"

#include <algorithm>

#include "Engine/Physics/World.h"

namespace Furrow::Physics {
namespace {

bool IsAskedFor(const Proxy& proxy, LayerMask mask, Triggers triggers) {
    return (mask & MaskOf(proxy.Layer)) != 0 && (!proxy.IsTrigger || triggers == Triggers::Include);
}

} // namespace

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, LayerMask mask, Triggers triggers) {
    direction = Math::Normalized(direction);
    // A zero direction finds nothing, whether normalizing leaves it zero or turns it into NaN.
    if (!Math::IsFinite(origin) || !Math::IsFinite(direction) || direction == Vec3(0)) return std::nullopt;
    const Proxy* nearest = nullptr;
    Shape::Hit best{maxDistance, Vec3(0)};
    // The tree reads best.Distance by reference at each branch. Once a hit at 12 is found in a ray
    // of 50, branches entered beyond 12 are skipped.
    World::Current().Synced().Along(origin, direction, best.Distance, [&](const Proxy& proxy) {
        if (!IsAskedFor(proxy, mask, triggers)) return;
        const auto hit = proxy.Shape.Raycast(origin, direction);
        // Written as a negation so that a NaN distance is turned away too. A hit at exactly
        // maxDistance counts.
        if (!hit || !(hit->Distance <= best.Distance)) return;
        // Equal distances go to the lower serial, so the result does not hang on the order of the
        // tree.
        if (nearest && hit->Distance == best.Distance && nearest->Serial < proxy.Serial) return;
        nearest = &proxy;
        best = *hit;
    });
    if (!nearest) return std::nullopt;
    return RaycastHit{nearest->Owner, origin + direction * best.Distance, best.Normal, best.Distance};
}

void OverlapSphere(Vec3 center, float radius, LayerMask mask, std::vector<Collider*>& found, Triggers triggers) {
    found.clear();
    World& world = World::Current();
    world.Synced().Within({center - radius, center + radius}, [&](const Proxy& proxy) {
        if (!IsAskedFor(proxy, mask, triggers)) return;
        // ClosestPoint returns the center itself when it lies inside the shape, which gives
        // distance 0 and a match.
        if (glm::distance(proxy.Shape.ClosestPoint(center), center) <= radius) found.push_back(&proxy.Owner);
    });
    std::sort(found.begin(), found.end(), [&](Collider* first, Collider* second) {
        return world.ProxyOf(*first).Serial < world.ProxyOf(*second).Serial;
    });
}

void FindObstacles(const Bounds& bounds, LayerMask mask, std::vector<Collider*>& found) {
    found.clear();
    World::Current().Synced().Within(bounds, [&](const Proxy& proxy) {
        if (!proxy.IsObstacle() || (mask & MaskOf(proxy.Layer)) == 0) return;
        // The tree holds widened bounds, so the proxy's own are tested again.
        if (Intersect(ToBullet(proxy.Enclosure), ToBullet(bounds))) found.push_back(&proxy.Owner);
    });
}

void IgnoreCollision(Collider& first, Collider& second, bool ignore) {
    // Meets reads only its own side's list, so the pair is entered on both.
    World::Current().Ignore(first, second, ignore);
    World::Current().Ignore(second, first, ignore);
}

void SyncTransforms() { World::Current().Synced(); }

Signal<const Bounds&, int>& OnObstacleChanged() { return World::Current().OnObstacleChanged; }

} // namespace Furrow::Physics
