#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow::Render {

enum class PropertyId { Unknown, BaseColor, Color };

/// "_BaseColor" and "_Color" are the two that exist.
PropertyId PropertyToId(std::string_view name);

enum class Shading {
    Lit,
    /// Shows its colours whatever the light.
    Unlit,
    /// Ripples and mirrors the sky. The ripples are its main texture.
    Water,
};

/// How a mesh's colours meet the light. A colour with an alpha below 1 makes it see-through.
class Material final : public Asset {
public:
    static const Material& Default();

    /// The asset's name, unless content gives it another.
    std::string_view Name() const { return Label.empty() ? Asset::Name() : Label; }
    /// A material has one colour, which answers to its `ColorProperty`.
    bool HasProperty(PropertyId id) const { return id != PropertyId::Unknown && id == ColorProperty; }
    /// Does nothing for a property that it does not have.
    void SetColor(PropertyId id, const Furrow::Color& color);

    void Fields(FieldVisitor& field) override;

    std::string Label;
    Render::Shading Shading = Shading::Lit;
    /// Multiplies the model's colours.
    Furrow::Color Color;
    PropertyId ColorProperty = PropertyId::BaseColor;
    /// Multiplies the model's sway.
    float Wind = 1;
    /// How much of the distance haze it takes.
    float Haze = 1;
    Vec2 MainTextureOffset;
};

/// One renderer's own values for its material's properties. A colour set here recolours the model, keeping its
/// light and dark tones, where the material's own colour only multiplies.
class PropertyBlock {
public:
    void SetColor(PropertyId id, const Color& color);
    std::optional<Color> GetColor(PropertyId id) const;
    bool IsEmpty() const { return !_baseColor && !_color; }
    void Clear() { *this = {}; }

private:
    std::optional<Color> _baseColor;
    std::optional<Color> _color;
};

} // namespace Furrow::Render
