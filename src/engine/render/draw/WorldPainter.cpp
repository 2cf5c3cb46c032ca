/*
 * Draws a DrawQueue through GL: depths into a shadow map, then sky and surfaces into whatever
 * framebuffer the caller has bound. DrawShadows has to run before DrawItems for the same queue,
 * because it sets `shadowTaps` and fills the map, and these pick the programs and the texture to
 * bind. Surface programs are built on first need and kept by feature set. EndFrame lets go of the
 * still map once a frame passes without using it.
 */
#include "engine/render/draw/WorldPainter.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <utility>

#include "engine/render/draw/FloorPattern.h"

namespace Pelmar::Engine {
namespace {

// Unit 0 is left to a material's own picture: SetView sets no unit for that sampler, and GL starts
// it at 0.
constexpr int kPatternUnit = 1;
constexpr int kShadowUnit = 2;
constexpr int kGroundUnit = 3;
/// Texels of the ground's shade to one of the pattern: at two, the steps between them don't show.
constexpr int kGroundMagnified = 2;
/// In texels of the shadow map: how far the taps spread, and how far a surface is lifted clear of its own shadow.
constexpr float kShadowBlur = 0.75f;
constexpr float kShadowLift = 1.6f;

void Enable(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

DrawStats DrawTriangles(const DrawQueue::Item& item) {
  Enable(GL_CULL_FACE, !item.material->doubleSided);
  // A mirroring matrix, such as a scale of -1 along x, has a negative determinant and turns the
  // winding round. Without the swap its outside would be culled.
  glFrontFace(glm::determinant(glm::mat3(item.matrix)) < 0 ? GL_CCW : GL_CW);
  item.mesh->Bind();
  // GL takes an offset into the bound buffer as a pointer.
  glDrawElements(
      GL_TRIANGLES, static_cast<GLsizei>(item.range.count), GL_UNSIGNED_INT,
      reinterpret_cast<const void*>(item.range.first * sizeof(std::uint32_t)));  // NOLINT(performance-no-int-to-ptr)
  return {.triangles = static_cast<int>(item.range.count / 3), .drawCalls = 1};
}

void SetItem(Gl::Program& program, const DrawQueue::Item& item) {
  const Material& material = *item.material;
  program.Set("model", item.matrix);
  // The inverse transpose keeps normals square to the surface when the scale differs by axis.
  program.Set("normalMatrix", glm::transpose(glm::inverse(glm::mat3(item.matrix))));
  program.Set("tint", material.color.Rgba());
  program.Set("emissive", material.emissive.Rgb());
  program.Set("gloss", material.gloss);
  program.Set("fogged", material.fogged ? 1.0f : 0.0f);
  program.Set("opaque", material.blending == Blending::Opaque ? 1.0f : 0.0f);
  // Additive output gets alpha 0, so the one blend function in DrawItems keeps all that lies
  // behind and adds to it.
  program.Set("covering", material.blending == Blending::Additive ? 0.0f : 1.0f);
  if (!material.texture) return;
  program.Set("textureTransform", Vec4(material.textureScale, material.textureOffset));
  material.texture->Bind();
}

}  // namespace

// Delegates so that one generated image feeds both textures; the temporary lives until the other
// constructor is done.
WorldPainter::WorldPainter() : WorldPainter(MakeFloorPattern()) {}

WorldPainter::WorldPainter(const Image& pattern)
    : floorPattern(pattern, {.repeat = true}),
      groundShade(pattern.width * kGroundMagnified, pattern.height * kGroundMagnified, Texture::Format::Alpha,
                  {.smooth = false, .repeat = true}) {
  groundShade.Update(0, 0, groundShade.Width(), groundShade.Height(), MagnifiedGroundShade(pattern, kGroundMagnified));
}

void WorldPainter::BeginDepth(DepthTarget& target, int size, bool clear) {
  glBindFramebuffer(GL_FRAMEBUFFER, target.framebuffer.Name());
  // Storage made by glTexStorage2D can't be resized, so another size takes a new texture.
  if (!target.map.Exists() || size != target.size) {
    target.size = size;
    target.map.Release();
    glBindTexture(GL_TEXTURE_2D, target.map.Name());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, size, size);
    for (GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER}) {
      glTexParameteri(GL_TEXTURE_2D, filter, GL_LINEAR);
    }
    for (GLenum wrap : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) glTexParameteri(GL_TEXTURE_2D, wrap, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, target.map.Name(), 0);
    glBindTexture(GL_TEXTURE_2D, 0);
  }
  glViewport(0, 0, size, size);
  // glClear obeys the depth mask, which DrawItems leaves off after transparent things.
  glDepthMask(GL_TRUE);
  if (clear) glClear(GL_DEPTH_BUFFER_BIT);
}

