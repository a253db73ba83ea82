#pragma once

#include "Engine/Base/Signal.h"
#include "Engine/Scene/Ref.h"

namespace Furrow {

namespace Ui {
class Button;
}
class UIComponent;

/// What a trigger could say about itself. None has anything to say, so listeners get null.
struct TriggerInfo {};

/// Something that happens in the UI, for a view action to answer.
class Trigger : public ContentObject {
public:
    Signal<const TriggerInfo*> OnTrigger;

    virtual void Subscribe() = 0;
    virtual void Unsubscribe() { _subscription.Reset(); }

protected:
    void Follow(Signal<>& source) {
        _subscription = source.Connect([this] { OnTrigger.Raise(nullptr); });
    }

private:
    Subscription _subscription;
};

/// A button is clicked.
class ButtonTrigger final : public Trigger {
public:
    void Subscribe() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Button> _button;
};

/// A window's show begins.
class UIComponentShowTrigger final : public Trigger {
public:
    void Subscribe() override;
    void Fields(FieldVisitor& field) override;

private:
    Ref<UIComponent> _uiComponent;
};

} // namespace Furrow
