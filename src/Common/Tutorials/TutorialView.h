#pragma once

#include <vector>

#include "Engine/Scene/Component.h"
#include "Infrastructure/Injection/ISceneObjectInjectable.h"

namespace Furrow {

namespace Ui {
class Canvas;
}

/// Makes a control stand out while a tutorial points at it: lifted over the blackout, with its highlights on.
class TutorialView final : public Component, public ISceneObjectInjectable {
public:
    void Inject(ProjectServicesProvider& services) override;
    void Init(int sortingOrder) { _sortingOrder = sortingOrder; }
    void SetActiveTutorial(bool active);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Canvas> _canvas;
    std::vector<Ref<Node>> _highlights;
    int _sortingOrder = 0;
};

} // namespace Furrow
