/*
 * Creates the providers from the settings and passes each event to them in turn.
 */
#include "Common/Analytics/AnalyticsService.h"

#include "Common/Analytics/AnalyticsEvent.h"
#include "Common/Analytics/AnalyticsSettings.h"
#include "Engine/Services/Platform.h"
#include "Infrastructure/AssetManagement/AssetProvider.h"

namespace Furrow {

// Appends without clearing, so it must run only once: after a second run each event would go to
// two providers of each kind. Outside the editor, the constructors also start the SDKs.
void AnalyticsService::InitProviders() {
    const AnalyticsSettings& settings = *_assets.Settings().AnalyticsSettings;
    const bool isEditor = _platform.IsEditor;
    _providers.push_back(std::make_unique<AppMetricaAnalyticsProvider>(_appMetrica, settings.AppMetricaKey, isEditor));
    _providers.push_back(std::make_unique<AmplitudeAnalyticsProvider>(_amplitude, settings.AmplitudeKey, isEditor));
    _providers.push_back(std::make_unique<FacebookAnalyticsProvider>(_facebook, /*sendEvents=*/false, isEditor));
}

void AnalyticsService::SendEvent(const AnalyticsEvent& event) {
    for (const auto& provider : _providers) provider->Send(event.Id, event.Data, 0);
}

} // namespace Furrow
