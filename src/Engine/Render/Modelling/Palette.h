#pragma once

#include <map>
#include <string>

#include "Engine/Base/Math.h"
#include "Engine/Content/Asset.h"

namespace Furrow {
class ValueReader;
}

namespace Furrow::Render {

/// The colours that models may name: the asset "Palette".
class Palette final : public Asset {
public:
    void Fields(FieldVisitor& field) override;

    std::map<std::string, Color> Colors;
};

/// A colour as a model writes it: "#RRGGBB" or a name from the palette, perhaps with "+N" or "-N" percent of light.
struct Paint {
    /// Empty for a colour that is not from the palette.
    std::string Name;
    Vec3 Base{1};
    float Light = 0;

    Vec3 Rgb() const;
    void Read(const ValueReader& reader);
};

/// Lighter for an amount above 0, and darker below.
Vec3 Lighten(Vec3 rgb, float amount);

} // namespace Furrow::Render
