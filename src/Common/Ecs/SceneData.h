#pragma once

#include "Engine/Scene/Node.h"

namespace Furrow::Render {
class Camera;
}

namespace Furrow {

class UIMain;

/// The objects of a scene that its services start from.
class SceneData : public Component {
public:
    const Ref<Render::Camera>& MainCamera() const { return _mainCamera; }
    const Ref<Furrow::UIMain>& UIMain() const { return _uiMain; }
    const Ref<Node>& SoundsParent() const { return _soundsParent; }

    void Fields(FieldVisitor& field) override;

private:
    Ref<Render::Camera> _mainCamera;
    Ref<Furrow::UIMain> _uiMain;
    Ref<Node> _soundsParent;
};

} // namespace Furrow
