// Times the drawing of a slope with about a run's load. `pelmar-bench-render [PICTURE.png]` also saves its last frame.
#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <chrono>

#include "engine/assets/AssetSource.h"
#include "engine/core/World.h"
#include "engine/host/OffscreenContext.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MergeMeshes.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Shapes.h"
#include "engine/render/WorldBendController.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/render/particles/TrailRenderer.h"
#include "engine/ui/WorldText.h"

using namespace Pelmar::Engine;

namespace {

constexpr int kFrames = 180;
// 17 units a second at 60 frames a second; the last of the 180 frames stands at z = 179 * 17 / 60,
// about 50.7.
constexpr float kStep = 17.0f / 60;

// Returns the new child, so that a component can be added in the same expression.
GameObject& Place(GameObject& parent, Vec3 position, float scale = 1) {
  GameObject& object = parent.AddChild();
  object.SetLocalPosition(position);
  object.SetLocalScale(scale);
  return object;
}

void BuildSegment(GameObject& root, Rng& random) {
  const MeshPtr tier = Shapes::Cone(1.5f, 2.2f, 7);
  // Done once, before the mesh is shared by the 150 tiers of the segment's trees.
  tier->MakeFaceted();
  root.Add<MeshRenderer>(Shapes::Plane({80, 60}), Material{.shading = Shading::Ground});
  Place(root, {-3, 0.03f, 2})
      .Add<MeshRenderer>(Shapes::Plane({4, 8}), Material{.shading = Shading::Ice, .color = Color::Hex(0x7FD0F2)});
  for (int i = 0; i < 50; ++i) {
    // Odd trees go to one side and even ones to the other, at least 7 from the middle, which
    // leaves the rider's path clear.
    const Vec3 foot(random.Range(7.0f, 24.0f) * (i % 2 ? 1 : -1), 0, random.Range(-30.0f, 30.0f));
    GameObject& tree = Place(root, foot, random.Range(0.8f, 1.4f));
    // The tiers sit at heights 1.3, 2.3 and 3.3 with scales 1, 0.75 and 0.5, and the top one is
    // white.
    for (float level : {0.0f, 1.0f, 2.0f}) {
      Place(tree, {0, 1.3f + level, 0}, 1 - level / 4)
          .Add<MeshRenderer>(tier, Material{.color = level < 2 ? Color::Hex(0x2E9E68) : Color::White()});
    }
  }
  // Has to come after the ground, ice and trees and before the coins and the sign, which are
  // therefore left out of the merge.
  MergeMeshes(root);

  const MeshPtr coin = Shapes::Sphere(0.35f, 12);
  // Gives 15 coins, from z = -30 to 26, along a sine curve.
  for (float z = -30; z < 30; z += 4) {
    Place(root, {3 * std::sin(z / 9), 0.8f, z})
        .Add<MeshRenderer>(coin, Material{.color = Color::Hex(0xFFC928), .gloss = 1});
  }
  auto& sign = Place(root, {0, 4, 10}).Add<WorldText>("BEST <color=#FFC928>250 m</color>", 1.2f);
  sign.style.outlineWidth = 6;
  sign.style.outlineColor = Color::Hex(0x3D7DB6);
}

void BuildRider(GameObject& root) {
  AssetSource::Builtin().Load<Model>("models/riders/CHARACTER_FOX.glb")->Instantiate(root);
  // Comes after the model is instantiated, so that an animator already on the root is used and not
  // doubled.
  root.GetOrAdd<Animator>().SetController(
      std::make_shared<AnimatorController>(AnimatorController{.states = {{.name = "Wave", .clip = "wave"}}}));
  Place(root, {0, 0.1f, -0.4f})
      .Add<ParticleSystem>(ParticleSettings{.rate = 90,
                                            .box = {0.6f, 0, 0},
                                            .spread = 60,
                                            .speed = {1.5f, 4},
                                            .inheritVelocity = 0.7f,
                                            .lifetime = {0.3f, 0.6f},
                                            .gravity = 1,
                                            .size = {0.1f, 0.3f},
                                            .colors = {Color::White(), Color::Hex(0xC4DCFA)}});
  for (float x : {-0.2f, 0.2f}) {
    auto& trail = Place(root, {x, 0.03f, 0}).Add<TrailRenderer>();
    trail.width = 0.2f;
    trail.GetMaterial().color = Color::Hex(0x9DB9EE, 0.7f);
  }
}

// glFinish waits until the GPU has done the work. Without it the time would cover little more than
// handing over the commands.
template <class Work>
double Milliseconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  glFinish();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace

int main(int count, char** arguments) {
  // Declared first, so that the GL context exists before anything draws and goes only after the
  // world is destroyed.
  const OffscreenContext context;
  World world;
  Screen::SetPixels(540, 960);
  // A fixed seed builds the same slope each time, so that timings can be compared. The four
  // segments share the generator and so differ from one another.
  Rng random(1);
  for (float z : {0, 60, 120, 180}) BuildSegment(Place(ActiveScene(), {0, 0, z}), random);
  GameObject& rider = Instantiate(BuildRider);
  rider.Add<WorldBendController>().bend = {-3.7f, 1, -1.8f};
  Camera& camera = GameObject::Create().Add<Camera>();
  camera.Object().SetEulerAngles({20, 0, 0});

  RenderSystem& render = World::Get<RenderSystem>();
  // Timed by itself, to keep this cost out of the first frame's time.
  fmt::print("warm-up: {:.0f} ms\n", Milliseconds([&] { render.WarmUp(); }));
  std::vector<double> times;
  for (int frame = 0; frame < kFrames; ++frame) {
    const float z = static_cast<float>(frame) * kStep;
    // Rider and camera move before the frame is timed, so each frame draws their new places. The
    // rider sways up to 2 to either side.
    rider.SetPosition({2 * std::sin(z / 5), 0, z});
    camera.Object().SetPosition(rider.Position() + Vec3(0, 4.5f, -7));
    // The world gets a fixed step whatever the frame really took, so a slow machine simulates the
    // same motion as a fast one.
    times.push_back(Milliseconds([&] { world.Frame(1.0 / 60); }));
  }
  // Once sorted, entry 90 is the median, entry 171 the 95% mark and the last one the worst.
  std::ranges::sort(times);
  fmt::print("frame: median {:.1f} ms, 95% {:.1f} ms, worst {:.1f} ms; {} triangles, {} draw calls\n",
             times[kFrames / 2], times[kFrames * 95 / 100], times.back(), render.Stats().triangles,
             render.Stats().drawCalls);
  if (count > 1) camera.Capture().Save(arguments[1]);
}
