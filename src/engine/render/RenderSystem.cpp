/*
 * Draws a frame in steps tied to the phases: cameras are told in Layout, everything is drawn in
 * Draw, and cameras are told again at the end of the frame. DrawScreen sends the ordered cameras
 * through DrawCamera into `frame` and puts the interface on top, and Present later copies `frame`
 * to the window. Captures take the same path into `scrap`, so the frame waiting to be presented
 * stays as it was. The counts in `stats` start afresh in DrawCameras and grow with each step after
 * it.
 */
#include "engine/render/RenderSystem.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <set>
#include <tuple>

#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/WorldBendController.h"
#include "engine/render/draw/WorldPainter.h"
#include "engine/render/gl/Clear.h"

namespace Pelmar::Engine {
namespace {

// GL gives no version string when no context is current.
bool HasContext() { return glGetString(GL_VERSION) != nullptr; }

// Asks about the framebuffer bound for drawing, so the answer depends on which target was begun
// last.
bool Multisampled() {
  GLint samples = 0;
  glGetIntegerv(GL_SAMPLE_BUFFERS, &samples);
  return samples != 0;
}

// For the other ways of clearing, ClearFor leaves the colour alone unless the backdrop brings a
// floor.
bool ClearsColor(const Camera& camera) {
  return camera.clear == Camera::Clear::Sky || camera.clear == Camera::Clear::Color;
}

// Only clears that include colour are counted; one of depth alone adds nothing to the stats.
DrawStats ClearTo(Color color, GLbitfield buffers) {
  Gl::Clear(color, buffers);
  return {.colorClears = (buffers & GL_COLOR_BUFFER_BIT) != 0 ? 1 : 0};
}

// The order of the cases matters: a camera that clears nothing ignores even a floor, and a floor
// replaces the camera's own colour. Otherwise depth is cleared, and colour only if the camera asks
// for it and no backdrop hides it.
DrawStats ClearFor(const Camera& camera, const Atmosphere& atmosphere, const BackdropCover& backdrop) {
  if (camera.clear == Camera::Clear::Nothing) return {};
  if (backdrop.floor) return ClearTo(*backdrop.floor, GL_DEPTH_BUFFER_BIT | GL_COLOR_BUFFER_BIT);
  Color color = camera.clear == Camera::Clear::Sky ? atmosphere.fogColor : camera.backgroundColor;
  // The screen is made opaque, while a texture keeps the camera's alpha and so can have a
  // see-through background.
  if (!camera.targetTexture) color.a = 1;
  return ClearTo(color, GL_DEPTH_BUFFER_BIT | (ClearsColor(camera) && !backdrop.hides ? GL_COLOR_BUFFER_BIT : 0));
}

/// A software rasteriser compiles a shader anew for each way of blending and of sampling, and for textures
/// whose sides are no powers of two, with mipmaps or without: a run's clouds of snow are the latter, and appear only
/// once it has begun.
std::vector<Material> UsualMaterials() {
  // A side of 4 stands for the powers of two, and 5 for all other sizes. Only the kind of texture
  // matters here, so no pixels are filled in.
  const auto picture = [](TextureOptions options, int side = 4) {
    return std::make_shared<Texture>(side, side, Texture::Format::Rgba, options);
  };
  std::vector<Material> materials = {{.shading = Shading::Ground},
                                     {.shading = Shading::Ice},
                                     {.shading = Shading::Unlit},
                                     {.blending = Blending::Alpha},
                                     Material::Sprite(),
                                     Material::Sprite(picture({})),
                                     Material::Sprite(picture({.mipmaps = true})),
                                     Material::Sprite(picture({}, 5)),
                                     Material::Sprite(picture({.mipmaps = true}, 5))};
  // Three textures, none among them, with and without gloss: six more materials.
  for (const TexturePtr& texture : {TexturePtr(), picture({}), picture({.smooth = false, .repeat = true})}) {
    for (float gloss : {0.0f, 1.0f}) materials.push_back({.texture = texture, .gloss = gloss});
  }
  return materials;
}

}  // namespace

RenderSystem::RenderSystem() = default;

// The context may go with the world, and shared textures outlive both.
RenderSystem::~RenderSystem() { Gl::GpuObject::ReleaseAll(); }

// Finds the known names anywhere in the renderer's name. Without a context there is no name, and
// the answer is false.
bool RenderSystem::IsSoftware() {
  const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
  const std::string_view renderer = name ? name : "";
  return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader"},
                             [&](const char* known) { return renderer.find(known) != std::string_view::npos; });
}

