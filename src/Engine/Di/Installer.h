#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow::Di {

class Container;

/// Fills a container: the project's when it stands in the template "ProjectContext", a scene's when it stands in
/// that scene.
class Installer : public Component {
public:
    virtual void InstallBindings(Container& container) = 0;
};

} // namespace Furrow::Di
