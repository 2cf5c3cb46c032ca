/*
 * Checks the steering by itself, fed with made-up touches, and then the whole rider on a bare
 * slope. The fixture swaps the menu for a large box as ground, adds a joystick and has the
 * ActiveCharacterManager create the rider. SetOff starts the ride, and tests then read speed,
 * place and heading through the manager. After a Reset the rider is gone, so Create has to come
 * before the next SetOff.
 */
#include "Journey.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/puppet/ThirdPersonControl.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/SceneManager.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/BlendShapeAnimator.h"
#include "game/character/CharacterPuppet.h"
#include "game/character/CharacterRecordingReferece.h"
#include "game/character/CharacterSetupScript.h"
#include "game/run/Layers.h"
#include "game/run/Messages.h"
#include "game/run/RunInstances.h"
#include "game/state/IStateHolder.h"
#include "scenes/kit/Basics.h"

namespace Pelmar::Testing {
namespace {

TEST(Steering, FollowsThePlaceTheKnobAndTheHold) {
  // Measured from 500, a touch at 900 is 400 away and gives 0.7, and one at 400 is 100 away on the
  // other side and gives -0.35: a quarter of the way gives half the value. With the knob's x at 1,
  // 0.7 becomes 1.2; with its y at 1 it turns round to -0.21. Holding raises the value to 0.8636
  // at 0.7 seconds, and it is back at 0.7 by 2.9.
  const struct {
    float joystickX;
    Vec2 knob;
    float held;
    float value;
  } cases[] = {{900, {0, 0}, 0, 0.7f},    {400, {0, 0}, 0, -0.35f},  {900, {0, 0}, 0.7f, 0.8636f},
               {900, {0, 0}, 2.9f, 0.7f}, {900, {0, 0}, 1e6f, 0.7f}, {900, {1, 0}, 0, 1.2f},
               {900, {0, 1}, 0, -0.21f},  {100, {0, -1}, 0, -1.05f}};
  for (const auto& row : cases) {
    // A new one for each row, so that no hold or swing carries over.
    Steering steering;
    steering.jposRaw = row.knob;
    steering.Hold({row.joystickX, 500, 1000}, row.held);
    EXPECT_NEAR(steering.value, row.value, 1e-3f) << row.joystickX << " held " << row.held;
    EXPECT_EQ(steering.turnSpeedModifier, std::abs(steering.value));
  }
}

TEST(Steering, SwingsBackOnceWhenLetGo) {
  Steering steering;
  steering.jposRaw = {1, 0};
  steering.Grab({900, 500, 1000});
  float widest = 0;
  for (int step = 0; step < 200; ++step) {
    // Each call moves the swing on by a step, so letting go has to be repeated. The value passes
    // through zero to about -0.416 on the other side, then settles at 0.
    steering.Release();
    widest = std::min(widest, steering.value);
  }
  EXPECT_NEAR(widest, -0.416f, 0.017f);
  EXPECT_NEAR(steering.value, 0, 1e-4f);
}

/// The player's rider on a bare slope with a joystick.
class Riding : public Journey {
 protected:
  // The factor that SetOff gives to the manager enters the speed squared: 4.2 times 4.2 is 17.64.
  // The two must be changed together.
  static constexpr float kTopSpeed = 4.2f * 4.2f;

  void SetUp() override {
    Start("--account veteran");
    Play("until scene Menu");
    World::Get<SceneManager>().UnloadAsync("Menu");
    Wait(0.1);
    // The box is 2 high around y -1, so its surface lies at y 0. It reaches from z -100 to 900,
    // which bounds how long a test can ride.
    ground = AddBox({0, -1, 400}, {600, 2, 1000});
    GameObject& canvas = GameObject::Create("Joystick");
    Kit::FullCanvas(canvas);
    GameObject& stick = Kit::Group(canvas, "Stick");
    stick.Add<Joystick>();
    stick.Add<GestureJoystickInstance>();
    Create();
  }

