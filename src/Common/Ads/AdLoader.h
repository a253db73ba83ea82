#pragma once

#include <string>
#include <string_view>

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Routine.h"
#include "Engine/Services/AdsSdk.h"

namespace Furrow {

class AdsService;
class ICoroutineRunner;

/// Keeps one kind of ad loaded, and waits twice as long after each failure. It leaves requests alone: a load that
/// fails says nothing about an ad that is on screen.
class AdLoader {
public:
    struct DebugLines {
        std::string_view Name;
        std::string_view Loading;
    };

    AdLoader(AdsService& ads, ICoroutineRunner& runner, Services::IAdFormat& format, std::string unitId,
             DebugLines lines);

    /// Once the SDK is initialised.
    void Start();
    void Stop();
    void Load();
    /// Always, in the editor.
    bool IsReady() const;
    void Show() { _format.Show(_unitId); }

private:
    static constexpr int MaxDoublings = 6;

    void OnLoaded();
    void OnLoadFailed(Services::AdError error);
    Routine LoadAfter(double realSeconds);

    AdsService& _ads;
    ICoroutineRunner& _runner;
    Services::IAdFormat& _format;
    std::string _unitId;
    DebugLines _lines;
    int _retryAttempt = 0;
    RoutineHandle _retry;
    Subscriptions _subscriptions;
};

} // namespace Furrow
