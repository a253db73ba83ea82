#pragma once

#include <functional>

#include "Common/FlightItems/Screen/Point.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
} // namespace Ui
class ItemConfig;

/// A HUD counter of one item, which flying icons can land on.
class IInventoryCounter {
public:
    virtual ~IInventoryCounter() = default;
    virtual Node& Transform() const = 0;
    /// Whether icons are on their way or the number is moving.
    virtual bool RewardAnimating() const = 0;
    virtual const Furrow::ItemConfig* ItemConfig() const = 0;
    virtual Node& FlightItemDummy() const = 0;
    virtual Furrow::PointSpaceType PointSpaceType() const = 0;
    virtual void SetGetRealValueFunc(std::function<float()> getRealValue) = 0;
    virtual void SetItemConfig(const Furrow::ItemConfig* config) = 0;
    /// The number stays back by so much until the matching stop.
    virtual void StartRewardAnimation(float count) = 0;
    virtual void StopRewardAnimation(float count) = 0;
};

/// An icon, and a number that glides to each new value.
class InventoryCounter final : public Component, public IInventoryCounter {
public:
    Node& Transform() const override { return SceneNode(); }
    bool RewardAnimating() const override { return _animationCount > 0 || _isTransitioning; }
    const Furrow::ItemConfig* ItemConfig() const override {
        return _overrideItemConfig ? _overrideItemConfig : _itemConfig;
    }
    Node& FlightItemDummy() const override { return _flightItemsDummy ? *_flightItemsDummy : SceneNode(); }
    Furrow::PointSpaceType PointSpaceType() const override { return _pointSpaceType; }
    void SetGetRealValueFunc(std::function<float()> getRealValue) override;
    void SetItemConfig(const Furrow::ItemConfig* config) override;
    void StartRewardAnimation(float count) override;
    void StopRewardAnimation(float count) override;

    void Fields(FieldVisitor& field) override;

private:
    void Start() override { RefreshIcon(); }
    void Update() override;
    void Glide();
    void RefreshText();
    void RefreshIcon();

    const Furrow::ItemConfig* _itemConfig = nullptr;
    float _transitionTimeIncrease = 1;
    float _transitionTimeDecrease = 1;
    Ref<Ui::Image> _itemIcon;
    Ref<Ui::Label> _itemCountText;
    Ref<Node> _flightItemsDummy;
    Furrow::PointSpaceType _pointSpaceType = Furrow::PointSpaceType::Screen;
    bool _isTransitioning = false;
    float _elapsedTime = 0;
    float _currentItemCount = 0;
    float _fromItemCount = 0;
    float _targetItemCount = 0;
    float _animationCount = 0;
    int _flightsUnderWay = 0;
    bool _needForceUpdate = false;
    std::function<float()> _getRealValueFunc;
    const Furrow::ItemConfig* _overrideItemConfig = nullptr;
};

/// A fixed source for a counter's value.
struct ValueViewHolder {
    float Value = 0;

    float GetValue() const { return Value; }
};

/// A count as a counter holds it: finite, with room to take one from another.
float ToCounterValue(double count);

} // namespace Furrow