// `IsSoftware` is asked even if a quality is set, since the argument of `value_or` is worked out
// first; the drawing methods check for a context before they come here.
RenderQuality RenderSystem::CurrentQuality() const {
  return quality.value_or(IsSoftware() ? RenderQuality::Fast() : RenderQuality::Fine());
}

// Made at first use, which the callers reach only once they have found a context.
WorldPainter& RenderSystem::Painter() {
  if (!painter) painter = std::make_unique<WorldPainter>();
  return *painter;
}

// The cameras' callbacks run even where nothing can be drawn, as only Draw looks for a context.
void RenderSystem::Run(Phase phase) {
  if (phase == Phase::Layout) Notify(false);
  if (phase == Phase::Draw) Draw();
  if (phase == Phase::EndOfFrame) {
    Notify(true);
    Texture::LetGoOfLooks();
  }
}

void RenderSystem::Notify(bool drawn) {
  // A callback may disable or destroy cameras and so change `cameras`. The loop therefore walks a
  // copy and checks each camera again when its turn comes.
  const std::vector<const Camera*> ordered = CamerasInOrder();
  for (const Ref<const Camera>& camera : std::vector<Ref<const Camera>>(ordered.begin(), ordered.end())) {
    if (!camera || !camera->IsActiveAndEnabled()) continue;
    if (drawn) {
      camera->postRender.OnNext();
    } else {
      camera->preCull.OnNext();
      camera->preRender.OnNext();
    }
  }
}

std::vector<const Camera*> RenderSystem::CamerasInOrder() const {
  // False sorts before true, so cameras with a texture come first and the screen's cameras can
  // show what they drew: a texture camera of order 5 goes before a screen camera of order 0.
  const auto rank = [](const Camera* camera) { return std::pair(!camera->targetTexture, camera->order); };
  std::vector<const Camera*> ordered;
  // Inserting after equals keeps cameras of the same order as they were enabled.
  for (const Camera* camera : cameras)
    ordered.insert(std::ranges::upper_bound(ordered, rank(camera), {}, rank), camera);
  return ordered;
}

// Where several lightings or bends are enabled, the one enabled last counts. A camera's own
// atmosphere goes before any lighting's, and an orthographic camera is never bent.
View RenderSystem::ViewOf(const Camera& camera, Vec2 pixels) const {
  const bool bent = camera.bent && !camera.orthographic && !bends.empty();
  return {.position = camera.Object().Position(),
          .rotation = camera.Object().Rotation(),
          .worldToClip = camera.WorldToClip(pixels.x / pixels.y),
          .bend = bent ? bends.back()->Current() : Bend(),
          .atmosphere = camera.atmosphere.value_or(lightings.empty() ? Atmosphere() : lightings.back()->atmosphere),
          .shadowDistance = showShadows ? camera.shadowDistance : 0,
          .shadowAhead = camera.shadowBall ? camera.shadowBall->ahead : 0,
          .shadowRadius = camera.shadowBall ? camera.shadowBall->radius : 0};
}

