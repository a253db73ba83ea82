/*
 * Declares a bar that is set either from a value and its maximum or from a finished share and
 * text.
 */
#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
} // namespace Ui

/// A filled image with an optional text, such as "7/10".
class UI_ProgressBar final : public Component {
public:
    Ui::Image* FillImage() const;

    void SetContent(float currentValue, float maxValue);
    // Here progress is the filled share itself, such as 0.7, not a value to divide.
    void SetContent(float progress, std::string_view text);
    void UpdateFillImage(float currentValue, float maxValue);
    void UpdateProgressText(float currentValue, float maxValue);
    void UpdateProgressText(std::string_view text);
    void SetActive(bool active);
    static float GetProgress(float currentValue, float maxValue) { return currentValue / maxValue; }

    void Fields(FieldVisitor& field) override;

private:
    // May be missing; updates to the text are then skipped.
    Ref<Ui::Label> _progressText;
    Ref<Ui::Image> _fillImage;
};

} // namespace Furrow
