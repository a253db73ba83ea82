#pragma once

#include "Common/UI/UIMainService.h"
#include "Engine/Ecs/System.h"

namespace Furrow {

/// Opens and shows a window when the world starts.
template <class T>
class UIInitSystem final : public Ecs::IInitSystem {
public:
    explicit UIInitSystem(UIMainService& windows) : _windows(windows) {}

    void Init() override {
        if (T* window = _windows.Get<T>()) window->Show();
    }

private:
    UIMainService& _windows;
};

} // namespace Furrow
