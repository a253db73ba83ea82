/*
 * Moves a group of icons from one point to another, a step at each update. The base class owns the
 * route and turns elapsed time into a share of the current stage, and the two motions turn that
 * share into positions. The caller updates a logic until `IsEnd`, then calls `Destroy`, since
 * landing alone leaves the icons in the scene.
 */
#include "Common/FlightItems/Screen/UIFlightItemData.h"

#include "Common/FlightItems/Screen/UIFlightItem.h"
#include "Engine/Content/Fields.h"
#include "Engine/Render/Camera.h"

namespace Furrow {
namespace {

/// What the motions share: the icons, a stage's timer, and the landing.
class UIFlightItemsLogic : public IFlightItemsLogic {
public:
    explicit UIFlightItemsLogic(UIFlightRoute route) : _route(std::move(route)) {
        // Puts the icons at the start before the first update. The position is worked out once and
        // shared by them all.
        PlaceIcons([from = GetFromPosition()](std::size_t) { return from; });
    }

    bool IsEnd() const override { return _ended; }

    void Destroy() override {
        for (const Ref<UIFlightItem>& icon : _route.Icons) {
            if (icon) icon->SceneNode().Destroy();
        }
        // Makes a second call do nothing.
        _route.Icons.clear();
    }

protected:
    Vec3 GetFromPosition() { return Follow(_route.From); }
    Vec3 GetToPosition() { return Follow(_route.To); }
    std::size_t IconCount() const { return _route.Icons.size(); }

    template <class PlaceOf>
    void PlaceIcons(const PlaceOf& placeOf) {
        for (std::size_t index = 0; index < IconCount(); ++index) {
            // A dead icon is skipped but keeps its slot, so the other indices still match their
            // offsets.
            if (_route.Icons[index]) _route.Icons[index]->SceneNode().SetPosition(placeOf(index));
        }
    }

    /// The share of the stage that has passed. At 1 the timer starts over, for the next stage.
    float Advance(float seconds, float duration) {
        _timer += seconds;
        // With a duration of 1 and steps of 0.4, the results are 0.4, 0.8 and then 1; the 0.2 left
        // over is dropped. A duration of 0 gives 1 at once and never reaches the division.
        if (_timer < duration) return _timer / duration;
        _timer = 0;
        return 1;
    }

    void End() {
        // Set before the callback, so that code run by it already sees the flight as ended.
        _ended = true;
        if (OnEnd) OnEnd();
    }

private:
    /// Remembers where a dummy stands, so that icons do not leap to the origin when it is destroyed.
    Vec3 Follow(Point& point) {
        if (point.Dummy) point.Position = point.Dummy->Position();
        return ProxyPoints::GetScreenPosition(point, *_route.Camera);
    }

    UIFlightRoute _route;
    float _timer = 0;
    bool _ended = false;
};

class CircleFlightItemsLogic final : public UIFlightItemsLogic {
public:
    CircleFlightItemsLogic(const CircleFlightItemsData& data, UIFlightRoute route)
        : UIFlightItemsLogic(std::move(route)), _data(data), _offsets(IconCount()) {
        for (Vec3& offset : _offsets) {
            // Drawn once per icon and kept, since the scatter and the final flight must agree on
            // where the icon stands.
            offset = FlightItemsHelper::GetCircleScatterOffsetUI(data.MinScatter, data.MaxScatter);
        }
    }

    void DoUpdate(float seconds) override {
        if (IsEnd()) return;
        // Both ends are read in every stage, even where they are not used, so that `Follow` has a
        // recent position if a dummy is destroyed.
        const Vec3 from = GetFromPosition();
        const Vec3 to = GetToPosition();
        if (!_scattered) {
            const float share = Advance(seconds, _data.ScatterTime);
            PlaceIcons([&](std::size_t index) { return from + share * _offsets[index]; });
            _scattered = share >= 1;
        } else if (!_waited) {
            // Nothing is placed during the hold, so the icons stay still even if the start point
            // moves.
            _waited = Advance(seconds, _data.AfterScatterDelay) >= 1;
        } else {
            const float share = Advance(seconds, _data.EndPointFlightTime);
            // The offset fades out along the way. From 0 with an offset of 100 to a target at 500,
            // the icon is at 300 when the share is 0.5, and at 1 all the icons meet.
            PlaceIcons([&](std::size_t index) { return Math::Lerp(from + _offsets[index], to, share); });
            if (share >= 1) End();
        }
    }

private:
    const CircleFlightItemsData& _data;
    std::vector<Vec3> _offsets;
    bool _scattered = false;
    bool _waited = false;
};

class LinearFlightItemsLogic final : public UIFlightItemsLogic {
public:
    LinearFlightItemsLogic(float moveTime, UIFlightRoute route)
        : UIFlightItemsLogic(std::move(route)), _moveTime(moveTime) {}

    void DoUpdate(float seconds) override {
        if (IsEnd()) return;
        const float share = Advance(seconds, _moveTime);
        const Vec3 place = Math::Lerp(GetFromPosition(), GetToPosition(), share);
        PlaceIcons([&](std::size_t) { return place; });
        if (share >= 1) End();
    }

private:
    float _moveTime;
};

} // namespace

void UIFlightItemData::Fields(FieldVisitor& field) { field("MaxItemsCount", MaxItemsCount); }

std::unique_ptr<IFlightItemsLogic> CircleFlightItemsData::CreateLogic(UIFlightRoute route) const {
    return std::make_unique<CircleFlightItemsLogic>(*this, std::move(route));
}

void CircleFlightItemsData::Fields(FieldVisitor& field) {
    UIFlightItemData::Fields(field);
    field("MinScatter", MinScatter);
    field("MaxScatter", MaxScatter);
    field("ScatterTime", ScatterTime);
    field("AfterScatterDelay", AfterScatterDelay);
    field("EndPointFlightTime", EndPointFlightTime);
}

std::unique_ptr<IFlightItemsLogic> LinearFlightItemsData::CreateLogic(UIFlightRoute route) const {
    // The time is copied here, while the circle's logic keeps a reference to its data and reads
    // the times from it at each update.
    return std::make_unique<LinearFlightItemsLogic>(MoveTime, std::move(route));
}

void LinearFlightItemsData::Fields(FieldVisitor& field) {
    UIFlightItemData::Fields(field);
    field("MoveTime", MoveTime);
}

} // namespace Furrow
