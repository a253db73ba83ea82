#pragma once

#include <string>

#include "Engine/Scene/Component.h"

namespace Furrow::Ui {

/// What the label on its node says instead on a screen that only fingers reach, where keys and mice mean nothing.
class TouchText final : public Component {
public:
    void Fields(FieldVisitor& field) override;

private:
    void OnEnable() override;

    std::string _text;
};

} // namespace Furrow::Ui
