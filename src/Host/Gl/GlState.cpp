/*
 * Sets the whole group of GL switches that the passes rely on, with the overlay state built as
 * changes to the solid one.
 */
#include "Host/Gl/GlState.h"

#include <GLES3/gl3.h>

namespace Furrow::Host {

void UseSolidState() {
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // Set even with blending off, so that `UseOverlayState` only has to enable it.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_STENCIL_TEST);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(0);
}

void UseOverlayState(bool depthTest) {
    UseSolidState();
    if (!depthTest) glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
}

} // namespace Furrow::Host
