// Draws a segment from above, and five moments of a ghost's ride through it, and times its spawning.

#include <fmt/format.h>

#include <chrono>

#include "base/Arguments.h"
#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Bundle.h"
#include "engine/core/World.h"
#include "engine/host/OffscreenContext.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Shapes.h"
#include "game/character/RandomizedCharacter.h"
#include "game/run/Layers.h"
#include "game/run/segments/SegmentScript.h"
#include "scenes/run/track/PickupTemplates.h"
#include "scenes/run/track/SegmentLibrary.h"

namespace {

using namespace Pelmar;

constexpr char kUsage[] = "usage: pelmar-segment MOUNTAIN SEGMENT FILE.png [X OF THE RIDE]\n";
// The size of one picture. The output is a strip of six, 1920 wide: the view from above and five
// of the ride.
constexpr int kWidth = 320;
constexpr int kHeight = 568;
constexpr float kSpeed = 17;
// Where the ghost is when each picture is taken. They must ascend, as it only ever moves forward.
constexpr float kPictureSpots[] = {-42, -28, -14, 0, 14};

// Takes the first pickup that isn't excluded, with no chance involved, so a segment looks the same
// in every run. Gives null if all are excluded.
CollectableTemplatePtr AddPickup(GameObject& spot, const std::vector<std::string>& excluded) {
  for (const char* name : kPickupNames) {
    if (std::ranges::count(excluded, name) > 0) continue;
    const CollectableTemplatePtr pickup = Scenes::PickupTemplate(name);
    Instantiate(pickup->build, spot);
    return pickup;
  }
  return nullptr;
}

SegmentScript& Spawn(const SegmentTemplate& from, float z) {
  SegmentScript& segment = Instantiate([&](GameObject& root) -> SegmentScript& {
    // Placed before it is built, so that the parts are made at their final spot.
    root.SetPosition({0, 0, z});
    return from.build(root);
  });
  // Set before Setup, so that the segment has it from the start of its setup.
  segment.addCollectable = AddPickup;
  segment.Setup(false, EyeCandy::Full);
  return segment;
}

double SpawnMilliseconds(World& world, const SegmentTemplate& from) {
  // An odd number, so the sorted list has a true middle, the eleventh. The median keeps a slow
  // first spawn from spoiling the result.
  constexpr int kTimes = 21;
  std::vector<double> times;
  for (int i = 0; i < kTimes; ++i) {
    const auto start = std::chrono::steady_clock::now();
    SegmentScript& segment = Spawn(from, 0);
    // The clock stops here, so clearing away isn't counted.
    times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    Destroy(segment.Object());
    segment.Object().SetActive(false);
    // A frame without any time passing, to let the removal go through before the next spawn.
    world.Frame(0, false);
  }
  std::ranges::sort(times);
  return times[kTimes / 2];
}

/// It passes through obstacles, but sets off every trigger.
void BuildGhost(GameObject& root) {
  root.tag = Tags::kPlayer;
  root.layer = Layers::kRider;
  root.Add<Rigidbody>().isKinematic = true;
  root.Add<SphereCollider>().radius = 0.35f;
  root.Add<MeshRenderer>(Shapes::Sphere(0.45f), Material{.color = Color::Hex(0xE15D9A)});
}

void Paste(const Image& picture, Image& strip, int column) {
  for (int y = 0; y < kHeight; ++y)
    std::copy_n(picture.At(0, y), kWidth * Image::kChannels, strip.At(column * kWidth, y));
}

void Run(Arguments& arguments) {
  const std::string bundle = "LEVEL_" + arguments.Text("a mountain") + "_COMMON_DLC";
  const std::string name = arguments.Text("a segment");
  const std::string output = arguments.Text("a file");
  // The ride's x is optional and defaults to 0. All arguments are read before the context is
  // opened, so a bad call ends before any real work.
  const float x = arguments.Empty() ? 0 : arguments.Number("an x");
  arguments.End();

  const OffscreenContext context;
  World world;
  Layers::Apply();
  const auto folder = Files::BakedContentFolder() / "bundles";
  // The index gives the file's name for a bundle. With no text entry there, the bundle's own name
  // is tried.
  const std::string file = Json::Parse(Files::Read(folder / "index.json"))[bundle].AsString().value_or(bundle);
  Bundle mountain(bundle, Files::Read(folder / file));
  Scenes::SegmentLibrary library(mountain);
  // Timed while the world is still empty, before the runouts and the ghost are in it.
  fmt::print("{}: spawns in {:.2f} ms\n", name, SpawnMilliseconds(world, *library.Get(name)));

  // Neighbours before and after the segment, which itself stands at 0, so that the pictures don't
  // end in empty space.
  for (const float z : {-60.f, 60.f, 120.f}) Spawn(*library.Get("runout"), z);
  // Spectators come from the player's catalogues, which aren't loaded here.
  for (auto* spectator : Spawn(*library.Get(name), 0).Object().GetAllInChildren<RandomizedCharacter>()) {
    spectator->SetEnabled(false);
  }
  GameObject& ghost = Instantiate([x](GameObject& root) {
    // Starts well ahead of the first picture, 43 m or 127 frames, so the segment has time to react
    // to it.
    root.SetPosition({x, 0.5f, -85});
    BuildGhost(root);
  });

  auto& camera = GameObject::Create("Camera").Add<Camera>();
  camera.targetTexture = std::make_shared<RenderTexture>(kWidth, kHeight);
  Image strip(kWidth * (1 + std::size(kPictureSpots)), kHeight);
  // One frame before the first picture, so that what was just spawned has been updated once.
  world.Frame(0.02, false);
  camera.orthographic = true;
  camera.orthographicSize = 31;
  camera.Object().SetPosition({0, 30, 0});
  // Straight down, for the view from above.
  camera.Object().SetEulerAngles({90, 0, 0});
  Paste(camera.Capture(), strip, 0);

  camera.orthographic = false;
  camera.Object().SetEulerAngles({22, 0, 0});
  int column = 0;
  for (const float z : kPictureSpots) {
    while (ghost.Position().z < z) {
      // 17 m/s for 0.02 s is 0.34 m a step, matching the time the world is given next. Small steps
      // matter: a jump to the spot would skip the triggers on the way.
      ghost.Translate(kForward * kSpeed * 0.02f);
      world.Frame(0.02, false);
    }
    // Behind and above the ghost, placed only once it has arrived.
    camera.Object().SetPosition(ghost.Position() + Vec3(0, 5, -8));
    // Counted up before use, since column 0 holds the view from above.
    Paste(camera.Capture(), strip, ++column);
  }
  strip.Save(output, Image::Alpha::Drop);
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Inside the try, so that errors from the arguments are reported as well. The usage follows
    // every error, whatever its cause.
    Arguments arguments(argc, argv);
    Run(arguments);
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar-segment: {}\n{}", error.what(), kUsage);
    return 1;
  }
}
