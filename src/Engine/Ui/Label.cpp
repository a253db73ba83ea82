/*
 * Measures, fits and draws rich text. SetText only marks the parse as stale, and Parsed redoes it
 * on the next use. RichText measures in font sizes, so widths are divided by the size on the way
 * in and results multiplied by it on the way out. The layout is told sizes at the full font size,
 * while Draw and Lines use the fitted one.
 */
#include "Engine/Ui/Label.h"

#include <algorithm>
#include <limits>

#include "Engine/Content/Fields.h"
#include "Engine/Ui/Font.h"
#include "Engine/Ui/Painter.h"
#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {
namespace {

constexpr float Unwrapped = std::numeric_limits<float>::infinity();
/// Keeps rounding from breaking a line in a rectangle that was sized for it.
constexpr float WidthTolerance = 0.05f;

/// Calls `set(piece, pen)` for every piece, with the pen on the baseline.
template <class Set>
void Typeset(const RichText& text, const Rect& rect, Vec2 align, float size, float lineWidth, const Set& set) {
    const float height = text.Measure(lineWidth).y * size;
    const float top = rect.Min.y + height + (rect.Size.y - height) * align.y;
    // Centres the capitals in the line: the same space is left above them as below the baseline.
    float baseline = top - (RichText::LineHeight + Font::CapHeight) * 0.5f * size;
    for (std::size_t start = 0; text.HasLineAt(start); baseline -= RichText::LineHeight * size) {
        const RichText::Line line = text.LineAt(start, lineWidth);
        Vec2 pen(rect.Min.x + (rect.Size.x - line.Width * size) * align.x, baseline);
        for (const RichText::Piece& piece : line.Pieces) {
            set(piece, pen);
            pen.x += piece.Advance * size;
        }
        start = line.Next;
    }
}

} // namespace

void Label::SetText(std::string_view text) {
    if (_text == text) return;
    _text = text;
    _isParsed = false;
    // The layout does not depend on a label that it has not measured, so there a repaint is
    // enough.
    if (_wasMeasured) InvalidateLayout();
    InvalidatePicture();
}

const RichText& Label::Parsed() const {
    if (!std::exchange(_isParsed, true)) _parsed.Parse(_text);
    return _parsed;
}

float Label::LineWidth(float width, float fontSize) const {
    return _wrap ? (width + WidthTolerance) / fontSize : Unwrapped;
}

float Label::PreferredWidth() const {
    _wasMeasured = true;
    // Ignores wrapping, since the width to wrap at is the very thing being asked for.
    return Parsed().Measure(Unwrapped).x * _fontSize;
}

float Label::PreferredHeight(float width) const {
    _wasMeasured = true;
    return Parsed().Measure(LineWidth(width, _fontSize)).y * _fontSize;
}

bool Label::FitsAt(float fontSize) const {
    const Vec2 room = Frame().Size();
    // Wraps anew for the size in question, since smaller letters put more on a line.
    const Vec2 needed = Parsed().Measure(LineWidth(room.x, fontSize)) * fontSize;
    // The space above the first line and below the last may reach out of the rectangle.
    const float leading = (RichText::LineHeight - 1) * fontSize;
    return needed.x <= room.x + WidthTolerance && needed.y - leading <= room.y;
}

// Steps down by 5% until the text fits. From 18, with no minimum set, the sizes run 17.1, 16.2 and
// on to 9.24, then 8.78, which the last line raises to the least size, 9. A minimum above the font
// size counts as the font size, so the text does not grow.
float Label::FittedFontSize() const {
    const float smallest = std::min(_minFontSize.value_or(_fontSize * 0.5f), _fontSize);
    float size = _fontSize;
    while (size > smallest && !FitsAt(size)) size *= 0.95f;
    return std::max(size, smallest);
}

std::vector<std::string> Label::Lines() const { return Parsed().Lines(LineWidth(Frame().Size().x, FittedFontSize())); }

void Label::Draw(Painter& painter) const {
    if (_text.empty()) return;
    const float size = FittedFontSize();
    // Outline and drop are given for the full size: at half of it, an outline of 2 becomes 1.
    const float shrink = size / _fontSize;
    const auto forEachPiece = [&](const auto& set) {
        Typeset(Parsed(), painter.Area(), PointOf(_align), size, LineWidth(painter.Area().Size.x, size), set);
    };
    // All outlines go under all letters, or each would bite into its neighbour.
    const auto drawOutlines = [&](float drop) {
        // The outline fades with the letters, so that clear text leaves none behind.
        const Color color{_outlineColor.R, _outlineColor.G, _outlineColor.B, _outlineColor.A * _color.A};
        forEachPiece([&](const RichText::Piece& piece, Vec2 pen) {
            painter.Glyph(piece.Code, pen - Vec2(0, drop * shrink), size, color, _outline * shrink);
        });
    };
    if (_drop != 0) drawOutlines(_drop);
    if (_outline > 0) drawOutlines(0);
    forEachPiece([&](const RichText::Piece& piece, Vec2 pen) {
        if (!piece.Sprite) return painter.Glyph(piece.Code, pen, size, piece.Color.value_or(_color), 0);
        // Centres the sprite on the height of the capitals.
        const Vec2 corner = pen + Vec2(RichText::SpriteGap, (Font::CapHeight - RichText::SpriteSize) * 0.5f) * size;
        painter.Icon(*piece.Sprite, {corner, Vec2(RichText::SpriteSize * size)}, {1, 1, 1, _color.A});
    });
}

void Label::Fields(FieldVisitor& field) {
    field("Text", _text);
    field("FontSize", _fontSize);
    field("MinFontSize", _minFontSize);
    field("Color", _color);
    field("Align", _align);
    field("Wrap", _wrap);
    field("Outline", _outline);
    field("OutlineColor", _outlineColor);
    field("Drop", _drop);
    // LineWidth and Draw divide by font sizes.
    field.Require(_fontSize > 0 && _minFontSize.value_or(1) > 0, "A font size must be above 0");
}

} // namespace Furrow::Ui
