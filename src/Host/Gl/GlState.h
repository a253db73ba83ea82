#pragma once

namespace Furrow::Host {

/// Depth tested and written, back faces culled, nothing blended, whatever the state was before.
void UseSolidState();
/// Premultiplied blending, with no culling and no depth writes, whatever the state was before.
void UseOverlayState(bool depthTest);

} // namespace Furrow::Host
