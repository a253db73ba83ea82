/*
 * Shows a number that follows a value source, less what is still flying in as icons. Update asks
 * the source, takes off _animationCount and starts a transition when the result leaves the target;
 * Glide then moves the number on show. Starts and stops of reward animations must pair up, as only
 * the last stop clears the held sum.
 */
#include "Core/RewardAnimations/InventoryCounter.h"

#include <algorithm>
#include <cmath>

#include "Common/Inventories/ItemConfig.h"
#include "Common/Inventories/ItemInterfaces.h"
#include "Common/Utils/NumberFormatUtils.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Time.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

float ToCounterValue(double count) {
    constexpr double Limit = 1e36;
    // NaN needs its own case because clamp would pass it through. The limit lies below the largest
    // float, about 3.4e38, so the cast stays finite.
    return std::isnan(count) ? 0 : static_cast<float>(std::clamp(count, -Limit, Limit));
}

void InventoryCounter::SetGetRealValueFunc(std::function<float()> getRealValue) {
    _getRealValueFunc = std::move(getRealValue);
    // Makes the next Update jump to the new source's value instead of gliding there from the old
    // one.
    _needForceUpdate = true;
    RefreshText();
}

void InventoryCounter::SetItemConfig(const Furrow::ItemConfig* config) {
    _overrideItemConfig = config;
    _needForceUpdate = true;
    RefreshIcon();
}

void InventoryCounter::StartRewardAnimation(float count) {
    ++_flightsUnderWay;
    _animationCount += count;
}

void InventoryCounter::StopRewardAnimation(float count) {
    // Rounding must not leave a crumb behind that holds the number back for good.
    _animationCount = --_flightsUnderWay == 0 ? 0 : _animationCount - count;
}

void InventoryCounter::Update() {
    // With 100 in the source and 20 in flight this is 80; after the matching stop it is 100 and
    // the number glides up.
    const float value = (_getRealValueFunc ? _getRealValueFunc() : 0) - _animationCount;
    if (std::exchange(_needForceUpdate, false)) {
        _targetItemCount = _currentItemCount = value;
        _isTransitioning = false;
        RefreshText();
    }
    // The tolerance grows with the values, since neighbouring floats near 1e9 are already 64
    // apart. With both at 0 the test is 0 > 0, so nothing starts.
    if (std::abs(value - _targetItemCount) > 0.000001f * std::max(std::abs(value), std::abs(_targetItemCount))) {
        // Starts from the number on show, so a change in mid-glide causes no jump.
        _fromItemCount = _currentItemCount;
        _targetItemCount = value;
        _elapsedTime = 0;
        _isTransitioning = true;
    }
    if (_isTransitioning) Glide();
}

void InventoryCounter::Glide() {
    _elapsedTime += Time::DeltaTime();
    const float duration = _fromItemCount < _targetItemCount ? _transitionTimeIncrease : _transitionTimeDecrease;
    // A duration of 0 ends the glide at once, so the division below is not reached with it.
    _isTransitioning = _elapsedTime < duration;
    _currentItemCount =
        _isTransitioning ? Math::Lerp(_fromItemCount, _targetItemCount, _elapsedTime / duration) : _targetItemCount;
    RefreshText();
}

void InventoryCounter::RefreshText() {
    if (_itemCountText) _itemCountText->SetText(NumberFormatUtils::GetStringFromDouble(_currentItemCount));
}

void InventoryCounter::RefreshIcon() {
    const auto* item = dynamic_cast<const IInventoryItemConfig*>(ItemConfig());
    if (_itemIcon && item) _itemIcon->SetSprite(item->Sprite());
}

void InventoryCounter::Fields(FieldVisitor& field) {
    field("ItemConfig", _itemConfig);
    field("TransitionTimeIncrease", _transitionTimeIncrease);
    field("TransitionTimeDecrease", _transitionTimeDecrease);
    field("ItemIcon", _itemIcon);
    field("ItemCountText", _itemCountText);
    field("FlightItemsDummy", _flightItemsDummy);
    field("PointSpaceType", _pointSpaceType);
}

} // namespace Furrow
