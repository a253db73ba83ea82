#include "Host/Presenter.h"

#include "Engine/Scene/Screen.h"

namespace Furrow::Host {
namespace {

Vec2Int SceneSizeOn(const Screen& screen) {
    if (!screen.Resolution) return screen.Size;
    // The game asks once, and the screen may have turned since: it is the share of the pixels that is kept.
    const Vec2 asked(*screen.Resolution);
    const Vec2 size(screen.Size);
    const float scale = Math::Clamp01(glm::sqrt(asked.x * asked.y / (size.x * size.y)));
    return glm::max(Vec2Int(glm::round(size * scale)), 1);
}

} // namespace

void Presenter::Draw(const Screen& screen) {
    Render::BuildDrawList(_list);
    _renderer.Draw(_list, screen.Size, SceneSizeOn(screen), &_canvases);
}

Picture Presenter::Capture(const Screen& screen) {
    Render::BuildDrawList(_list);
    return _renderer.Capture(_list, screen.Size, SceneSizeOn(screen), &_canvases);
}

} // namespace Furrow::Host
