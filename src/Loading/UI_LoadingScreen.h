#pragma once

#include "Engine/Scene/Component.h"

namespace Furrow {

/// Covers the screen while scenes change.
class UI_LoadingScreen final : public Component {
public:
    /// The run's one, made on first use. Null when the content has no such template.
    static UI_LoadingScreen* Instance();

    void Show();
    void Hide();

private:
    static Ref<UI_LoadingScreen> _instance;
};

} // namespace Furrow
