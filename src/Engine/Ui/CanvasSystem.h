#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Engine/Scene/Runtime.h"
#include "Engine/Ui/Canvas.h"
#include "Engine/Ui/PointerRouter.h"

namespace Furrow::Ui {

class Sprite;

/// An element with all that its place in the tree gives it.
struct PlacedElement {
    Ui::Element* Element = nullptr;
    RectTransform* Frame = nullptr;
    Ui::Style Style;

    /// Neither faded out nor clipped away.
    bool IsSeen() const;
    bool Covers(Vec2 point) const;
};

/// The canvases of a run. It lays out those that have changed, at the end of the frame.
class CanvasSystem final : public RuntimeModule {
public:
    CanvasSystem();
    static CanvasSystem& Current();

    void Add(Canvas& root);
    void Remove(const Canvas& root);
    void LayOut();

    void MarkPictureDirty(CanvasSpace space);
    /// Differs after every change to the picture, and between runs.
    std::uint64_t PictureStamp(CanvasSpace space) const { return _stamps[static_cast<std::size_t>(space)]; }

    /// The enabled elements, from back to front. The list lasts until the next call.
    const std::vector<PlacedElement>& Collect(CanvasSpace space);
    /// The topmost element that stops a finger at that point of the screen.
    const PlacedElement* HitTest(Vec2 point);

    /// Logs an error, once, for a name that no sprite has.
    const Sprite* FindSprite(std::string_view name);

private:
    void CollectTree(Node& node, Style style);

    std::vector<Ref<Canvas>> _roots;
    std::array<std::uint64_t, 2> _stamps{};
    std::vector<PlacedElement> _collected;
    std::map<std::string, const Sprite*, std::less<>> _spritesByName;
    Vec2Int _screenSize;
    float _pixelsPerPoint = 0;
    PointerRouter _pointers;
    Subscription _layout;
};

} // namespace Furrow::Ui
