/*
 * Keeps the root canvases, lays them out when needed, and flattens their trees into one list from
 * back to front that serves both drawing and hit tests. Collect lays out first, then walks each
 * root of the space, passing the style down by value. A stamp per space tells drawers whether the
 * picture has changed. The list is shared, so what Collect and HitTest return holds only until the
 * next Collect.
 */
#include "Engine/Ui/CanvasSystem.h"

#include <algorithm>

#include <glm/matrix.hpp>

#include "Engine/Content/Resources.h"
#include "Engine/Ui/RectTransform.h"
#include "Engine/Ui/Sprite.h"

namespace Furrow::Ui {

bool PlacedElement::IsSeen() const { return Style.Alpha > 0 && Style.Clip.Overlaps(Frame->LaidOutScreenRect()); }

bool PlacedElement::Covers(Vec2 point) const {
    if (!Style.Clip.Contains(point)) return false;
    const Mat4& world = Frame->SceneNode().WorldMatrix();
    const glm::mat2 axes(world);
    // Takes the point back into the frame's own space: with a scale of 2 at (100, 50), the point
    // (120, 60) becomes (10, 5). A frame squashed to nothing has no inverse, so it covers no
    // point.
    return glm::determinant(axes) != 0 && Frame->LaidOutRect().Contains(glm::inverse(axes) * (point - Vec2(world[3])));
}

CanvasSystem::CanvasSystem() : _pointers(*this) {
    _layout = Runtime::Current().On(Phase::Layout).Connect([this] { LayOut(); });
    // Lifts both stamps above the 0 that a new draw list starts from, so its first refresh does
    // not take the picture as unchanged.
    MarkPictureDirty(CanvasSpace::Screen);
    MarkPictureDirty(CanvasSpace::World);
}

CanvasSystem& CanvasSystem::Current() { return Runtime::Current().Module<CanvasSystem>(); }

void CanvasSystem::Add(Canvas& root) {
    _roots.emplace_back(root);
    root.MarkLayoutDirty();
}

void CanvasSystem::Remove(const Canvas& root) {
    // Also drops references to canvases that are gone.
    std::erase_if(_roots, [&](const Ref<Canvas>& held) { return !held || held.Get() == &root; });
    MarkPictureDirty(root.Space());
}

void CanvasSystem::LayOut() {
    const Screen& screen = Screen::Current();
    const bool resized = screen.Size != _screenSize || screen.PixelsPerPoint != _pixelsPerPoint;
    _screenSize = screen.Size;
    _pixelsPerPoint = screen.PixelsPerPoint;
    for (const Ref<Canvas>& root : _roots) {
        if (resized) root->MarkLayoutDirty();
        root->LayOut();
    }
}

void CanvasSystem::MarkPictureDirty(CanvasSpace space) {
    // One counter for both spaces and for every system, so a stamp kept from an earlier system
    // never matches a new one.
    static std::uint64_t lastStamp = 0;
    _stamps[static_cast<std::size_t>(space)] = ++lastStamp;
}

const std::vector<PlacedElement>& CanvasSystem::Collect(CanvasSpace space) {
    LayOut();
    _collected.clear();
    for (const Ref<Canvas>& root : _roots) {
        if (root->Space() != space) continue;
        Style style;
        style.SortingOrder = root->SortingOrder();
        CollectTree(root->SceneNode(), style);
    }
    const auto lower = [](const PlacedElement& first, const PlacedElement& second) {
        return first.Style.SortingOrder < second.Style.SortingOrder;
    };
    if (!std::is_sorted(_collected.begin(), _collected.end(), lower)) {
        // The sort must be stable: elements of equal order keep the order of the walk, with
        // parents below their children.
        std::stable_sort(_collected.begin(), _collected.end(), lower);
    }
    return _collected;
}

void CanvasSystem::CollectTree(Node& node, Style style) {
    auto* frame = node.GetComponent<RectTransform>();
    // A node without a rectangle or a root canvas hides its whole subtree from the list.
    if (!frame || !frame->RootCanvas()) return;
    const std::size_t first = _collected.size();
    for (const auto& component : node.Components()) {
        if (component.get() == frame || !component->IsActiveAndEnabled()) continue;
        if (auto* element = dynamic_cast<Element*>(component.get())) {
            element->Affect(style);
            _collected.push_back({element, frame, {}});
        }
    }
    // The style is filled in after every component has had its say, so the order of components on
    // a node does not matter to its elements.
    for (std::size_t index = first; index < _collected.size(); ++index) _collected[index].Style = style;
    for (const auto& child : node.Children()) {
        if (child->ActiveSelf()) CollectTree(*child, style);
    }
}

const PlacedElement* CanvasSystem::HitTest(Vec2 point) {
    const std::vector<PlacedElement>& all = Collect(CanvasSpace::Screen);
    // Searched from the back, since the last element lies on top.
    const auto hit = std::find_if(all.rbegin(), all.rend(), [&](const PlacedElement& placed) {
        return placed.Style.TakesPointers && placed.Element->StopsPointer() && placed.Covers(point);
    });
    return hit == all.rend() ? nullptr : &*hit;
}

const Sprite* CanvasSystem::FindSprite(std::string_view name) {
    if (_spritesByName.empty()) {
        for (const Sprite* sprite : Resources::Current().LoadAll<Sprite>(Sprite::Folder)) {
            _spritesByName.emplace(sprite->Name(), sprite);
        }
    }
    const auto found = _spritesByName.find(name);
    if (found != _spritesByName.end()) return found->second;
    Log::Error("No sprite under {}/ is named {}", Sprite::Folder, name);
    // Stores the null, so that a missing name is reported once and later calls find it in the map.
    return _spritesByName.emplace(name, nullptr).first->second;
}

} // namespace Furrow::Ui
