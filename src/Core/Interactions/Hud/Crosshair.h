#pragma once

#include "Engine/Scene/Node.h"

namespace Furrow::Ui {
class CanvasGroup;
class Image;
class Label;
} // namespace Furrow::Ui

namespace Furrow {

class ScaleUpObject;
class UI_ProgressBar;

/// A hint waits, fades in, stays, and fades out.
enum class HintViewStatus { None, Wait, Start, Process, End };

/// The middle of the screen: the crosshair, the hint under it and the progress of a hold. `CrosshairSystem` drives it.
class Crosshair final : public Component {
public:
    // In seconds.
    float HintAppearanceDelay = 0.5f;
    float HintAppearanceTime = 0.1f;
    float HintDisappearanceTime = 0.1f;

    Ref<UI_ProgressBar> InteractProgressBar;
    Ref<Node> DefaultCrosshairView;
    Ref<Node> HintCrosshairView;
    Ref<Ui::Image> HintIcon;
    Ref<Ui::Label> HintText;
    Ref<Ui::CanvasGroup> HintCanvasGroup;
    Ref<ScaleUpObject> HintScaleUpObject;

    HintViewStatus HintStatus = HintViewStatus::None;
    float CurrentStatusTime = 0;

    void Fields(FieldVisitor& field) override;
};

class ICrosshairHolder {
public:
    virtual ~ICrosshairHolder() = default;
    virtual Furrow::Crosshair* Crosshair() const = 0;
};

} // namespace Furrow
