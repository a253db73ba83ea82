/*
 * Turns posted requests into icons that fly to a counter or to a given point. The
 * ProxyRewardAnimations functions only add request entities, and the systems take them off the
 * world when they run. For a counter, FlyInto starts the flight and holds the number back, and the
 * release function it hands to the flight service gives the same amount free again.
 */
#include "Core/RewardAnimations/RewardAnimationFeature.h"

#include "Common/Ecs/EcsFactory.h"
#include "Common/Ecs/ProxyEcsRequests.h"
#include "Common/Ecs/ProxyFeature.h"
#include "Common/FlightItems/Screen/UIFlightItemsService.h"
#include "Core/RewardAnimations/InventoryCounter.h"
#include "Core/RewardAnimations/InventoryCountersHud.h"

namespace Furrow {
namespace {

/// Takes each request off the world before it is served, so that one that fails is not tried for ever.
template <class Request, class Serve>
void ServeEach(const Ecs::Filter<Inc<Request>>& requests, const Serve& serve) {
    for (auto [entity, posted] : requests) {
        // A copy, because serve still needs the data after the request is deleted.
        const Request request = posted;
        ProxyEcsRequests::DeleteRequest(entity, requests.World());
        serve(request);
    }
}

class GiveItemsRewardAnimationSystem final : public Ecs::IRunSystem {
public:
    GiveItemsRewardAnimationSystem(Ecs::World& world, UIMainService& windows, UIFlightItemsService& flights)
        : _requests(world), _windows(windows), _flights(flights) {}

    void Run() override {
        ServeEach(_requests, [this](const ShowGiveItemAnimationRequest& request) {
            if (IInventoryCounter* counter = FindCounter(request)) FlyInto(*counter, request);
        });
    }

private:
    // Gives null when there is nowhere to fly, and the request is then dropped, since ServeEach
    // has already deleted it. An open HUD that had its Init is required even when the request
    // names a counter of its own.
    IInventoryCounter* FindCounter(const ShowGiveItemAnimationRequest& request) const {
        InventoryCountersHud* hud = IInventoryCountersHudHolder::FindHud(_windows);
        if (!hud || !hud->WasInit() || !request.ItemData.Config) return nullptr;
        // A node without a counter component gives null here; the HUD's own counter is not tried
        // in its place.
        if (request.Counter) return request.Counter->GetComponent<IInventoryCounter>();
        return hud->GetOrCreateCounter(*request.ItemData.Config);
    }

    // Holds the counter back by what is flying: for 20 items it shows its source's value less 20
    // until the release runs.
    void FlyInto(IInventoryCounter& counter, const ShowGiveItemAnimationRequest& request) {
        // Converted once, so that the start and the stop use the very same float.
        const float count = ToCounterValue(request.ItemData.Count);
        // Captures the node and not the counter, since the release runs later and the counter may
        // be gone by then. The Ref is tested and the component looked up again at that time.
        const auto release = [node = Ref(counter.Transform()), count] {
            if (auto* held = node ? node->GetComponent<IInventoryCounter>() : nullptr) held->StopRewardAnimation(count);
        };
        const Point to{{}, counter.FlightItemDummy(), counter.PointSpaceType()};
        // With no icons to land, nothing would ever release the counter.
        if (_flights.ShowGiveItemsAnimation(request.ItemData, request.FromPoint, to, release)) {
            counter.StartRewardAnimation(count);
        }
    }

    Ecs::Filter<Inc<ShowGiveItemAnimationRequest>> _requests;
    UIMainService& _windows;
    UIFlightItemsService& _flights;
};

// Passes no release function, as no counter's number is held back for these flights.
class GiveItemsRewardAnimationWithoutInventoryCounterSystem final : public Ecs::IRunSystem {
public:
    GiveItemsRewardAnimationWithoutInventoryCounterSystem(Ecs::World& world, UIFlightItemsService& flights)
        : _requests(world), _flights(flights) {}

    void Run() override {
        ServeEach(_requests, [this](const auto& request) {
            _flights.ShowGiveItemsAnimation(request.ItemData, request.FromPoint, request.ToPoint);
        });
    }

private:
    Ecs::Filter<Inc<ShowGiveItemAnimationWithoutInventoryCounterRequest>> _requests;
    UIFlightItemsService& _flights;
};

} // namespace

void ProxyRewardAnimations::ShowGiveItems(const ItemData& item, const Point& from, Ecs::World& world) {
    // The null node makes FindCounter ask the HUD, which may create a counter for the item.
    EcsFactory::AddNew(world, ShowGiveItemAnimationRequest{item, from, nullptr});
}

void ProxyRewardAnimations::ShowGiveItems(const ItemData& item, const Point& from, const IInventoryCounter& counter,
                                          Ecs::World& world) {
    // Stores the counter's node, from which FindCounter gets the interface back when the request
    // is served.
    EcsFactory::AddNew(world, ShowGiveItemAnimationRequest{item, from, counter.Transform()});
}

void ProxyRewardAnimations::ShowGiveItemsWithoutInventoryCounter(const ItemData& item, const Point& from,
                                                                 const Point& to, Ecs::World& world) {
    EcsFactory::AddNew(world, ShowGiveItemAnimationWithoutInventoryCounterRequest{item, from, to});
}

RewardAnimationFeature::RewardAnimationFeature(ISystemFactory& factory) {
    ProxyFeature systems(*this, factory);
    // Added ahead of the system that flies icons into counters, since FindCounter gives null, and
    // the request is lost, while the HUD has not had its Init.
    systems.Add<InventoryCountersHudSystem>();
    systems.Add<GiveItemsRewardAnimationSystem>();
    systems.Add<GiveItemsRewardAnimationWithoutInventoryCounterSystem>();
}

} // namespace Furrow
