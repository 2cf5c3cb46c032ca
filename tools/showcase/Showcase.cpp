/*
 * Builds one demo scene in code and wires its controls together. Start() registers BuildScene
 * under a name and asks the scene manager to load it; BuildScene then creates the slope, rider,
 * particles and interface. Stage is the shared hub: the builders store references to the live
 * parts in it, and the button and slider handlers act through those references. The cheer count is
 * kept in Preferences rather than in Stage, and the status label reads it from there.
 */
#include "showcase/Showcase.h"

#include <fmt/format.h>

#include "engine/assets/AssetSource.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/render/WorldBendController.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/particles/ParticleSystem.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/events/EventSystem.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Showcase {
namespace {

using namespace Engine;

constexpr const char* kSceneName = "Showcase";
constexpr const char* kCheersKey = "ShowcaseCheers";
constexpr float kSlopeLength = 170;
constexpr float kSharpestBend = 12;

class Stage : public Component {
 public:
  // Leaves the label alone, because LateUpdate rereads the stored count. A key that has no value
  // yet relies on GetInt's default.
  void Cheer() {
    Preferences& preferences = World::Get<Preferences>();
    preferences.SetInt(kCheersKey, preferences.GetInt(kCheersKey) + 1);
    rider->SetTrigger("cheer");
    confetti->Emit(60);
  }

  // BuildScene and BuildInterface fill these in after the component is added; Cheer, LateUpdate
  // and the slider handler use them without a null check.
  Ref<Animator> rider;
  Ref<ParticleSystem> confetti;
  Ref<WorldBendController> bend;
  Ref<Label> status;

 private:
  // Adding the bool counts 1 for a pause and 0 for a resume, so pause, resume, pause gives 2.
  void OnApplicationPause(bool paused) override { pauses += paused; }
  void LateUpdate() override {
    status->text = fmt::format("<b>Cheers</b> <color=#E15D9A><size=52>{}</size></color> {}  pauses {}",
                               World::Get<Preferences>().GetInt(kCheersKey), Kit::Inline("lives"), pauses);
  }

