/*
 * Turns the text of a colour into a base colour and an amount of light. Paint::Read splits the
 * text at its sign, takes the front as a written colour or looks it up in the palette, and keeps a
 * copy of what it finds. Rgb mixes in the light later, each time it is called.
 */
#include "Engine/Render/Modelling/Palette.h"

#include <charconv>

#include "Engine/Base/Text.h"
#include "Engine/Content/Fields.h"

namespace Furrow::Render {
namespace {

Color FindInPalette(const ValueReader& reader, const std::string& name) {
    static const Json path = Json::Parse("\"Palette\"");
    const std::string place = reader.Place();
    const Palette* palette = nullptr;
    // A path that is not null either finds a palette or fails.
    Codec<const Palette*>::Read(ValueReader(reader.Source(), place, path), palette);
    // NOLINTNEXTLINE(clang-analyzer-core.CallAndMessage)
    const auto found = palette->Colors.find(name);
    // The line after reads the entry, so it relies on Fail not coming back.
    if (found == palette->Colors.end()) reader.Fail("the palette has no colour \"" + name + "\"");
    return found->second;
}

} // namespace

void Palette::Fields(FieldVisitor& field) { field("Colors", Colors); }

Vec3 Paint::Rgb() const { return Lighten(Base, Light); }

void Paint::Read(const ValueReader& reader) {
    const std::string& text = reader.String();
    // "moss-20" becomes the name "moss" and a light of -0.2. A palette name therefore cannot hold
    // a plus or a minus.
    const std::size_t sign = text.find_first_of("+-");
    Light = 0;
    if (sign != std::string::npos) {
        unsigned percent = 0;
        const char* end = text.data() + text.size();
        const auto parsed = std::from_chars(text.data() + sign + 1, end, percent);
        // The number must fill the rest of the text: "moss+", "moss+-5" and "moss+5%" all fail.
        if (parsed.ec != std::errc() || parsed.ptr != end) reader.Fail("expected a whole percentage after the sign");
        Light = static_cast<float>(percent) * (text[sign] == '+' ? 0.01f : -0.01f);
    }
    const std::string name = text.substr(0, sign);
    const std::optional<Color> written = Text::ParseColor(name);
    const Color color = written ? *written : FindInPalette(reader, name);
    Name = written ? "" : name;
    Base = {color.R, color.G, color.B};
}

// At 0.5 a channel of 0.4 becomes 0.4 * 1.3 + 0.6 * 0.15 = 0.61, and at -0.5 it becomes 0.2. The
// clamp catches amounts beyond a whole, such as -1.5.
Vec3 Lighten(Vec3 rgb, float amount) {
    // Toward white as well as up, or a channel that is already full would leave the tone where it was.
    const Vec3 changed = amount > 0 ? rgb * (1 + amount * 0.6f) + (1.0f - rgb) * amount * 0.3f : rgb * (1 + amount);
    return glm::clamp(changed, 0.0f, 1.0f);
}

} // namespace Furrow::Render
