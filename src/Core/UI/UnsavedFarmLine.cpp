/*
 * Keeps an on-screen line in step with the store's reason for not keeping the farm. A save attempt
 * marks the line stale; the next tick finds the line through the open window that holds it and
 * passes on the reason. The same tick works out whether a window covers the HUD.
 */
#include "Core/UI/UnsavedFarmLine.h"

#include <algorithm>

#include "Common/Save/SaveService.h"
#include "Common/UI/UIMainService.h"
#include "Common/Utils/Helper.h"
#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"
#include "Engine/Scene/Screen.h"
#include "Engine/Services/KeyValueStore.h"
#include "Engine/Ui/Label.h"

namespace Furrow {

void UnsavedFarmLine::Show(const std::optional<std::string>& whyNotKept) {
    if (whyNotKept && _text) _text->SetText(Text::Format(_textFormat, *whyNotKept));
    Helper::SafeSetActive(_view.Get(), whyNotKept.has_value());
}

void UnsavedFarmLine::Fields(FieldVisitor& field) {
    field("View", _view);
    field("Text", _text);
    field("TextFormat", _textFormat);
}

UnsavedFarmLineService::UnsavedFarmLineService(UIMainService& windows, const Services::IKeyValueStore& store,
                                               SaveService& saves)
    : _windows(windows), _store(store), _saved(saves.OnSaveTried.Connect([this] { _isStale = true; })) {}

void UnsavedFarmLineService::Tick() {
    const auto& open = _windows.OpenUI();
    Screen::Current().IsHudCovered = std::any_of(open.begin(), open.end(), [](const Ref<UIComponent>& window) {
        return window && !window->As<IUnsavedFarmLineHolder>();
    });
    const auto* holder = _windows.TryGetOpen<IUnsavedFarmLineHolder>();
    UnsavedFarmLine* line = holder ? holder->UnsavedFarmLine() : nullptr;
    // With no line to tell, the stale mark stays set, so a save tried meanwhile still reaches the
    // next line that turns up.
    if (!line || (!_isStale && _told.Get() == line)) return;
    line->Show(_store.WhyNotKept());
    _told = line;
    _isStale = false;
}

} // namespace Furrow