  int pauses = 0;
};

// The place is relative to the parent, so a child also follows its parent's scale: a crown at
// height 2.5 in a tree scaled by 1.2 sits at 3.0.
GameObject& AddAt(GameObject& parent, std::string name, Vec3 place) {
  GameObject& object = parent.AddChild(std::move(name));
  object.SetLocalPosition(place);
  return object;
}

void BuildSlope(GameObject& scene) {
  // The centre lies at z = 170 / 2 - 10 = 75, which leaves 10 units of ground behind the origin.
  AddAt(scene, "Ground", {0, 0, kSlopeLength / 2 - 10})
      .Add<MeshRenderer>(Shapes::Plane({140, kSlopeLength}, 4), Material{.shading = Shading::Ground});
  // Both meshes are created once, outside the loop, and used for all 44 trees.
  const MeshPtr trunk = Shapes::Cylinder(0.25f, 1, 7);
  const MeshPtr crown = Shapes::Cone(1.3f, 3.4f, 7);
  for (int i = 0; i < 44; ++i) {
    // Odd trees go to positive x and even ones to negative x, at least 3.5 from the middle, which
    // keeps the rider's line clear. Depth runs from 3 to 3 + 1.8 * 43 = 80.4.
    const float side = i % 2 ? 1 : -1;
    GameObject& tree = AddAt(scene, "Tree", {side * Random::Range(3.5f, 7.0f), 0, 3 + 1.8f * static_cast<float>(i)});
    tree.SetLocalScale(Random::Range(0.8f, 1.3f));
    AddAt(tree, "Trunk", {0, 0.5f, 0}).Add<MeshRenderer>(trunk, Material{.color = Color::Hex(0x8A5A3B)});
    AddAt(tree, "Crown", {0, 2.5f, 0}).Add<MeshRenderer>(crown, Material{.color = Color::Hex(0x2FA56B)});
  }
  AddAt(scene, "Snowfall", {0, 7, 6})
      .Add<ParticleSystem>(ParticleSettings{.prewarm = true,
                                            .rate = 40,
                                            .box = {12, 0, 16},
                                            .direction = {0, -1, 0},
                                            .speed = {1.2f, 2},
                                            .lifetime = 5,
                                            .size = {0.1f, 0.2f}});
}

Animator& BuildRider(GameObject& scene) {
  GameObject& rider = scene.AddChild("Rider");
  rider.SetLocalEulerAngles({0, 165, 0});
  AssetSource::Builtin().Load<Model>("models/riders/CHARACTER_DUVIR.glb")->Instantiate(rider);
  Animator& animator = rider.GetOrAdd<Animator>();
  // The trigger name must match the one Stage::Cheer sets, and the state names must match those in
  // the transitions. The way back to Idle has no trigger, only an exit time.
  animator.SetController(std::make_shared<AnimatorController>(AnimatorController{
      .states = {{.name = "Idle", .clip = "idle"}, {.name = "Cheer", .clip = "success"}},
      .transitions = {{.to = "Cheer", .when = {{"cheer"}}}, {.from = "Cheer", .to = "Idle", .exitTime = 1}}}));
  return animator;
}

void BuildInterface(GameObject& root, Stage& stage) {
  using namespace Kit;
  FullCanvas(root);
  EventSystem& events = root.Add<EventSystem>();
  Text(root, "Pelmar Ridge", Top(0, 110), Title(84));
  auto& panel = Panel(root, BottomBand(20, 390, 24));
  stage.status = Text(panel, "", TopBand(36, 70, 40), Body(36));

  // The handlers capture the stage by reference, so their subscriptions are tied to its lifetime.
  const Owner owner = stage.UntilDestroyed();
  Slider& slider = SliderBar(panel, "Bend", TopLeft(200, 160, 290));
  // Maps 0..1 onto -12..12 with 0.5 as no bend; the starting value 0.75 gives (1.5 - 1) * 12 = 6.
  slider.ValueChanged().Subscribe(owner,
                                  [&stage](float value) { stage.bend->bend.y = (2 * value - 1) * kSharpestBend; });
  slider.SetValue(0.75f);
  InputBox(panel, "Name", "Type here", TopRight(180, 160, 270, 80));

  auto& buttons = Row(panel, BottomBand(44, 110));
  TextButton(buttons, "CheerButton", "CHEER", Sized(300, 0)).Clicked().Subscribe(owner, [&stage] { stage.Cheer(); });
  TextButton(buttons, "LockButton", "LOCK", Sized(260, 0), Tone::Pink).Clicked().Subscribe(owner, [&events] {
    events.SetEnabled(false);  // for good: this is what a game that hangs looks like
  });
}

void BuildScene(GameObject& scene) {
  Stage& stage = scene.AddChild("Stage").Add<Stage>();
  GameObject& camera = AddAt(scene, "Camera", {0, 3, -5.5f});
  camera.LookAt({0, 0.5f, 1});
  camera.Add<Camera>();
  stage.bend = stage.Object().Add<WorldBendController>();
  stage.bend->bend.x = -3;

  BuildSlope(scene);
  stage.rider = BuildRider(scene);
  stage.confetti = AddAt(scene, "Confetti", {0, 1.4f, 0})
                       .Add<ParticleSystem>(ParticleSettings{.spread = 40,
                                                             .speed = {3, 6},
                                                             .lifetime = 1.5f,
                                                             .gravity = 0.6f,
                                                             .size = 0.12f,
                                                             .colors = {Kit::kYellow, Color::Hex(0xE15D9A)}});
  // Comes last because the handlers dereference bend, rider and confetti, which are assigned
  // above.
  BuildInterface(scene.AddChild("Interface"), stage);
}

}  // namespace

void Start() {
  SceneManager& scenes = World::Get<SceneManager>();
  // Registration precedes loading because the load finds the scene by this name.
  scenes.Register(kSceneName, BuildScene);
  scenes.LoadAsync(kSceneName, SceneManager::LoadMode::Single);
}

}  // namespace Pelmar::Showcase