  static ActiveCharacterManager& Manager() { return *ActiveCharacterManager::Instance(); }
  static CharacterSetupScript& Rider() { return *Manager().Character(); }
  static Vec3 Place() { return Manager().CharacterControllerPosition(); }
  static float Speed() { return glm::length(Rider().PlayerRigidbody->Velocity()); }

  static GameObject& AddBox(Vec3 at, Vec3 size, std::string tag = {}, bool trigger = false) {
    GameObject& object = GameObject::Create();
    object.SetPosition(at);
    object.tag = std::move(tag);
    auto& box = object.Add<BoxCollider>();
    box.size = size;
    box.isTrigger = trigger;
    return object;
  }

  void Wait(double seconds) { GetDriver().Wait(seconds); }

  void Create() {
    Manager().CreateCharacter();
    Wait(0.1);
  }

  void SetOff() {
    Manager().MaxSpeedModifierFactor = 4.2f;
    Manager().RestartRoutines();
    Manager().StartGame();
    // Time enough to reach the top speed, which tests check right after this.
    Wait(1);
  }

  std::shared_ptr<int> Count(const Stream<>& stream) {
    // Shared with the subscription, which lasts until the world quits and would outlive a plain
    // local counter.
    const auto count = std::make_shared<int>(0);
    stream.Subscribe(World::UntilQuit(), [count] { ++*count; });
    return count;
  }

