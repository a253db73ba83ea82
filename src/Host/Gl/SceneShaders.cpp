/*
 * Joins pieces of GLSL into the scene's programs and feeds them all through one uniform block.
 * LinkForScene puts the block's declaration ahead of both stages and ties it to a shared binding
 * point, so one SetView call changes the view and the light for every program here. SetView has to
 * come before the draws of a pass, and it replaces the values of the pass before. The lit and line
 * shaders hand on colours already multiplied by alpha, and the pixel shaders keep them so.
 */
#include "Host/Gl/SceneShaders.h"

#include <string>

#include <glm/ext/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include "Engine/Render/Environment.h"

// Light is summed in display space and at the vertices: faces are flat, so the picture is the same, and a pixel costs
// no more than its shadow lookups. That is what keeps a phone, or a software rasteriser, up to speed.
namespace Furrow::Host {

// Vertices 0, 1 and 2 get `vUv` (0,0), (2,0) and (0,2), so the corners land at (-1,-1), (3,-1) and
// (-1,3). The one triangle overshoots the viewport, and the part inside it has no diagonal seam.
const char* const CoverViewportShader = R"(
out vec2 vUv;
void main() {
    vUv = vec2(gl_VertexID & 1, gl_VertexID >> 1) * 2.0;
    gl_Position = vec4(vUv * 2.0 - 1.0, 1.0, 1.0);
})";

namespace {

constexpr GLuint FrameBinding = 0;

// Copied byte for byte into the `Frame` block below, so both need the same members in the same
// order. With nothing but matrices and four-float vectors, std140 adds no padding: 3 * 64 + 8 * 16
// = 320 bytes on both sides.
struct FrameBlock {
    Mat4 ViewProjection, ClipToWorld, WorldToShadow;
    Vec4 EyeAndTime, ToSun, Sun, SkyLight, GroundLight, Sky, Haze, HazeRange;
};

const std::string FrameSource = R"(
layout(std140) uniform Frame {
    mat4 uViewProjection, uClipToWorld, uWorldToShadow;
    vec4 uEyeAndTime, uToSun, uSun, uSkyLight, uGroundLight, uSky, uHaze, uHazeRange;
};
)";

// The three rows are the top of an affine matrix, with the translation in w. InWind moves a point
// sideways only, by its sway weight, the instance's wind and the length of the second row, so an
// instance twice as large sways twice as far. With all three at 1, the shift along x stays within
// 0.25.
const std::string PlacedVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aNormalAndSway;
layout(location = 2) in vec4 aColorAndGlow;
layout(location = 3) in vec4 iRow0;
layout(location = 4) in vec4 iRow1;
layout(location = 5) in vec4 iRow2;
layout(location = 6) in vec4 iColor;
layout(location = 7) in vec4 iRecolorWindGlowHaze;

vec3 AtRest() {
    vec4 position = vec4(aPosition, 1.0);
    return vec3(dot(iRow0, position), dot(iRow1, position), dot(iRow2, position));
}

vec3 InWind(vec3 world) {
    float time = uEyeAndTime.w;
    float gust = sin(time * 1.3 - world.x * 0.35 - world.z * 0.2);
    float flutter = sin(time * 2.9 + world.x * 1.9 + world.z * 2.3);
    float reach = aNormalAndSway.w * 0.25 * iRecolorWindGlowHaze.y * length(iRow1.xyz);
    return world + vec3(0.7 * gust + 0.3 * flutter, 0.0, 0.35 * gust - 0.3 * flutter) * reach;
}
)";

// The level is given outright because a vertex shader, which CoarseLit calls this from, has no
// derivatives to choose one by.
const std::string ShadowSource = R"(
uniform highp sampler2DShadow uShadowMap;
float SunAt(vec3 at) { return textureLod(uShadowMap, at, 0.0); }
)";

// WorldNormal uses cross products of the rows, which keep a normal square to its face under uneven
// scale; the sign undoes the flip of a mirrored instance, and 1e-30 keeps a zero normal from
// dividing by zero. Past its start, haze closes half of what is left at each equal step: with a
// start of 20 and a half distance of 60, it is 0.5 at 60 and 0.75 at 100. Full glow replaces both
// ambient and sun light.
const std::string LitVertexSource = R"(
out vec4 vShaded;
#ifndef COARSE
out vec3 vSunlit;
out vec3 vShadow;
#endif
#ifdef WATER
out vec3 vWorld;
#endif
invariant gl_Position;

vec3 WorldNormal() {
    vec3 normal = aNormalAndSway.xyz;
    vec3 across = cross(iRow1.xyz, iRow2.xyz);
    vec3 turned = vec3(dot(across, normal), dot(cross(iRow2.xyz, iRow0.xyz), normal), dot(cross(iRow0.xyz, iRow1.xyz), normal));
    return turned * inversesqrt(dot(turned, turned) + 1e-30) * sign(dot(across, iRow0.xyz));
}

