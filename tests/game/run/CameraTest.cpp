/*
 * Checks the run camera: a rig that follows the rider, its pivot child that swings and zooms, the
 * component that hides things in the pivot's view, and the backdrop layers that are tied to the
 * rig.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiImage.h"
#include "game/run/Layers.h"
#include "game/run/camera/AutoCamModified.h"
#include "game/run/camera/ClearCamPath.h"
#include "game/run/camera/ParalaxEffect.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class RunCamera : public WorldTest {
 protected:
  RunCamera() {
    rig.Object().AddChild("Pivot").SetLocalPosition({0, 0, -10});
    rig.SetTarget(&rider);
  }

  GameObject& rider = GameObject::Create();
  AutoCamModified& rig = GameObject::Create().Add<AutoCamModified>();
};

TEST_F(RunCamera, FollowsWithinItsLimitsUntilItIsStopped) {
  rig.rightLimit = 5;
  rider.SetPosition({20, -25, 100});
  RunFor(5);
  EXPECT_LT(glm::distance(rig.Object().Position(), Vec3(5, -25, 100)), 0.01f);
  rig.StopFollow();
  rider.SetPosition({0, 0, 0});
  RunFor(1);
  EXPECT_NEAR(rig.Object().Position().z, 100, 0.01f);
}

TEST_F(RunCamera, SwingsAndZoomsInRealTimeAndOneOfEachAtOnce) {
  Frames();
  Time::SetScale(0.3f);
  rig.Pivot().RotateAround(rider.Position(), kUp, 10);
  // The pivot already stands at 10 degrees, yet -30 is a target and not a step: the end is 330,
  // not 340. At a time scale of 0.3 only real time gets it there within 1.05 s.
  rig.RotateCamToPos(-30, 1);
  rig.ZoomCam(4, 1);
  // Ignored, as the zoom to 4 is still running.
  rig.ZoomCam(9, 0.1f);
  RunFor(1.05);
  EXPECT_NEAR(rig.Pivot().EulerAngles().y, 330, 0.1f);
  EXPECT_NEAR(glm::length(rig.Pivot().Position()), 4, 0.01f);

  rig.ZoomCam(8, 1);
  RunFor(0.5);
  // With true this stops the running zoom and starts none: halfway from 4 to 8, the distance stays
  // at 6.
  rig.ZoomCam(1, 1, true);
  RunFor(1);
  EXPECT_NEAR(glm::length(rig.Pivot().Position()), 6, 0.1f);
}

TEST_F(RunCamera, HidesOnlyDeadlyThingsAndOnlyWhileTheyAreInTheWay) {
  rig.Pivot().Add<Camera>();
  auto& path = rig.Pivot().Add<ClearCamPath>();
  GameObject& thing = GameObject::Create();
  auto& shape = thing.Add<BoxCollider>();
  const auto& look = thing.AddChild().Add<MeshRenderer>();
  path.OnTriggerEnter(shape);
  EXPECT_TRUE(look.Enabled());
  thing.tag = Tags::kKill;
  path.OnTriggerEnter(shape);
  EXPECT_FALSE(look.Enabled());
  path.OnTriggerExit(shape);
  EXPECT_TRUE(look.Enabled());
  path.OnTriggerEnter(shape);
  Frames();
  // Disabling the component while the thing is still hidden has to show it again.
  path.SetEnabled(false);
  EXPECT_TRUE(look.Enabled());
}

TEST_F(RunCamera, ClearsItsViewFurtherOnlyOnceItHasClosedInOnTheEnd) {
  GameObject& eye = rig.Pivot();
  eye.Add<Camera>();
  eye.Add<Rigidbody>().isKinematic = true;
  auto& volume = eye.Add<BoxCollider>();
  volume.isTrigger = true;
  // The trigger reaches from 0 to 4 in front of the eye. The tree stands at 5.5, outside it until
  // the eagle eye brings in its reach of 3.
  volume.center = {0, 0, 2};
  volume.size = {2, 2, 4};
  rig.ClearCamPathScript = eye.Add<ClearCamPath>();
  rig.ClearCamPathScript->eagleEyeReach = 3;
  GameObject& tree = GameObject::Create();
  tree.tag = Tags::kKill;
  tree.SetPosition(eye.Position() + Vec3(0, 0, 5.5f));
  tree.Add<BoxCollider>();
  const auto& look = tree.Add<MeshRenderer>();

  RunFor(0.1);
  EXPECT_TRUE(look.Enabled()) << "beyond the trigger while riding";
  rig.ToggleEagleEye(true);
  RunFor(0.1);
  EXPECT_FALSE(look.Enabled());
  rig.ToggleEagleEye(false);
  RunFor(0.1);
  EXPECT_TRUE(look.Enabled());
  EXPECT_EQ(volume.size.z, 4);
}

TEST_F(RunCamera, TheBackdropsLayersMultiplyUp) {
  rig.leftLimit = -13;
  auto& paralax = GameObject::Create().Add<ParalaxEffect>();
  paralax.acMod = rig;
  for (const float modifier : {2.f, 3.f}) paralax.layers.push_back({GameObject::Create().Add<UiImage>(), modifier});
  Frames();
  // The modifiers build on each other: 3 is applied to the first layer's -10, giving -30. On the
  // bare movement it would give -15.
  paralax.UpdateParalaxLayers({1, 0});
  EXPECT_EQ(paralax.layers[0].image->Rectangle().AnchoredPosition(), Vec2(-10, 0));
  EXPECT_EQ(paralax.layers[1].image->Rectangle().AnchoredPosition(), Vec2(-30, 0));
}

}  // namespace
}  // namespace Pelmar