void RenderSystem::DrawCamera(const Camera& camera, const Output& output) {
  RenderTexture* texture = camera.targetTexture.get();
  const Vec2 pixels = texture ? camera.Pixels() : Vec2(output.width, output.height);
  DrawQueue queue(ViewOf(camera, pixels), output.quality.shadowMapSize);
  for (const Renderer* renderer : renderers) {
    // The mask has a bit for each layer: 5 lets layers 0 and 2 through. `& 31` keeps the shift
    // within 32 bits, so layer 33 is tested as layer 1.
    if (camera.cullingMask >> (renderer->Object().layer & 31) & 1) renderer->Submit(queue);
  }
  queue.Sort();

  // Shadows come before the target is begun, as everything from the clear onwards has to go to
  // that target.
  stats += Painter().DrawShadows(queue, output.quality);
  if (texture) {
    texture->BeginDrawing(output.quality.samples);
  } else {
    output.screen.Begin(output.width, output.height, output.quality.samples);
  }
  // Without a GPU, clearing the colour of a frame costs as much as drawing a large picture, but a picture's plain
  // part costs more to draw than to clear.
  const BackdropCover cover = canvases ? canvases->CoverOf(camera, pixels) : BackdropCover{};
  glDisable(GL_DEPTH_TEST);
  // Copying into the target waits for all that was asked of it before, a clear too, which would then be done on its
  // own. A backdrop's copy that comes first, floor and all, leaves only depth to clear, and that goes with the world,
  // each tile cleared just before it is drawn.
  const bool first = canvases && cover.hides && !Multisampled();
  // DrawUnder runs once for a camera, either here before the clear or below after it, and the last
  // argument tells which.
  const DrawStats under = first ? canvases->DrawUnder(camera, pixels, true) : DrawStats{};
  // If the backdrop has drawn, a cover without a floor is passed on, so that only depth is cleared
  // and the picture stays. If it drew nothing, the real cover decides.
  stats += ClearFor(camera, queue.view.atmosphere, under.drawCalls > 0 ? BackdropCover{.hides = true} : cover);
  if (canvases && !first) stats += canvases->DrawUnder(camera, pixels, false);
  stats += under;
  stats += Painter().DrawOpaque(queue);

  // The sky and the canvases behind follow the opaque things but precede the transparent ones,
  // which must blend over them.
  Painter().BeginBackdrop();
  if (camera.clear == Camera::Clear::Sky) stats += Painter().DrawSky(queue.view.atmosphere);
  if (canvases) stats += canvases->DrawBehind(camera, pixels);
  Painter().EndBackdrop();

  stats += Painter().DrawTransparent(queue);
  // Canvases in front cover the world whatever its depth.
  glDisable(GL_DEPTH_TEST);
  if (canvases) stats += canvases->DrawInFront(camera, pixels);
  if (texture) texture->EndDrawing();
}