DrawStats WorldPainter::DrawDepths(const DrawQueue& queue, std::span<const DrawQueue::Item* const> items,
                                   float offset) {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  // Pushes the stored depths away from the sun, more on slopes, so that lit faces don't shadow
  // themselves.
  glPolygonOffset(offset, 8);
  depth->Use();
  DrawStats stats;
  for (const DrawQueue::Item* item : items) {
    depth->Set("modelToClip", queue.shadows.worldToClip * item->matrix);
    stats += DrawTriangles(*item);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  return stats;
}

DrawStats WorldPainter::BeginWithStill(const DrawQueue& queue, std::span<const DrawQueue::Item* const> items,
                                       std::vector<Caster> keys, float offset) {
  const int size = queue.shadows.mapSize;
  DrawStats stats;
  // The kept map serves again only at the same size and for the same casters in the same order.
  if (!still.map.Exists() || still.size != size || keys != stillCasters) {
    BeginDepth(still, size);
    stats = DrawDepths(queue, items, offset);
    stillCasters = std::move(keys);
  }
  stillUsed = true;
  // No clear is needed, since the copy below overwrites the whole map. Depth copies demand equal
  // formats and GL_NEAREST; both maps come from BeginDepth at one size.
  BeginDepth(shadows, size, false);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, still.framebuffer.Name());
  glBlitFramebuffer(0, 0, size, size, 0, 0, size, size, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, shadows.framebuffer.Name());
  return stats;
}

// Unless there are no casters, this leaves the shadow map's framebuffer and viewport set, so the
// caller has to set its own before drawing the picture.
DrawStats WorldPainter::DrawShadows(const DrawQueue& queue, const RenderQuality& quality) {
  shadowTaps = queue.casters.empty() ? 0 : quality.blurShadows ? 4 : 1;
  if (shadowTaps == 0) return {};
  const ShadowView view{queue.shadows.worldToClip, queue.shadows.mapSize, quality.blurShadows ? 2.5f : 1.5f};
  std::vector<const DrawQueue::Item*> moving;
  // Only a camera that looks at one small thing keeps a map for what stands still: a slope's view moves on, and a map
  // of its size would only hold memory.
  if (queue.view.shadowRadius <= 0) {
    // With the view forgotten, every caster counts as moving when a small ball next appears.
    lastView.reset();
    for (const DrawQueue::Item& item : queue.casters) moving.push_back(&item);
    BeginDepth(shadows, view.mapSize);
    return DrawDepths(queue, moving, view.offset);
  }
  std::vector<Caster> casters;
  casters.reserve(queue.casters.size());
  for (const DrawQueue::Item& item : queue.casters) {
    casters.push_back(
        {item.mesh->Revision(), item.range.first, item.range.count, item.matrix, item.material->doubleSided});
  }
  // A rider that moves on a podium that doesn't: only the rider is drawn each time.
  std::vector<const DrawQueue::Item*> stillItems;
  std::vector<Caster> stillKeys;
  // Traced for podium and rider: in the first frame nothing matches, so both are drawn as moving.
  // In the second the podium matches and is drawn into the still map, which is copied. From the
  // third on its key is unchanged, and only the rider is drawn over the copy.
  const bool sameView = lastView == view;
  for (std::size_t index = 0; index < casters.size(); ++index) {
    const bool stood = sameView && std::ranges::find(lastCasters, casters[index]) != lastCasters.end();
    (stood ? stillItems : moving).push_back(&queue.casters[index]);
    if (stood) stillKeys.push_back(casters[index]);
  }
  // Replaced only after the loop, which compares with the values of the call before.
  lastView = view;
  lastCasters = std::move(casters);

  DrawStats stats;
  if (stillItems.empty()) {
    BeginDepth(shadows, view.mapSize);
  } else {
    stats += BeginWithStill(queue, stillItems, std::move(stillKeys), view.offset);
  }
  stats += DrawDepths(queue, moving, view.offset);
  return stats;
}

void WorldPainter::EndFrame() {
  if (!std::exchange(stillUsed, false)) {
    still.map.Release();
    stillCasters.clear();
  }
}

void WorldPainter::BeginBackdrop() {
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glDepthMask(GL_FALSE);
  // Flattens all that follows to the far plane, so it hides nothing nearer. Against a cleared
  // depth of 1 it passes only because the test is GL_LEQUAL; GL_LESS would refuse it.
  glDepthRangef(1, 1);
}

void WorldPainter::EndBackdrop() { glDepthRangef(0, 1); }

