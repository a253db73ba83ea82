#pragma once

#include <string_view>

#include "Engine/Scene/Component.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
class Sprite;
} // namespace Ui

/// One icon that flies across the screen.
class UIFlightItem final : public Component {
public:
    void SetIcon(const Ui::Sprite* sprite);
    /// An empty text hides the label.
    void SetText(std::string_view text);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Image> _icon;
    Ref<Ui::Label> _text;
};

} // namespace Furrow
