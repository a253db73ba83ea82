#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Content/Asset.h"

namespace Furrow {

class ValueReader;

/// One bit a layer.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask{0};

/// Nothing for a layer that does not exist.
constexpr LayerMask MaskOf(int layer) { return layer >= 0 && layer < 32 ? LayerMask{1} << layer : 0; }

/// The names of the layers and which of them collide: the asset "Layers". Without it there is only "Default".
///
///     {"Type": "Layers", "Names": ["Default", "Ghost"], "Ignore": [["Ghost", "Default"]]}
///
/// In a pair, "*" stands for every layer.
class Layers final : public Asset {
public:
    static constexpr std::string_view AssetPath = "Layers";

    static const Layers& Current();
    /// The layer that a value of a content file names.
    static int ReadIndex(const ValueReader& name);

    /// -1 for an unknown name.
    int Index(std::string_view name) const;
    LayerMask CollidingWith(int layer) const { return ~_ignored.at(static_cast<std::size_t>(layer)); }

    void Fields(FieldVisitor& field) override;

private:
    std::vector<std::string> _names{"Default"};
    /// The pairs that do not collide.
    std::vector<std::vector<std::string>> _ignoredPairs;
    std::array<LayerMask, 32> _ignored{};
};

/// A mask as a field, written as a list of layer names.
struct LayerSet {
    LayerMask Mask = 0;

    void Read(const ValueReader& reader);
};

} // namespace Furrow