bool RenderSystem::DrawCameras(const std::vector<const Camera*>& ordered, const Output& output, bool overlayFollows) {
  stats = {};
  // Texture cameras are sorted first, so this is the first camera to touch the screen.
  const auto first = std::ranges::find_if(ordered, [](const Camera* camera) { return !camera->targetTexture; });
  const bool bare = first == ordered.end() && overlayFollows;
  // A first screen camera that leaves colour alone, or none at all, would show what an earlier
  // picture left there, so the screen is made black. When an overlay follows and no camera draws
  // to the screen, that is left to DrawScreen.
  if (!bare && (first == ordered.end() || !ClearsColor(**first))) {
    output.screen.Begin(output.width, output.height, output.quality.samples);
    stats += ClearTo(Color::Black(), GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  for (const Camera* camera : ordered) DrawCamera(*camera, output);
  return bare;
}

void RenderSystem::DrawScreen(const Output& output) {
  const bool bare = DrawCameras(CamerasInOrder(), output, true);
  // If the screen is bare, it has not been begun yet, and a texture camera's target may have been
  // the last one.
  output.screen.Begin(output.width, output.height, output.quality.samples);
  // The interface may hide the whole screen, and then a clear would be wasted.
  const std::optional<Color> clear = bare ? std::optional(Color::Black()) : std::nullopt;
  glDisable(GL_DEPTH_TEST);
  if (canvases) {
    stats += canvases->DrawOverlay(Vec2(output.width, output.height), clear);
  } else if (clear) {
    stats += ClearTo(*clear, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
}

void RenderSystem::Draw() {
  const glm::ivec2 pixels = Screen::Pixels();
  if (!HasContext()) return;
  DrawScreen({frame, pixels.x, pixels.y, CurrentQuality()});
  // There is no painter until a camera has been drawn or WarmUp has run.
  if (painter) painter->EndFrame();
}

// The frame is centred without scaling: 800 by 600 in a window of 1000 by 800 starts at 100, 100.
// In a smaller window the offsets turn negative and the edges are cut off evenly.
void RenderSystem::Present(int windowWidth, int windowHeight) {
  if (frame.Exists()) frame.Resolve();
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // A frame of the window's size covers it all, so the clear is skipped.
  if (windowWidth != frame.Width() || windowHeight != frame.Height()) ClearTo(Color::Black(), GL_COLOR_BUFFER_BIT);
  if (!frame.Exists()) return;
  const int left = (windowWidth - frame.Width()) / 2;
  const int bottom = (windowHeight - frame.Height()) / 2;
  glBlitFramebuffer(0, 0, frame.Width(), frame.Height(), left, bottom, left + frame.Width(), bottom + frame.Height(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

// Textures that cameras draw into are redrawn too, in the fine quality, and `stats` then tells of
// the capture. Without a context the image has the right size but nothing drawn in it.
Image RenderSystem::Capture(int width, int height) {
  if (!HasContext()) return {width, height};
  DrawScreen({scrap, width, height, RenderQuality::Fine()});
  return scrap.Read();
}

Image RenderSystem::Capture(const Camera& last) {
  const glm::ivec2 pixels = last.Pixels();
  if (!HasContext()) return {pixels.x, pixels.y};
  std::vector<const Camera*> ordered;
  for (const Camera* camera : CamerasInOrder()) {
    // For a camera on the screen, all texture cameras and the screen's earlier ones are drawn
    // first. For one with a texture, only earlier cameras of that same texture are, and other
    // textures stay as they are.
    const bool sameTarget = camera->targetTexture == last.targetTexture;
    if (camera == &last || (sameTarget && camera->order > last.order)) break;
    if (sameTarget || !last.targetTexture) ordered.push_back(camera);
  }
  // Added outside the loop, so a camera that is not enabled can be captured as well.
  ordered.push_back(&last);
  // Recordings do this many times a second, so it takes the game's own quality.
  DrawCameras(ordered, {scrap, pixels.x, pixels.y, CurrentQuality()}, false);
  return last.targetTexture ? last.targetTexture->Read() : scrap.Read();
}

void RenderSystem::WarmUp() {
  // Only the compiling matters, so a tiny picture will do.
  constexpr int kSide = 16;
  if (!HasContext()) return;
  std::vector<Material> materials = UsualMaterials();
  // Most renderers differ from others only in what the shaders are told, which compiles nothing.
  using Compiled = std::tuple<Shading, Blending, const Texture*, bool, bool>;
  std::set<Compiled> seen;
  for (const Renderer* renderer : renderers) {
    for (const Material& material : renderer->materials) {
      // Gloss counts only as some or none: 0.3 and 0.8 share a key, and the second is skipped.
      const Compiled key{material.shading, material.blending, material.texture.get(), material.gloss > 0,
                         material.doubleSided};
      if (seen.insert(key).second) materials.push_back(material);
    }
  }

  const RenderQuality current = CurrentQuality();
  const MeshPtr quad = Shapes::Quad();
  // Any distance above zero will do to have shadows in the view; with shadows off it is zero, as
  // in ViewOf.
  DrawQueue queue(View{.shadowDistance = showShadows ? 10.0f : 0.0f}, current.shadowMapSize);
  for (const Material& material : materials) {
    // Each material is drawn both with and without received shadows.
    for (bool shadowed : {false, true}) queue.Add(*quad, {&material, 1}, Mat4(1), {.receiveShadows = shadowed});
  }
  Painter().DrawShadows(queue, current);
  // Uses the samples of real frames, so that the state matches theirs.
  scrap.Begin(kSide, kSide, current.samples);
  Painter().DrawOpaque(queue);
  Painter().BeginBackdrop();
  Painter().DrawSky({});
  // The canvases are warmed up twice, here in the backdrop's state and below without the depth
  // test, as they are drawn in both.
  if (canvases) canvases->WarmUp(Vec2(kSide));
  Painter().EndBackdrop();
  Painter().DrawTransparent(queue);
  glDisable(GL_DEPTH_TEST);
  if (canvases) canvases->WarmUp(Vec2(kSide));
  // Waits until GL has done all of it, so the work falls here and not in a later frame.
  glFinish();
  // Every program is built by now: what the compiler holds for the next one would stay in memory for nothing.
  glReleaseShaderCompiler();
}

}  // namespace Pelmar::Engine