void main() {
    vec3 world = AtRest();
    vec3 normal = WorldNormal();
    float tone = dot(aColorAndGlow.rgb, vec3(0.3, 0.55, 0.15));
    vec3 albedo = mix(aColorAndGlow.rgb, vec3(0.5 + 0.5 * tone), iRecolorWindGlowHaze.x * 0.85) * iColor.rgb;
    float glow = max(max(aColorAndGlow.a, iRecolorWindGlowHaze.z), iRecolorWindGlowHaze.x * 0.4);

    // The sky is brighter on one side, so faces in the shade still differ from each other.
    float side = dot(normal.xz, vec2(-uToSun.z, uToSun.x));
    vec3 ambient = mix(uGroundLight.rgb, uSkyLight.rgb, normal.y * 0.5 + 0.5) * (1.0 + 0.08 * side);
    float facing = max(dot(normal, uToSun.xyz), 0.0);
    vec3 sun = uSun.rgb * facing * (1.35 - 0.5 * facing);
    // Sunlit ground throws warm light on walls that the sun misses, which keeps a view toward the sun from going grey.
    ambient += uSun.rgb * 0.27 * (1.0 - abs(normal.y)) * (1.0 - facing);

    float beyond = max(distance(world, uEyeAndTime.xyz) - uHazeRange.x, 0.0);
    float haze = (1.0 - exp2(-beyond * uHazeRange.y)) * iRecolorWindGlowHaze.w;
    vec3 air = mix(uHaze.rgb, uSky.rgb, 0.3 * (1.0 - haze * haze));
    vShaded = vec4(mix(albedo * mix(ambient, vec3(1.0), glow), air, haze), 1.0) * iColor.a;
    vec3 sunlit = albedo * sun * (1.0 - glow) * (1.0 - haze) * iColor.a;
    // Shadows are cast at rest, so they are looked up at rest too; and off the surface, or it would shade itself.
    vec3 shadow = (uWorldToShadow * vec4(world + normal * 0.07, 1.0)).xyz;
#ifdef COARSE
    vShaded.rgb += sunlit * SunAt(shadow - vec3(0.0, 0.0, 0.0008));
#else
    vSunlit = sunlit;
    vShadow = shadow;
#endif
#ifdef WATER
    vWorld = world;
#endif
    gl_Position = uViewProjection * vec4(InWind(world), 1.0);
})";

// The taps are offsets in texels, so 2048 must equal `ShadowMapSide` in ShadowMap.cpp. Strings in
// a file are built in order, so `ShadowSource` has to stay above this one.
const std::string LitPixelSource = ShadowSource + R"(
in vec4 vShaded;
in vec3 vSunlit;
in vec3 vShadow;
out vec4 oColor;

float Tap(float x, float y) { return SunAt(vShadow + vec3(x, y, 0.0) / 2048.0); }

vec4 Lit() {
    float sun = (Tap(-0.82, -0.22) + Tap(0.6, -0.6) + Tap(0.22, 0.82)) / 3.0;
    return vShaded + vec4(vSunlit * sun, 0.0);
}
)";

const std::string PlainPixelSource = "in vec4 vShaded; out vec4 oColor; void main() { oColor = vShaded; }";

// Follows `LitPixelSource`, whose Lit() it calls. Looking straight down, `glancing` is 0 and
// nothing is mirrored; toward the horizon the share nears 0.4, give or take 0.15 with the ripple.
// Whatever is added is scaled by alpha too.
const std::string WaterPixelSource = R"(
uniform vec2 uOffset;
in vec3 vWorld;
void main() {
    float time = uEyeAndTime.w;
    vec2 at = (vWorld.xz + uOffset) * 3.0;
    float ripple = sin(at.x * 1.3 + time * 0.9 + 1.6 * sin(at.y * 1.1 + time * 0.5)) *
                   sin(at.y * 1.7 - time * 0.7 + 1.4 * sin(at.x * 0.9 - time * 0.4));
    float glancing = 1.0 - abs(normalize(vWorld - uEyeAndTime.xyz).y);
    vec4 water = Lit();
    vec3 mirrored = mix(uSky.rgb, uHaze.rgb, glancing * glancing) * water.a;
    water.rgb = mix(water.rgb, mirrored, glancing * glancing * glancing * (0.4 + 0.15 * ripple));
    oColor = vec4(water.rgb + (0.02 * ripple + 0.13 * smoothstep(0.72, 0.82, ripple)) * water.a, water.a);
})";

const std::string DepthVertexSource = "void main() { gl_Position = uViewProjection * vec4(AtRest(), 1.0); }";

