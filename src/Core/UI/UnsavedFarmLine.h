#pragma once

#include <optional>
#include <string>

#include "Engine/Base/Signal.h"
#include "Engine/Di/Roles.h"
#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Services {
class IKeyValueStore;
}
namespace Ui {
class Label;
}
class SaveService;
class UIMainService;

/// The line over the game that says that the farm is not being saved, and why. It takes no finger.
class UnsavedFarmLine final : public Component {
public:
    /// Shows the reason, or hides the line when there is none.
    void Show(const std::optional<std::string>& whyNotKept);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _view;
    Ref<Ui::Label> _text;
    std::string _textFormat = "{0}";
};

class IUnsavedFarmLineHolder {
public:
    virtual ~IUnsavedFarmLineHolder() = default;
    virtual Furrow::UnsavedFarmLine* UnsavedFarmLine() const = 0;
};

/// Tells the line what the store says, at the start and after each save, which is when that can change; and the host,
/// every frame, whether a window lies over the HUD.
class UnsavedFarmLineService final : public Di::ITickable {
public:
    UnsavedFarmLineService(UIMainService& windows, const Services::IKeyValueStore& store, SaveService& saves);

    void Tick() override;

private:
    UIMainService& _windows;
    const Services::IKeyValueStore& _store;
    /// The line that was last told, which a new HUD would replace.
    Ref<UnsavedFarmLine> _told;
    bool _isStale = true;
    Subscription _saved;
};

} // namespace Furrow