  Ref<GameObject> ground;
};

TEST_F(Riding, TheJoystickTurnsTheRiderWithinItsLimits) {
  SetOff();
  EXPECT_NEAR(Speed(), kTopSpeed, 0.01f);
  EXPECT_EQ(Manager().CharacterPuppet()->Heading(), 0);
  EXPECT_NEAR(Manager().Distance().Value(), Place().z, 2.5f);

  const auto taps = Count(Run::ReceiveAsUnit<Run::RunTapMessage>());
  Play("press 0.9 0.8\nwait 0.5");
  EXPECT_NEAR(Manager().CharacterPuppet()->Heading(), 46, 3);
  Wait(1);
  // The heading stops at 85 degrees, however long the joystick is held.
  EXPECT_NEAR(Manager().CharacterPuppet()->Heading(), 85, 0.01f);
  EXPECT_NEAR(Manager().PivotPointPosition().x, Place().x / 2, 0.3f);
  Play("release\npress 0.1 0.8\nwait 1.3\nrelease\nwait 0.1");
  EXPECT_LT(Manager().CharacterPuppet()->Heading(), 0);
  // Two presses make two taps, and holding adds none.
  EXPECT_EQ(*taps, 2);
}

TEST_F(Riding, TheBodyJumpsCrouchesAndTurnsWithAnAnimationWhenAsked) {
  SetOff();
  CharacterPuppet& body = *Manager().CharacterPuppet();
  ThirdPersonControl::State& wish = body.userControl->state;
  wish.jump = true;
  Wait(0.4);
  wish.jump = false;
  EXPECT_NEAR(Place().y, 1.6f, 0.2f);
  Wait(1);
  EXPECT_TRUE(body.onGround);

  // Read while standing, as the measure for the crouch and for the return from it.
  const float height = body.capsule->height;
  wish.crouch = true;
  Wait(0.1);
  EXPECT_FLOAT_EQ(body.capsule->height, height * body.crouchCapsuleScaleMlp);
  wish.crouch = false;
  // Of this movement just the turn by 10 degrees may reach the body. The 50 to the side must not,
  // so x stays below 1.
  body.Move({50, 0, 0}, Math::Euler({0, 10, 0}));
  Wait(0.1);
  EXPECT_FLOAT_EQ(body.capsule->height, height);
  EXPECT_NEAR(body.Heading(), 10, 0.01f);
  EXPECT_LT(Place().x, 1);
}

TEST_F(Riding, BoostsAddUpAndDontOutliveTheFinishOrAReset) {
  SetOff();
  for (int cake = 0; cake < 5; ++cake) Manager().Boost(9);
  Wait(3);
  // Five boosts together give a factor of 1.2, which counts squared: 17.64 times 1.44 is about
  // 25.4. They still hold after 3 seconds and are over half a second later.
  EXPECT_NEAR(Speed(), kTopSpeed * 1.44f, 0.01f);
  Wait(0.5);
  EXPECT_NEAR(Speed(), kTopSpeed, 0.01f);

  Manager().Boost();
  // Retard is asked for twice, and both streams must report their end although the rider slows
  // down once.
  const auto first = Count(Manager().Retard()), second = Count(Manager().Retard());
  Wait(2);
  EXPECT_EQ(*first + *second, 2);
  EXPECT_NEAR(Speed(), 0, 0.01f);

  SetOff();
  Manager().Boost();
  Manager().LoseBalance(0.5f);
  Play("press 0.9 0.8\nwait 0.3\nrelease");
  // The reset comes while a boost, a stumble and the swing back of the joystick are all under way.
  // None of them may touch the next rider.
  Manager().Reset();
  EXPECT_FALSE(Manager().Boosting());
  EXPECT_EQ(Manager().MaxSpeedModifierFactor, 4.2f);
  Create();
  SetOff();
  EXPECT_NEAR(Speed(), kTopSpeed, 0.01f);
  EXPECT_NEAR(Manager().CharacterPuppet()->Heading(), 0, 0.5f) << "the old swing back is forgotten";
}

TEST_F(Riding, ASkipDropsThePausedRiderAndIdlesItOnlyOnce) {
  SetOff();
  // Pausing and going on at once must leave the ride as it was.
  Manager().TogglePause();
  Manager().TogglePause();
  Wait(1.5);
  EXPECT_NEAR(Speed(), kTopSpeed, 0.01f);

  Manager().TogglePause();
  Wait(0.2);
  const float z = Place().z;
  // Lowers the surface from 0 to -25 under the paused rider. It must drop straight down, keeping
  // its x and z, and report a single landing.
  ground->SetPosition({0, -26, 400});
  const auto landings = Count(Manager().SwitchToIdleAfterGrounded());
  Wait(3);
  EXPECT_EQ(*landings, 1);
  EXPECT_LT(glm::distance(Place(), Vec3(0, -25, z)), 0.05f);

  Manager().TogglePause();
  Manager().SetIdle(false);
  Rider().PlayerRigidbody->AddForce({0, 30, 0}, ForceMode::Impulse);
  Wait(3);
  EXPECT_NEAR(Speed(), kTopSpeed, 0.01f);
}

TEST_F(Riding, IceWeakensTheSteeringAndAWallEndsInOneTumble) {
  SetOff();
  // The ice begins 2 ahead of the rider and ends 18 ahead. At 17.64 a second the rider is about 14
  // further after 0.8 seconds, still on it, and about 26 after 1.5 seconds, past it.
  AddBox(Place() + kForward * 10.f, {20, 2, 16}, Constants::IceZoneTag, true);
  AddBox({0, 0, 60}, {20, 20, 0.1f}, Tags::kKill);
  const auto deaths = Count(Run::ReceiveAsUnit<Run::PlayerDeathMessage>());
  Wait(0.8);
  EXPECT_EQ(Manager().TurnSpeed(), 0.5f);
  Wait(0.7);
  EXPECT_EQ(Manager().TurnSpeed(), Constants::DEFAULT_CHARACTER_BASE_ROTATION);
  EXPECT_TRUE(Manager().CharacterPuppet()->IsBalanced());

  GetDriver().RunUntil([&] { return *deaths > 0; }, "the crash", 5);
  // Killing a rider that has already crashed must still complete, but send no second death
  // message: one of each makes 2.
  const auto over = Count(Manager().KillMe());
  Wait(3.1);
  EXPECT_EQ(*deaths + *over, 2);
  const GameObject& hips = Manager().CharacterRecordingReferece()->GetHips();
  // The wall stands at z 60, so the hips must come to rest in front of it, and tilted by more than
  // 40 degrees.
  EXPECT_NEAR(hips.Position().z, 56, 3.5f);
  EXPECT_GT(Math::Angle(hips.Up(), kUp), 40);
}

TEST_F(Riding, SlotsDressTheRiderAndFollowUpgrades) {
  const auto texture = [](const GameObject& part) { return part.GetInChildren<Renderer>()->GetMaterial().texture; };
  const std::string hat = "CLOTHING_HAT_VIKING";
  Player().SetEquippedAccessory(Constants::HatSlot, hat);
  // The flower gives way to the viking hat, and neither EMPTY nor the gear may change the hat
  // after that. GEAR_NONE comes last, and the rider must then show its board and no other gear.
  for (const char* item : {"CLOTHING_HAT_FLOWER", "CLOTHING_HAT_VIKING", "EMPTY", "GEAR_SNOWBOARD_SURF", "GEAR_NONE"}) {
    Manager().Equip(item);
  }
  Wait(0.1);
  ASSERT_EQ(Rider().HeadwearSlot->ChildCount(), 1);
  EXPECT_EQ(Rider().HeadwearSlot->Child(0).name, hat);
  for (const auto& part : Rider().GearComponents) {
    EXPECT_EQ(part.MeshRenderer->Object().ActiveSelf(), part.Type == GearComponentType::Board);
  }
  const TexturePtr plain = texture(*Rider().HeadwearSlot);
  // Just the player's data changes here; the hat already worn must follow it with another texture.
  Player().SetItemStage(hat, 1);
  Wait(0.1);
  EXPECT_NE(texture(*Rider().HeadwearSlot), plain);

  Rider().AssignAccessory(Constants::HatSlot, Rider().Object().AddChild(), nullptr);
  Wait(0.1);
  EXPECT_EQ(Rider().HeadwearSlot->ChildCount(), 0);

  const std::string code = Player().LastPlayedCharacter();
  Player().SetItemStage(code, 1);
  Wait(0.1);
  // The character's own stage is checked on a newly created rider, whose face must not have the
  // texture of stage 0.
  Manager().Reset();
  Create();
  EXPECT_NE(texture(Rider().FaceAnimation->Object()), Hub().GetCharacterStageTexture(code, 0));
}

TEST_F(Riding, ChangingRidersLeavesExactlyOne) {
  // The second change comes without a wait, before the first has settled, and still one rider may
  // be left.
  for (const char* code : {"CHARACTER_FOX", "CHARACTER_BUNNY"}) Manager().Equip(code);
  Wait(0.1);
  EXPECT_EQ(Manager().OriginObject().ChildCount(), 1);

  Manager().EquipAfterPurchase("CHARACTER_UNICORN", 160);
  Wait(1.9);
  // After a purchase the new rider is not ready at 1.9 seconds, but must be by 5.2.
  EXPECT_FALSE(Rider().isReady);
  Wait(3.3);
  EXPECT_TRUE(Rider().isReady);
  EXPECT_EQ(Manager().CharacterShortCode(), "CHARACTER_UNICORN");
  EXPECT_NEAR(Manager().GetPlayerMesh()->EulerAngles().y, 160, 0.1f);
  EXPECT_EQ(Manager().OriginObject().ChildCount(), 1);

  Manager().EquipAfterPurchase("CHARACTER_FROG", 0);
  // Reset falls into the change after a purchase. The wait of 5.2 seconds is as long as the change
  // above was given, so a rider that still arrived late would be found.
  Manager().Reset();
  Wait(5.2);
  EXPECT_EQ(Manager().OriginObject().ChildCount(), 0);
}

}  // namespace
}  // namespace Pelmar::Testing