// Instances 0 to 7 step round the circle by 45 degrees; instance 2 moves straight up. Multiplying
// by w cancels the perspective division, so the line is as wide far away as near.
const std::string SilhouetteVertexSource = R"(
uniform vec2 uSpread;
void main() {
    // Drawn a little nearer than it is, so that the ground it stands on does not hide the line at its foot.
    vec3 world = mix(InWind(AtRest()), uEyeAndTime.xyz, 0.06);
    float angle = float(gl_InstanceID) * 0.785398;
    gl_Position = uViewProjection * vec4(world, 1.0);
    gl_Position.xy += vec2(cos(angle), sin(angle)) * uSpread * gl_Position.w;
})";

// With z equal to w the sky lies on the far plane, so over depth cleared to 1 it shows only if the
// depth test passes equal values. The direction is left unnormalised to interpolate correctly.
const std::string SkyVertexSource = R"(
out vec3 vDirection;
void main() {
    gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 1.0, 1.0);
    vec4 ahead = uClipToWorld * vec4(gl_Position.xy, 0.9, 1.0);
    vDirection = ahead.xyz / ahead.w - uEyeAndTime.xyz;
})";

// The halo reaches 1 exactly at the sun, where the divisor is smallest, 0.012. The smoothstep adds
// a disc about 3 degrees in radius.
const std::string SkyPixelSource = R"(
in vec3 vDirection;
out vec4 oColor;
void main() {
    vec3 direction = normalize(vDirection);
    float low = 1.0 - max(direction.y, 0.0);
    float haze = low * low * low;
    vec3 sky = mix(uSky.rgb * mix(vec3(0.72, 0.86, 0.98), vec3(1.0), low), uHaze.rgb, haze * haze * (0.4 + 0.6 * low));
    float toward = dot(direction, uToSun.xyz);
    float halo = 0.012 / (1.012 - toward) + smoothstep(0.9986, 0.9989, toward);
    oColor = vec4(mix(sky, vec3(1.0, 0.98, 0.88), min(halo, 1.0)), 1.0);
})";

const std::string LineVertexSource = R"(
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec4 aColor;
out vec4 vShaded;
void main() {
    vShaded = vec4(aColor.rgb, 1.0) * aColor.a;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
})";

// The program must be in use before its sampler can be set, and it stays in use on return.
// Programs without `uShadowMap` get location -1, which GL ignores.
GlProgram LinkForScene(const std::string& vertex, const std::string& pixel) {
    GlProgram program = LinkProgram(FrameSource + vertex, FrameSource + pixel);
    glUniformBlockBinding(program, glGetUniformBlockIndex(program, "Frame"), FrameBinding);
    glUseProgram(program);
    glUniform1i(glGetUniformLocation(program, "uShadowMap"), ShadowTextureUnit);
    return program;
}

Vec4 ToVector(const Color& color) { return {color.R, color.G, color.B, color.A}; }

} // namespace

SceneShaders::SceneShaders()
    : Lit(LinkForScene(PlacedVertexSource + LitVertexSource, LitPixelSource + "void main() { oColor = Lit(); }")),
      CoarseLit(
          LinkForScene("#define COARSE\n" + ShadowSource + PlacedVertexSource + LitVertexSource, PlainPixelSource)),
      Water(LinkForScene("#define WATER\n" + PlacedVertexSource + LitVertexSource, LitPixelSource + WaterPixelSource)),
      Depth(LinkForScene(PlacedVertexSource + DepthVertexSource, "void main() {}")),
      Silhouette(LinkForScene(PlacedVertexSource + SilhouetteVertexSource,
                              "uniform vec4 uColor; out vec4 oColor; void main() { oColor = uColor; }")),
      Sky(LinkForScene(SkyVertexSource, SkyPixelSource)), Lines(LinkForScene(LineVertexSource, PlainPixelSource)) {}

void SceneShaders::SetView(const View& view, const Render::Lighting& lighting) {
    // Takes clip space from -1..1 to the 0..1 of texture lookups and stored depth: -1 gives 0, and
    // 1 gives 1. The shaders do not divide by w afterwards, so `view.Shadow` must be orthographic.
    const Mat4 clipToTexture = glm::scale(glm::translate(Mat4(1), Vec3(0.5f)), Vec3(0.5f));
    const FrameBlock block{view.ViewProjection,
                           glm::inverse(view.ViewProjection),
                           clipToTexture * view.Shadow,
                           Vec4(view.Eye, view.Time),
                           Vec4(lighting.ToSun, 0),
                           ToVector(lighting.Sun),
                           ToVector(lighting.SkyLight),
                           ToVector(lighting.GroundLight),
                           ToVector(lighting.Sky),
                           ToVector(lighting.Haze),
                           Vec4(lighting.HazeStart, 1 / (lighting.HazeHalf - lighting.HazeStart), 0, 0)};
    // This also binds the buffer to the general target, which the upload on the next line writes
    // to.
    glBindBufferBase(GL_UNIFORM_BUFFER, FrameBinding, _frame);
    glBufferData(GL_UNIFORM_BUFFER, sizeof block, &block, GL_STREAM_DRAW);
}

} // namespace Furrow::Host
