/*
 * Finds what has begun or ended by comparing each step's sorted pairs with those of the step
 * before. NoteChange gathers the proxies that UpdateTriggers tests again, and UpdateTouches takes
 * the solid contacts from the simulation. Both queue events, which reach the listeners in Notify.
 * The lists hold bare proxy pointers, so Forget must run before a proxy is destroyed.
 */
#include "Engine/Physics/ContactTracker.h"

#include <algorithm>

#include "Engine/Base/Log.h"
#include "Engine/Physics/Rigidbody.h"
#include "Engine/Scene/Node.h"

namespace Furrow::Physics {
namespace {

auto KeyOf(const Touch& pair) { return std::pair(pair.First->Serial, pair.Second->Serial); }
bool ComesBefore(const Touch& first, const Touch& second) { return KeyOf(first) < KeyOf(second); }

/// Leaves each pair once, with its older collider first.
void PutInOrder(std::vector<Touch>& pairs) {
    for (Touch& pair : pairs) {
        if (pair.First->Serial < pair.Second->Serial) continue;
        // The normal points away from the other collider, so swapping the sides turns it round:
        // serials (7, 3) become (3, 7).
        pair = {pair.Second, pair.First, {pair.Contact.Point, -pair.Contact.Normal}};
    }
    // Sorting brings doubles together, which unique needs, and PostMissing searches by the same
    // order.
    std::sort(pairs.begin(), pairs.end(), ComesBefore);
    const auto same = [](const Touch& first, const Touch& second) { return KeyOf(first) == KeyOf(second); };
    pairs.erase(std::unique(pairs.begin(), pairs.end(), same), pairs.end());
}

} // namespace

void ContactTracker::NoteChange(Proxy& proxy) {
    if (!std::exchange(proxy.AwaitsTriggerCheck, true)) _changed.push_back(&proxy);
}

void ContactTracker::Forget(Proxy& proxy) {
    if (std::exchange(proxy.AwaitsTriggerCheck, false)) std::erase(_changed, &proxy);
    const auto involves = [&](const Touch& pair) { return pair.First == &proxy || pair.Second == &proxy; };
    std::erase_if(_overlaps, involves);
    std::erase_if(_touches, involves);
}

void ContactTracker::UpdateTriggers(ProxyTree& tree) {
    if (_changed.empty()) return;
    _found.clear();
    // Pairs with no changed side still hold. This must run before the flags are cleared below.
    for (const Touch& pair : _overlaps) {
        if (!pair.First->AwaitsTriggerCheck && !pair.Second->AwaitsTriggerCheck) _found.push_back(pair);
    }
    for (Proxy* proxy : _changed) {
        proxy->AwaitsTriggerCheck = false;
        // When both sides of a pair have changed, it may be found twice, and PutInOrder drops the
        // double.
        if (proxy->MeetsLayers != 0) FindOverlaps(*proxy, tree);
    }
    _changed.clear();
    PutInOrder(_found);
    PostMissing(_overlaps, _found, Kind::TriggerExit);
    PostMissing(_found, _overlaps, Kind::TriggerEnter);
    _overlaps.swap(_found);
}

void ContactTracker::FindOverlaps(Proxy& proxy, ProxyTree& tree) {
    tree.Within(proxy.Enclosure, [&](Proxy& other) {
        // Two colliders without a body compare equal here, as do two of the same body, so neither
        // pair reports.
        const bool reports = (proxy.IsTrigger || other.IsTrigger) && proxy.Body != other.Body;
        if (reports && proxy.Meets(other) && Overlap(proxy.Shape, other.Shape)) _found.push_back({&proxy, &other, {}});
    });
}

void ContactTracker::UpdateTouches(const Simulation& simulation) {
    simulation.ListTouches(_found);
    PutInOrder(_found);
    // No event marks a touch that ends, but it leaves the list, so touching again counts as a new
    // enter.
    PostMissing(_found, _touches, Kind::CollisionEnter);
    _touches.swap(_found);
}

void ContactTracker::PostMissing(const std::vector<Touch>& pairs, const std::vector<Touch>& from, Kind kind) {
    for (const Touch& pair : pairs) {
        // The search needs a list sorted by ComesBefore, as PutInOrder leaves it.
        if (std::binary_search(from.begin(), from.end(), pair, ComesBefore)) continue;
        _events.push_back({kind, pair.First->Owner, pair.Second->Owner, pair.Contact});
    }
}

void ContactTracker::Notify() {
    for (const Event& event : _events) {
        const ContactPoint reversed{event.Contact.Point, -event.Contact.Normal};
        if (event.First && event.Second) Tell(*event.First, *event.Second, event.Of, event.Contact);
        // Asked again because the first side's listeners may have destroyed either collider.
        if (event.First && event.Second) Tell(*event.Second, *event.First, event.Of, reversed);
    }
    _events.clear();
}

void ContactTracker::Tell(Collider& collider, Collider& other, Kind kind, ContactPoint contact) {
    const auto tellNode = [&](const Node& node) {
        for (IContactListener* listener : node.GetComponents<IContactListener>()) {
            Log::Guard([&] {
                if (kind == Kind::TriggerEnter) listener->OnTriggerEnter(other);
                if (kind == Kind::TriggerExit) listener->OnTriggerExit(other);
                if (kind == Kind::CollisionEnter) listener->OnCollisionEnter({other, contact});
            });
        }
    };
    tellNode(collider.SceneNode());
    const Rigidbody* body = collider.AttachedBody();
    // A body on the collider's own node has been told already.
    if (body && &body->SceneNode() != &collider.SceneNode()) tellNode(body->SceneNode());
}

} // namespace Furrow::Physics
