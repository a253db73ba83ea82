#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Engine/Ui/Align.h"
#include "Engine/Ui/Element.h"
#include "Engine/Ui/RichText.h"

namespace Furrow::Ui {

/// Text in a rectangle. It wraps and then shrinks to fit; `RichText` lists the tags that it knows.
class Label final : public Element {
public:
    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);
    /// The text as it reads, without its tags.
    std::string PlainText() const { return Parsed().Plain(); }
    const Color& GetColor() const { return _color; }
    void SetColor(const Color& color) { Repaint(_color, color); }
    /// The size at which the text is drawn, once it has shrunk to fit.
    float FittedFontSize() const;
    /// False when even the smallest size reaches out of the rectangle.
    bool Fits() const { return FitsAt(FittedFontSize()); }
    /// The text as it is drawn in its rectangle, line by line, without its tags.
    std::vector<std::string> Lines() const;

    void Draw(Painter& painter) const override;
    float PreferredWidth() const override;
    float PreferredHeight(float width) const override;
    void Fields(FieldVisitor& field) override;

private:
    const RichText& Parsed() const;
    bool FitsAt(float fontSize) const;
    float LineWidth(float width, float fontSize) const;

    std::string _text;
    float _fontSize = 18;
    /// Half the font size, unless it is set.
    std::optional<float> _minFontSize;
    Color _color{0.29f, 0.196f, 0.133f, 1};
    Align _align = Align::Center;
    bool _wrap = false;
    float _outline = 0;
    Color _outlineColor{0.29f, 0.196f, 0.133f, 1};
    /// How far a copy of the outline hangs below it.
    float _drop = 0;
    mutable RichText _parsed;
    mutable bool _isParsed = false;
    /// Whether the layout has asked for the text's size, and so depends on it.
    mutable bool _wasMeasured = false;
};

} // namespace Furrow::Ui
