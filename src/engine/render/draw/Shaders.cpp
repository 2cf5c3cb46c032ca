/*
 * Assembles GL programs from GLSL strings. Surface puts a block of `#define` switches before the
 * shared varyings and each stage's main, so a feature that is off costs nothing in either stage.
 * The vertex stage works out a sunlit and a shaded colour, already multiplied by alpha, and the
 * fragment stage mixes them by shadow and pattern.
 */
#include "engine/render/draw/Shaders.h"

#include <fmt/format.h>

namespace Pelmar::Engine::Shaders {
namespace {

// Both stages include this, with VARYING as `out` in one and `in` in the other, so the
// declarations match. A main may touch a varying only under the condition that declares it here.
constexpr const char* kVaryings = R"(
// Unshadowed, opaque ground passes the least: what its pattern's shade takes off the sunlit colour, and no alpha.
#define LEAN_GROUND (GROUND && SHADOW_TAPS == 0 && OPAQUE)
#define PATTERNED ((GROUND || ICE) && !LEAN_GROUND)
#define SHADED ((SHADOW_TAPS > 0 || GROUND) && !LEAN_GROUND)
#if LEAN_GROUND
VARYING vec3 inSun;
VARYING vec3 inDrift;
VARYING vec2 inFloor;
#else
VARYING vec4 inSun;
#endif
#if SHADED
VARYING vec3 inShade;
#endif
#if TEXTURED
VARYING vec2 uv;
VARYING vec3 added;
#endif
#if SHADOW_TAPS > 0
VARYING vec4 inShadowMap;
#endif
#if PATTERNED
VARYING vec3 inPattern;
#endif
#if GLOSSY
VARYING vec4 normalAndGloss;
VARYING vec3 halfway;
#endif
)";

// Fog, shadows and floor pattern go by the unbent point; the screen position and the direction to
// the eye use the bent one. The bend grows with the square of the distance from the pivot: a
// `curvature.x` of -0.001 lowers a point 100 units along z by 10. A `covering` of 0 keeps the
// light but leaves alpha at 0, and fog then fades it to nothing. With a texture, glow and fog
// travel apart in `added`, so the picture's colour doesn't tint them.
constexpr const char* kSurfaceVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec2 texturePoint;
layout(location = 3) in vec4 color;
layout(location = 4) in vec2 glossAndGlow;

uniform mat4 worldToClip, worldToShadow, model;
uniform mat3 normalMatrix;
uniform vec3 eye, pivot, curvature, towardsSun, sunlight, skyFill, groundFill, fogColor, emissive;
uniform vec4 tint, textureTransform, shadowBall;
uniform vec2 fogRange;
uniform float gloss, fogged, opaque, covering, shadowLift;

void main() {
  vec3 world = (model * vec4(position, 1.0)).xyz;
  vec3 away = (world - pivot) * (world - pivot);
  vec3 bent = world + vec3(curvature.y * away.z, curvature.x * away.z + curvature.z * away.x, 0.0);
  gl_Position = worldToClip * vec4(bent, 1.0);

  float range = distance(eye, world);
  float fog = fogged * smoothstep(fogRange.x, fogRange.y, range);
  vec4 paint = color * tint;
  float alpha = max(paint.a, opaque);
  vec3 extra = emissive;
  vec3 bright = vec3(1.0);
  vec3 dark = vec3(1.0);

#if !UNLIT
  vec3 facing = normalize(normalMatrix * normal);
  vec3 fill = mix(groundFill, skyFill, facing.y * 0.5 + 0.5);
  float sun = clamp(dot(facing, towardsSun) * 1.08 + 0.19, 0.0, 1.0);
  bright = mix(mix(fill, sunlight, sun), bright, glossAndGlow.y);
  dark = mix(fill, dark, glossAndGlow.y);
#endif
#if GLOSSY || ICE
  vec3 towardsEye = normalize(eye - bent);
  float grazing = 1.0 - clamp(dot(facing, towardsEye), 0.0, 1.0);
  grazing *= grazing * grazing;
#endif
#if GLOSSY
  normalAndGloss = vec4(facing, gloss * glossAndGlow.x * (1.0 - fog) * alpha);
  halfway = normalize(towardsEye + towardsSun);
  extra += skyFill * (grazing * 0.3 * gloss * glossAndGlow.x);
#endif
#if ICE
  extra += fogColor * (grazing * 0.25);
#endif
  float drifts = 1.0 - smoothstep(25.0, 80.0, range);
#if LEAN_GROUND
  inFloor = world.xz / 22.0;
#elif GROUND
  inPattern = vec3(world.xz / 22.0, drifts);
#elif ICE
  // The streaks slide as the eye moves, as a reflection would.
  inPattern = vec3((world.xz - eye.xz * 0.35) / 9.0, 0.55 * (1.0 - fog) * alpha);
#endif
#if SHADOW_TAPS > 0
  inShadowMap.xyz = (worldToShadow * vec4(world + facing * shadowLift, 1.0)).xyz * 0.5 + 0.5;
  inShadowMap.w = (1.0 - distance(world, shadowBall.xyz) / shadowBall.w) * 5.0;
#endif

  vec3 seen = paint.rgb * ((1.0 - fog) * alpha);
  extra = mix(extra, fogColor * covering, fog) * alpha;
#if TEXTURED
  uv = texturePoint * textureTransform.xy + textureTransform.zw;
  added = extra;
  extra = vec3(0.0);
#endif
#if LEAN_GROUND
  inSun = seen * bright + extra;
  inDrift = drifts * (inSun - (seen * dark + extra));
#else
  inSun = vec4(seen * bright + extra, alpha * covering);
#endif
#if SHADED
  inShade = seen * dark + extra;
#endif
})";

