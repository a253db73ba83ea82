#pragma once

#include <vector>

#include "Engine/Content/Prefab.h"

namespace Furrow {

/// Makes a list of cells so long. New ones come from the template and are handed to `init`; surplus ones go from the
/// end.
template <class Cell, class Init>
void ResizeCellList(std::vector<Ref<Cell>>& cells, std::size_t count, const Prefab<Cell>& prefab, Node& container,
                    Init init) {
    while (cells.size() < count) init(*cells.emplace_back(Instantiate(prefab, &container)));
    while (cells.size() > count) {
        // It would otherwise show, and take fingers, until the end of the frame.
        cells.back()->SceneNode().SetActive(false);
        cells.back()->SceneNode().Destroy();
        cells.pop_back();
    }
}

} // namespace Furrow
