#pragma once

#include <string>
#include <vector>

#include "Engine/Scene/Node.h"

namespace Furrow {

namespace Ui {
class Image;
class Label;
} // namespace Ui
struct ShowRewardData;

/// One thing that a new level gives or unlocks. Any of its widgets may be left out.
class ShowRewardCell final : public Component {
public:
    void SetContent(const ShowRewardData& data);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Ui::Label> _titleText;
    Ref<Ui::Label> _headerText;
    Ref<Ui::Label> _counterText;
    Ref<Node> _counterViewObj;
    std::string _counterFormat = "x{0}";
    Ref<Ui::Image> _icon;
    Ref<Node> _isNewMarker;
};

/// The cells of the new-level window.
class ShowRewardPanel final : public Component {
public:
    const std::vector<Ref<ShowRewardCell>>& Cells() const { return _cells; }
    void SetContent(const std::vector<ShowRewardData>& datas);

    void Fields(FieldVisitor& field) override;

private:
    Ref<Node> _cellsHolder;
    std::vector<Ref<ShowRewardCell>> _cells;
};

} // namespace Furrow
