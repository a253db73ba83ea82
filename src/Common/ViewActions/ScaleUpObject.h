#pragma once

#include <functional>
#include <optional>

#include "Common/ViewActions/ScaleUpSettings.h"
#include "Engine/Scene/Component.h"
#include "Infrastructure/Injection/ISceneObjectInjectable.h"

namespace Furrow {

/// Scales its node between the scale that it rests at and a configured one. Each operation ends the one before.
class ScaleUpObject final : public Component, public ISceneObjectInjectable {
public:
    /// Whether the last operation left it scaled up.
    bool IsScaleUp = false;

    void Inject(ProjectServicesProvider& services) override;

    void ScaleUp();
    void ScaleDown(std::function<void()> onComplete = {});
    /// One pulse, from the rest scale.
    void ScaleUpAndDown();
    void ForceScaleUp();
    void ForceScaleDown();
    void ClearScaleUpAndDown();
    /// Takes the present scale as the rest scale, the first time.
    void TryInit() { StartScale(); }
    Vec3 StartScale();
    const ScaleUpData& Data() const { return _choice.Resolve(_assetProvider); }

    void Fields(FieldVisitor& field) override;

private:
    void Start() override;
    void Interrupt();

    ScaleUpChoice _choice;
    std::optional<Vec3> _startScale;
    Animation::Tween _tween;
    const AssetProvider* _assetProvider = nullptr;
};

/// Glides its node to a place in the world.
class MoveObject final : public Component {
public:
    float Time = 0;
    bool IsIgnoreTimeScale = false;

    void Init() { _isInit = true; }
    bool IsInit() const { return _isInit; }
    void Move(Vec3 toPosition);

    void Fields(FieldVisitor& field) override;

private:
    bool _isInit = false;
    Animation::Tween _tween;
};

} // namespace Furrow
