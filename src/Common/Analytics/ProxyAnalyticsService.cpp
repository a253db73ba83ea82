/*
 * Turns things that happen in the game into named events with fixed fields and hands them to
 * AnalyticsService. Each operation gets a fresh event from the factory, and the order of its Add
 * calls is the order of the fields. SendAdEvent and SendWithProgress add the fields that several
 * events share.
 */
#include "Common/Analytics/ProxyAnalyticsService.h"

#include "Common/Analytics/AnalyticsEvent.h"
#include "Common/Analytics/AnalyticsService.h"
#include "Common/Inventories/InventorySettings.h"
#include "Common/Inventories/Price.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

void ProxyAnalyticsService::Send(const AnalyticsEvent& event) { _analytics.SendEvent(event); }

void ProxyAnalyticsService::TimeFunnel(int secondsPlayed, float smoothedFrameTime) {
    constexpr double maxFps = 999;
    // A frame time of 0 would divide by zero, so it counts as the maximum. A frame of 0.0166 s
    // gives 60.2409..., sent as 60.24, and one of 0.0005 s gives 2000, cut to 999.
    const double exact = smoothedFrameTime == 0 ? maxFps : Math::Clamp(1.0 / smoothedFrameTime, 0.0, maxFps);
    const auto fps = static_cast<float>(Math::Round(exact * 100) / 100);
    // The stamp is the value passed in, not the time in the save: the 30 s threshold is reported
    // as 30 even if 30.01 s have been played.
    Send(_events.CreateEvent("Time funnel").AddTimeStamp(secondsPlayed).AddLifetime().AddField("fps", fps));
}

void ProxyAnalyticsService::TryShowRewardShow(const std::string& source, const std::string& itemId) {
    SendAdEvent("RV_tryshow", source, itemId);
}

void ProxyAnalyticsService::RewardShow(const std::string& source, const std::string& itemId) {
    SendAdEvent("RewardShow", source, itemId);
}

void ProxyAnalyticsService::StartInapp(const std::string& inGameId) {
    Send(_events.CreateEvent("Inapp start").AddTimeStamp().AddField("inapp id", inGameId));
}

void ProxyAnalyticsService::SuccessInapp(const std::string& inGameId) {
    Send(_events.CreateEvent("Inapp success").AddTimeStamp().AddField("inapp id", inGameId));
}

void ProxyAnalyticsService::StartTutorialSequence(const std::string& name) {
    Send(_events.CreateEvent("Tutor_Step taken").AddField("step id", name).AddTimeStamp().AddLifetime());
}

void ProxyAnalyticsService::EndTutorialSequence(const std::string& name) {
    Send(_events.CreateEvent("Tutor_Step completed").AddField("step id", name).AddTimeStamp().AddLifetime());
}

void ProxyAnalyticsService::LevelUp() {
    // AddLevel reads the saved count, so calling this before the level item is added would report
    // the old level.
    Send(_events.CreateEvent("Levelup").AddLevel().AddSoft().AddTimeStamp().AddLifetime());
}

void ProxyAnalyticsService::SeedPlanted(const std::string& plantTitle) {
    // The chain refers to a temporary event, which lives until the end of this statement and so
    // outlasts the call. The reference must not be kept beyond it.
    SendWithProgress(_events.CreateEvent("Seed Planted").AddField("plant id", plantTitle));
}

void ProxyAnalyticsService::BuildingBought(const std::string& buildingTitle, const Price* price) {
    AnalyticsEvent event = _events.CreateEvent("Building bought");
    SendWithProgress(event.AddField("building id", buildingTitle).AddField("price", GetSoftFromPrice(price)));
}

void ProxyAnalyticsService::BuildingMoved(const std::string& result, const std::string& buildingTitle) {
    AnalyticsEvent event = _events.CreateEvent("Building Moved");
    SendWithProgress(event.AddField("result", result).AddField("building id", buildingTitle));
}

// Returns the count of the first entry in the soft currency, so entries of 5 and 3 soft give 5. A
// null price, or one without soft, gives 0.
int ProxyAnalyticsService::GetSoftFromPrice(const Price* price) const {
    if (!price) return 0;
    for (const ItemData& item : price->ItemDatas()) {
        if (item.Config == _assets.Settings().InventorySettings->SoftConfig) return Math::ToInt(item.Count);
    }
    return 0;
}

void ProxyAnalyticsService::SendAdEvent(const char* id, const std::string& source, const std::string& itemId) {
    Send(_events.CreateEvent(id).AddTimeStamp().AddField("source", source).AddField("item id", itemId));
}

void ProxyAnalyticsService::SendWithProgress(AnalyticsEvent& event) {
    Send(event.AddLevel().AddTimeStamp().AddLifetime());
}

} // namespace Furrow