// Shadow and drifts lower `sun` before it mixes the two colours. Lean ground gets the same mix by
// subtraction: sunlit - shade * (sunlit - shaded). Shadows fade out over the outer fifth of their
// ball, where `inShadowMap.w` falls from 1 to 0. Highlight and ice shine come after the texture,
// or it would tint them. An `aim` of 0.965 is halfway from 0.94 to 0.99 and gives a `spot` of 0.5,
// cubed to 0.125.
constexpr const char* kSurfaceFragment = R"(
uniform sampler2D picture, pattern, ground;
uniform highp sampler2DShadow shadowMap;
uniform float shadowBlur;
out vec4 result;

void main() {
#if LEAN_GROUND
  result = vec4(inSun - texture(ground, inFloor).r * inDrift, 1.0);
#else
  result = inSun;
#endif
  float sun = 1.0;
#if SHADOW_TAPS == 1
  sun = texture(shadowMap, inShadowMap.xyz);
#elif SHADOW_TAPS > 1
  vec3 a = vec3(shadowBlur, shadowBlur * 0.4, 0.0);
  vec3 b = vec3(-a.y, a.x, 0.0);
  sun = 0.25 * (texture(shadowMap, inShadowMap.xyz + a) + texture(shadowMap, inShadowMap.xyz - a) +
                texture(shadowMap, inShadowMap.xyz + b) + texture(shadowMap, inShadowMap.xyz - b));
#endif
#if SHADOW_TAPS > 0
  sun = mix(1.0, sun, clamp(inShadowMap.w, 0.0, 1.0));
#endif
#if GROUND && !LEAN_GROUND
  sun *= 1.0 - texture(ground, inPattern.xy).r * inPattern.z;
#endif
#if SHADED
  result.rgb = mix(inShade, result.rgb, sun);
#endif
#if TEXTURED
  vec4 texel = texture(picture, uv);
  result *= texel;
  result.rgb += added * texel.a;
#endif
#if ICE
  result.rgb += texture(pattern, inPattern.xy).g * inPattern.z * sun;
#endif
#if GLOSSY
  float aim = dot(normalize(normalAndGloss.xyz), normalize(halfway));
  float spot = clamp((aim - 0.94) / 0.05, 0.0, 1.0);
  result.rgb += spot * spot * spot * normalAndGloss.w * sun * 0.75;
#endif
})";

constexpr const char* kDepthVertex = R"(
layout(location = 0) in vec3 position;
uniform mat4 modelToClip;
void main() { gl_Position = modelToClip * vec4(position, 1.0); })";

// Vertices 0 and 1 form the lower edge, 2 and 3 the upper. `horizon` is a share of the screen's
// height: at 0.4 the lower edge lies at clip y -0.2, and nothing is drawn beneath it.
constexpr const char* kSkyVertex = R"(
uniform vec3 skyColor, fogColor;
uniform float horizon;
out vec3 color;
void main() {
  float top = float(gl_VertexID / 2);
  color = mix(fogColor, skyColor, top);
  gl_Position = vec4(float(gl_VertexID % 2) * 2.0 - 1.0, mix(horizon, 1.0, top) * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr const char* kSkyFragment = R"(
in vec3 color;
out vec4 result;
void main() { result = vec4(color, 1.0); })";

}  // namespace

// Shadows and gloss read `facing`, which exists only when UNLIT is 0, so unlit features must come
// without taps or gloss. DrawQueue::Add and WorldPainter::ProgramFor see to that.
std::unique_ptr<Gl::Program> Surface(const Features& features) {
  // `:d` prints a bool as the 0 or 1 that `#if` needs. Switches that are off are defined too,
  // because GLSL ES rejects unknown names there.
  const std::string switches = fmt::format(
      "#define UNLIT {:d}\n#define GROUND {:d}\n#define ICE {:d}\n#define TEXTURED {:d}\n#define GLOSSY {:d}\n"
      "#define SHADOW_TAPS {}\n#define OPAQUE {:d}\n",
      features.shading == Shading::Unlit, features.shading == Shading::Ground, features.shading == Shading::Ice,
      features.textured, features.glossy, features.shadowTaps, features.opaque);
  return std::make_unique<Gl::Program>(switches + "#define VARYING out\n" + kVaryings + kSurfaceVertex,
                                       switches + "#define VARYING in\n" + kVaryings + kSurfaceFragment);
}

std::unique_ptr<Gl::Program> Depth() { return std::make_unique<Gl::Program>(kDepthVertex, "void main() {}"); }

std::unique_ptr<Gl::Program> Sky() { return std::make_unique<Gl::Program>(kSkyVertex, kSkyFragment); }

}  // namespace Pelmar::Engine::Shaders
