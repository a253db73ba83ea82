#pragma once

#include "Engine/Ui/RectTransform.h"

namespace Furrow::Ui {

/// Gives every active node of a canvas its rectangle. Widths are settled before heights, since text wraps.
class Layout {
public:
    static void Run(Canvas& root);

    // What a child of a layout group asks for.
    static float WidthInGroup(RectTransform& frame);
    static float HeightInGroup(RectTransform& frame, float width);

private:
    static void PlaceRoot(Canvas& root);
    static void PlaceChildren(RectTransform& frame, Canvas& root);
    static void PlaceByAnchors(RectTransform& frame, const Rect& parent);
    /// `size` is the least, and is all there is to it unless the axis fits its content.
    static float Settle(RectTransform& frame, int axis, float size, bool fits, float width);
    static bool Fits(const RectTransform& frame, int axis);
};

} // namespace Furrow::Ui
