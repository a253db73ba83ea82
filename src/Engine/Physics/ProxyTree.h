/*
 * Keeps proxies in Bullet's bounding volume tree and finds them by box or by ray. Both searches
 * run through Walk and differ only in their branch test. Leaves can be wider than the proxy's
 * Enclosure, so a visit gets candidates and must do its own exact test.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Physics/Bullet.h"
#include "Engine/Physics/Proxy.h"

namespace Furrow::Physics {

/// Finds colliders by their bounds. A visit must not start another, or change the tree.
class ProxyTree {
public:
    /// Enters the proxy, or moves it to its new bounds.
    void Place(Proxy& proxy);
    // The proxy must be in the tree, with its Leaf set.
    void Remove(Proxy& proxy);
    // Rebuilds after growth by half: first at 24 leaves, then at 36 if none were added in between.
    void BalanceIfGrown();

    template <class Visit>
    void Within(const Bounds& bounds, Visit visit) {
        const btDbvtVolume volume = ToBullet(bounds);
        Walk([&](const btDbvtVolume& branch) { return Intersect(branch, volume); }, visit);
    }

    /// A visit may shorten `length`.
    template <class Visit>
    void Along(Vec3 origin, Vec3 direction, const float& length, Visit visit) {
        Vec3 inverse;
        // Dividing by zero would give infinity, and NaN once multiplied by a zero offset. The
        // large finite number avoids that.
        for (int axis = 0; axis < 3; ++axis) inverse[axis] = direction[axis] == 0 ? 1e20f : 1 / direction[axis];
        Walk([&](const btDbvtVolume& branch) { return Crosses(branch, origin, inverse, length); }, visit);
    }

private:
    static bool Crosses(const btDbvtVolume& volume, Vec3 origin, Vec3 inverseDirection, float length) {
        // For a ray from 0 along +X and a box from 2 to 4, entry is 2 and exit is 4, so it crosses
        // when length is at least 2.
        const Vec3 low = (FromBullet(volume.Mins()) - origin) * inverseDirection;
        const Vec3 high = (FromBullet(volume.Maxs()) - origin) * inverseDirection;
        const Vec3 entry = glm::min(low, high);
        const Vec3 exit = glm::max(low, high);
        return std::max({entry.x, entry.y, entry.z, 0.0f}) <= std::min({exit.x, exit.y, exit.z, length});
    }

    template <class Test, class Visit>
    void Walk(Test test, Visit& visit) {
        // The stack is a member to keep its memory between walks, which is why walks cannot nest.
        _pending.clear();
        if (_tree.m_root) _pending.push_back(_tree.m_root);
        while (!_pending.empty()) {
            const btDbvtNode* branch = _pending.back();
            _pending.pop_back();
            if (!test(branch->volume)) continue;
            if (branch->isleaf()) {
                visit(*static_cast<Proxy*>(branch->data));
            } else {
                _pending.push_back(branch->childs[0]);
                _pending.push_back(branch->childs[1]);
            }
        }
    }

    btDbvt _tree;
    std::vector<const btDbvtNode*> _pending;
    int _balancedAt = 16;
};

} // namespace Furrow::Physics
