/*
 * Turns tagged text into a flat run of pieces, one for each character or sprite, and sets that run
 * in lines on demand. Parse fills the pieces through ReadTag and Append, with advances measured as
 * it goes. LineAt alone decides where a line ends; Lines and Measure both walk from piece 0 by
 * following Next, so their breaks agree for the same width. No line is stored, so another width
 * needs no new parse.
 */
#include "Engine/Ui/RichText.h"

#include <algorithm>

#include "Engine/Base/Text.h"
#include "Engine/Ui/CanvasSystem.h"
#include "Engine/Ui/Font.h"

namespace Furrow::Ui {
namespace {

/// Takes one character off the front. A broken sequence reads as a question mark.
char32_t TakeUtf8(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80) return lead;
    if (lead < 0xC0) return '?';
    const int following = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead byte's payload: 0x1F, 0x0F or 0x07 for one, two or three following
    // bytes.
    char32_t code = lead & (0x3Fu >> following);
    for (int taken = 0; taken < following; ++taken) {
        // The byte that breaks a sequence is left in place, since it may begin the next character:
        // 0xC3 followed by 'A' gives '?' and then 'A'.
        if (text.empty() || (text.front() & 0xC0) != 0x80) return '?';
        code = code << 6 | static_cast<char32_t>(text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return code;
}

void AppendUtf8(std::string& text, char32_t code) {
    const int following = code >= 0x10000 ? 3 : code >= 0x800 ? 2 : code >= 0x80 ? 1 : 0;
    // Only the low byte survives the cast: shifted by 1, 2 or 3 it is 0xC0, 0xE0 or 0xF0.
    const unsigned lead = following == 0 ? 0 : 0xFF80u >> following;
    text += static_cast<char>(lead | code >> 6 * following);
    for (int left = following - 1; left >= 0; --left) text += static_cast<char>(0x80 | (code >> 6 * left & 0x3F));
}

std::string PlainOf(std::span<const RichText::Piece> pieces) {
    std::string plain;
    for (const RichText::Piece& piece : pieces) {
        if (piece.Code) AppendUtf8(plain, piece.Code);
    }
    return plain;
}

std::optional<std::string_view> TagValue(std::string_view tag, std::string_view key) {
    if (!tag.starts_with(key)) return std::nullopt;
    const std::string_view value = tag.substr(key.size());
    const bool quoted = value.size() >= 2 && value.front() == '"' && value.back() == '"';
    return quoted ? value.substr(1, value.size() - 2) : value;
}

} // namespace

void RichText::Parse(std::string_view text) {
    _pieces.clear();
    _colors.clear();
    while (!text.empty()) {
        const std::size_t close = text.front() == '<' ? text.find('>') : std::string_view::npos;
        // When a tag is refused, only its '<' becomes text and reading goes on right after it, so
        // "<x<br>" still breaks the line after "<x".
        if (close != std::string_view::npos && ReadTag(text.substr(1, close - 1))) {
            text.remove_prefix(close + 1);
        } else {
            Append(TakeUtf8(text));
        }
    }
}

bool RichText::ReadTag(std::string_view tag) {
    if (tag == "br") {
        Append('\n');
    } else if (tag == "/color") {
        if (!_colors.empty()) _colors.pop_back();
    } else if (const auto name = TagValue(tag, "sprite name=")) {
        _pieces.push_back({0, CanvasSystem::Current().FindSprite(*name), std::nullopt, SpriteSize + 2 * SpriteGap});
    } else if (const auto color = Text::ParseColor(TagValue(tag, "color=").value_or(""))) {
        _colors.push_back(*color);
    } else {
        return false;
    }
    return true;
}

void RichText::Append(char32_t code) {
    const Font& font = Font::Default();
    // A pair's kerning is known only once its second character arrives, so it widens the piece
    // before. Sprites, blanks and breaks take none.
    if (!_pieces.empty() && _pieces.back().Code > ' ')
        _pieces.back().Advance += font.Kerning(_pieces.back().Code, code);
    const auto color = _colors.empty() ? std::nullopt : std::optional(_colors.back());
    _pieces.push_back({code, nullptr, color, code < ' ' ? 0 : font.Advance(code)});
}

std::string RichText::Plain() const { return PlainOf(_pieces); }

RichText::Line RichText::LineAt(std::size_t start, float maxWidth) const {
    const auto upTo = [&](std::size_t end, float width) {
        // Next skips the blank or break that ended the line. At the end of the text it lies past
        // the last piece, which stops the callers' loops.
        return Line{std::span(_pieces.data() + start, end - start), width, end + 1};
    };
    std::optional<Line> toLastBlank;
    float width = 0;
    for (std::size_t index = start; index < _pieces.size(); ++index) {
        const Piece& piece = _pieces[index];
        if (piece.Code == '\n') return upTo(index, width);
        // Noted before the blank's own advance is added, so a line's width leaves it out. With
        // advances of 1 and a width of 4, "ab cd" overflows at 'd' and gives "ab", width 2, Next
        // 3.
        if (piece.Code == ' ') toLastBlank = upTo(index, width);
        width += piece.Advance;
        if (width > maxWidth && toLastBlank) return *toLastBlank;
    }
    return upTo(_pieces.size(), width);
}

std::vector<std::string> RichText::Lines(float maxWidth) const {
    std::vector<std::string> lines;
    for (std::size_t start = 0; HasLineAt(start);) {
        const Line line = LineAt(start, maxWidth);
        lines.push_back(PlainOf(line.Pieces));
        start = line.Next;
    }
    return lines;
}

Vec2 RichText::Measure(float maxWidth) const {
    Vec2 size;
    for (std::size_t start = 0; HasLineAt(start);) {
        const Line line = LineAt(start, maxWidth);
        size = {std::max(size.x, line.Width), size.y + LineHeight};
        start = line.Next;
    }
    return size;
}

} // namespace Furrow::Ui
