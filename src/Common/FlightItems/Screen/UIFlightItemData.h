#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Common/FlightItems/Screen/Point.h"

namespace Furrow {

class UIFlightItem;

/// The flight of a handful of icons.
class IFlightItemsLogic {
public:
    virtual ~IFlightItemsLogic() = default;
    virtual bool IsEnd() const = 0;
    virtual void DoUpdate(float seconds) = 0;
    /// Destroys the icons.
    virtual void Destroy() = 0;

    /// Runs once, when they land.
    std::function<void()> OnEnd;
};

/// Who flies, and from where to where.
struct UIFlightRoute {
    Ref<Render::Camera> Camera;
    std::vector<Ref<UIFlightItem>> Icons;
    Point From;
    Point To;
};

/// A way for icons to fly, as content describes it. It must outlive the logics that it makes.
class UIFlightItemData : public ContentObject {
public:
    int MaxItemsCount = 10;

    int GetMaxItemsCount() const { return MaxItemsCount; }
    virtual std::unique_ptr<IFlightItemsLogic> CreateLogic(UIFlightRoute route) const = 0;

    void Fields(FieldVisitor& field) override;
};

/// The icons burst out in a ring, hold, and then gather at the target.
class CircleFlightItemsData final : public UIFlightItemData {
public:
    // In pixels.
    float MinScatter = 100;
    float MaxScatter = 200;
    float ScatterTime = 1;
    float AfterScatterDelay = 1;
    float EndPointFlightTime = 1;

    std::unique_ptr<IFlightItemsLogic> CreateLogic(UIFlightRoute route) const override;
    void Fields(FieldVisitor& field) override;
};

/// The icons travel together in a straight line.
class LinearFlightItemsData final : public UIFlightItemData {
public:
    float MoveTime = 0.5f;

    std::unique_ptr<IFlightItemsLogic> CreateLogic(UIFlightRoute route) const override;
    void Fields(FieldVisitor& field) override;
};

} // namespace Furrow