DrawStats WorldPainter::DrawSky(const Atmosphere& atmosphere) {
  glDisable(GL_BLEND);
  // The strip's winding could disagree with the glFrontFace left by the last mesh.
  glDisable(GL_CULL_FACE);
  sky->Use();
  sky->Set("skyColor", atmosphere.skyColor.Rgb());
  sky->Set("fogColor", atmosphere.fogColor.Rgb());
  sky->Set("horizon", atmosphere.horizon);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  return {.triangles = 2, .drawCalls = 1};
}

DrawStats WorldPainter::DrawItems(const DrawQueue& queue, std::span<const DrawQueue::Item> items, bool opaque) {
  if (items.empty()) return {};
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  // Transparent things are tested against depth but don't write it, or one drawn early could hide
  // another behind it.
  glDepthMask(opaque);
  Enable(GL_BLEND, !opaque);
  // The shaders put out colours already multiplied by alpha, hence GL_ONE: white at alpha 0.5
  // arrives as 0.5 and isn't halved again.
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  // Trails and lines lie on the ground, but their vertices aren't its own, so the two bend a little differently.
  Enable(GL_POLYGON_OFFSET_FILL, !opaque);
  glPolygonOffset(-2, -8);
  floorPattern.Bind(kPatternUnit);
  groundShade.Bind(kGroundUnit);
  glActiveTexture(GL_TEXTURE0 + kShadowUnit);
  glBindTexture(GL_TEXTURE_2D, shadowTaps > 0 ? shadows.map.Name() : 0);
  glActiveTexture(GL_TEXTURE0);

  DrawStats stats;
  const Gl::Program* current = nullptr;
  for (const DrawQueue::Item& item : items) {
    Gl::Program& program = ProgramFor(item);
    // Uniforms belong to a program, so the view is sent again at each switch: items needing A, B,
    // A send it three times.
    if (&program != current) SetView(program, queue);
    current = &program;
    SetItem(program, item);
    stats += DrawTriangles(item);
  }
  glDisable(GL_POLYGON_OFFSET_FILL);
  glBindVertexArray(0);
  return stats;
}

Gl::Program& WorldPainter::ProgramFor(const DrawQueue::Item& item) {
  const Material& material = *item.material;
  // Differences that don't matter are folded away so that materials share programs: `opaque` is
  // told only for ground, gloss only for lit things.
  const Shaders::Features features{
      .shading = material.shading,
      .textured = material.texture != nullptr,
      .glossy = material.shading == Shading::Lit && material.gloss > 0,
      .shadowTaps = item.shadowed ? shadowTaps : 0,
      .opaque = material.shading == Shading::Ground && material.blending == Blending::Opaque};
  // The index inserts an empty pointer for a new combination, whose program is then built here, in
  // the middle of drawing.
  std::unique_ptr<Gl::Program>& program = surfaces[features];
  if (!program) program = Shaders::Surface(features);
  return *program;
}

void WorldPainter::SetView(Gl::Program& program, const DrawQueue& queue) const {
  const View& view = queue.view;
  const Atmosphere& air = view.atmosphere;
  program.Use();
  program.Set("worldToClip", view.worldToClip);
  program.Set("eye", view.position);
  program.Set("pivot", view.bend.pivot);
  program.Set("curvature", view.bend.curvature);
  program.Set("towardsSun", glm::normalize(air.towardsSun));
  program.Set("sunlight", air.sunlight.Rgb());
  program.Set("skyFill", air.skyFill.Rgb());
  program.Set("groundFill", air.groundFill.Rgb());
  program.Set("fogColor", air.fogColor.Rgb());
  // smoothstep is undefined unless its first edge is below the second: a fog from 50 to 50 becomes
  // 50 to 50.01.
  program.Set("fogRange", Vec2(air.fogStart, std::max(air.fogEnd, air.fogStart + 0.01f)));
  program.Set("pattern", kPatternUnit);
  program.Set("ground", kGroundUnit);
  program.Set("shadowMap", kShadowUnit);
  if (shadowTaps == 0) return;
  program.Set("worldToShadow", queue.shadows.worldToClip);
  program.Set("shadowBall", Vec4(queue.shadows.center, queue.shadows.radius));
  // In world units: a texel of 0.05 lifts surfaces by 0.08 along their normals.
  program.Set("shadowLift", queue.shadows.texel * kShadowLift);
  // In map coordinates, 0 to 1: with 1500 texels a side, 0.75 of one is 0.0005.
  program.Set("shadowBlur", kShadowBlur / static_cast<float>(shadows.size));
}

}  // namespace Pelmar::Engine
