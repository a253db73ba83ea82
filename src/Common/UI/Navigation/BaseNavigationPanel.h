#pragma once

#include <string>

#include "Engine/Base/Signal.h"
#include "Engine/Content/Fields.h"

namespace Furrow {

/// For a panel type that is named by a text and not by an enumerator.
class INavigationPanelType {
public:
    virtual ~INavigationPanelType() = default;
    virtual const std::string& Value() const = 0;
};

/// The page of one tab. T names the tabs.
template <class T>
class BaseNavigationPanel : public Component {
public:
    Signal<> OnShown;

    const T& PanelType() const { return _panelType; }

    void Show() {
        SceneNode().SetActive(true);
        ReactOnShown();
        OnShown.Raise();
    }

    void Hide() { SceneNode().SetActive(false); }

    void Fields(FieldVisitor& field) override { field("PanelType", _panelType); }

protected:
    virtual void ReactOnShown() {}

private:
    T _panelType{};
};

} // namespace Furrow
