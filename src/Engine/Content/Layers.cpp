/*
 * Turns the layer names and pairs of the "Layers" asset into bit masks, and layer names in other
 * content into indices and masks. A layer's index is its place in the list of names, and its bit
 * is 1 shifted by that index. Lookups fall back to a built-in default when the asset is absent.
 */
#include "Engine/Content/Layers.h"

#include <algorithm>

#include <fmt/core.h>

#include "Engine/Content/Fields.h"
#include "Engine/Content/Resources.h"

namespace Furrow {
namespace {

const Layers& OrDefaultLayers(const Layers* layers) {
    static const Layers onlyDefault;
    return layers ? *layers : onlyDefault;
}

} // namespace

const Layers& Layers::Current() { return OrDefaultLayers(Resources::Current().Load<Layers>(AssetPath)); }

int Layers::ReadIndex(const ValueReader& name) {
    Resources& resources = name.Source();
    const auto file = resources._files.find(AssetPath);
    // Files are read in order of name, so "Items/carrot" may ask for a layer before "Layers" has
    // had its turn. This reads it early; if it is there already, ReadAsset just returns it.
    if (file != resources._files.end() && file->second.IsAsset()) resources.ReadAsset(file->second);
    const int index = OrDefaultLayers(resources.Load<Layers>(AssetPath)).Index(name.String());
    if (index < 0) name.Fail(fmt::format("there is no layer \"{}\"", name.String()));
    return index;
}

int Layers::Index(std::string_view name) const {
    const auto found = std::find(_names.begin(), _names.end(), name);
    return found == _names.end() ? -1 : static_cast<int>(found - _names.begin());
}

void Layers::Fields(FieldVisitor& field) {
    field("Names", _names);
    field("Ignore", _ignoredPairs);
    // Require does not stop the function, so the code below must also bear too many names or a
    // pair of the wrong length. Such cases give a mask of 0.
    field.Require(_names.size() <= _ignored.size(), "there can be at most 32 layers");

    const auto maskOf = [this](const std::string& name) { return name == "*" ? AllLayers : MaskOf(Index(name)); };
    // Marks both directions, so that the two layers agree. With Default as 0 and Ghost as 1, the
    // pair ["Ghost", "Default"] gives masks 2 and 1: entry 1 gains bit 0 and entry 0 gains bit 1.
    for (const auto& pair : _ignoredPairs) {
        const LayerMask first = pair.size() == 2 ? maskOf(pair[0]) : 0;
        const LayerMask second = pair.size() == 2 ? maskOf(pair[1]) : 0;
        field.Require(first && second, "each item of Ignore must be the names of two layers");
        for (std::size_t layer = 0; layer < _ignored.size(); ++layer) {
            if (first >> layer & 1) _ignored[layer] |= second;
            if (second >> layer & 1) _ignored[layer] |= first;
        }
    }
}

void LayerSet::Read(const ValueReader& reader) {
    // Starts afresh, so a list replaces the former mask instead of adding to it. Layers 0 and 1
    // give 3.
    Mask = 0;
    for (std::size_t index = 0; index < reader.ItemCount(); ++index)
        Mask |= MaskOf(Layers::ReadIndex(reader.Item(index)));
}

} // namespace Furrow
