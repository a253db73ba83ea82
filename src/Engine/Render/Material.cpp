/*
 * Turns colour property names into ids and keeps colours under them, for a whole material or for
 * one renderer's block. A name that is not known becomes `Unknown`, which neither of the two
 * stores, so setting a misspelt property changes nothing.
 */
#include "Engine/Render/Material.h"

#include "Engine/Content/Fields.h"

namespace Furrow::Render {

PropertyId PropertyToId(std::string_view name) {
    if (name == "_BaseColor") return PropertyId::BaseColor;
    return name == "_Color" ? PropertyId::Color : PropertyId::Unknown;
}

const Material& Material::Default() {
    static const Material plain;
    return plain;
}

void Material::SetColor(PropertyId id, const Furrow::Color& color) {
    if (HasProperty(id)) Color = color;
}

void Material::Fields(FieldVisitor& field) {
    field("Name", Label);
    field("Shading", Shading);
    field("Color", Color);
    field("ColorProperty", ColorProperty);
    field("Wind", Wind);
    field("Haze", Haze);
}

void PropertyBlock::SetColor(PropertyId id, const Color& color) {
    if (id == PropertyId::BaseColor) _baseColor = color;
    if (id == PropertyId::Color) _color = color;
}

std::optional<Color> PropertyBlock::GetColor(PropertyId id) const {
    if (id == PropertyId::BaseColor) return _baseColor;
    // Empty both for a colour that was never set and for `Unknown`.
    return id == PropertyId::Color ? _color : std::nullopt;
}

} // namespace Furrow::Render
