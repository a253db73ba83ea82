/*
 * Passes a filled share to an image and a text to a label. Callers give either a value with its
 * maximum, from which both are derived, or a ready share with its own text. The label may be
 * absent and is tested before use; the image is required by Fields and used unchecked.
 */
#include "Common/UI/Widgets/UI_ProgressBar.h"

#include "Engine/Base/Log.h"
#include "Engine/Content/Fields.h"
#include "Engine/Ui/Image.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

Ui::Image* UI_ProgressBar::FillImage() const { return _fillImage; }

void UI_ProgressBar::SetContent(float currentValue, float maxValue) {
    UpdateFillImage(currentValue, maxValue);
    UpdateProgressText(currentValue, maxValue);
}

void UI_ProgressBar::SetContent(float progress, std::string_view text) {
    _fillImage->SetFillAmount(progress);
    UpdateProgressText(text);
}

void UI_ProgressBar::UpdateFillImage(float currentValue, float maxValue) {
    _fillImage->SetFillAmount(GetProgress(currentValue, maxValue));
}

void UI_ProgressBar::UpdateProgressText(float currentValue, float maxValue) {
    if (!_progressText) return;
    // Callers set this every frame, so the text is put together on the stack.
    char text[24];
    // Two ints of up to 11 characters and the slash take at most 23. No terminator is written, so
    // the length goes along.
    const char* end = fmt::format_to(text, "{}/{}", Math::ToInt(currentValue), Math::ToInt(maxValue));
    _progressText->SetText({text, static_cast<std::size_t>(end - text)});
}

void UI_ProgressBar::UpdateProgressText(std::string_view text) {
    if (_progressText) _progressText->SetText(text);
}

void UI_ProgressBar::SetActive(bool active) { SceneNode().SetActive(active); }

void UI_ProgressBar::Fields(FieldVisitor& field) {
    field("ProgressText", _progressText);
    field("FillImage", _fillImage);
    field.Require(static_cast<bool>(_fillImage), "FillImage must be set");
}

} // namespace Furrow
