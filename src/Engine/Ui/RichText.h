#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Base/Math.h"

namespace Furrow::Ui {

class Sprite;

/// UTF-8 text with the tags `<color=#RRGGBB>`, `</color>`, `<br>` and `<sprite name="coin">`, cut into pieces that
/// can be set in lines. Anything else in angle brackets is plain text. Lengths are in font sizes.
class RichText {
public:
    static constexpr float LineHeight = 1.2f;
    static constexpr float SpriteSize = 1.3f;
    /// On each side of a sprite, since prices set their digits right against it.
    static constexpr float SpriteGap = 0.1f;

    struct Piece {
        /// Zero for a sprite.
        char32_t Code = 0;
        const Ui::Sprite* Sprite = nullptr;
        std::optional<Furrow::Color> Color;
        float Advance = 0;
    };

    struct Line {
        std::span<const Piece> Pieces;
        float Width = 0;
        /// Where the next line begins.
        std::size_t Next = 0;
    };

    void Parse(std::string_view text);
    std::string Plain() const;
    bool HasLineAt(std::size_t start) const { return start < _pieces.size(); }
    /// The line that begins at that piece. It breaks at blanks only, so one long word can exceed the width.
    Line LineAt(std::size_t start, float maxWidth) const;
    Vec2 Measure(float maxWidth) const;
    /// Each line as plain text.
    std::vector<std::string> Lines(float maxWidth) const;

private:
    bool ReadTag(std::string_view tag);
    void Append(char32_t code);

    std::vector<Piece> _pieces;
    std::vector<Color> _colors;
};

} // namespace Furrow::Ui
