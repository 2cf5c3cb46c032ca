/*
 * Builds the objects of one segment from its plan: the ground and sides, then the parents for
 * scenery with their merged meshes, then the props. The scenery has to come before the props,
 * since ParentFor hands out the objects that AddScenery makes. A prop is a fixed place with a body
 * inside; AddBehaviour equips the body and AddPath lets it travel. For a prop that appears, this
 * work is put into a stored function, which keeps the plan alive until it runs.
 */
#include "scenes/run/track/SegmentBuilder.h"

#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/run/Layers.h"
#include "game/run/props/PathTriggerScript.h"
#include "game/run/props/RecordedObject.h"
#include "game/run/props/Spawners.h"
#include "game/run/segments/SegmentScript.h"
#include "scenes/run/track/PropBehaviours.h"
#include "scenes/run/track/TrackEffects.h"

namespace Pelmar::Scenes {
namespace {

using Sides = Constants::SegmentSidesConnection;

// The segment is centred on its origin, so its ground runs from -30 to 30 along z.
constexpr float kLength = 60;
constexpr float kHalfRiver = 6;
constexpr float kWaterLevel = -1.2f;

BoxCollider& AddBlock(GameObject& object, Vec3 centre, Vec3 size) {
  auto& box = object.Add<BoxCollider>();
  box.center = centre;
  box.size = size;
  return box;
}

void AddRiver(GameObject& ground) {
  constexpr float kShore = kLength / 2 - kHalfRiver;
  // The river takes 6 on either side of the middle, which leaves shores of 24 centred at 18, from
  // 6 to 30. Blocks 4 thick with their centre at -2 have their top at 0.
  for (const float side : {-1.f, 1.f}) AddBlock(ground, {0, -2, side * (kHalfRiver + kShore / 2)}, {40, 4, kShore});
  // The river bed: its top is at -1.7, half a unit below the water level.
  AddBlock(ground, {0, kWaterLevel - 1.5f, 0}, {40, 2, 2 * kHalfRiver});

  // It reaches nearly to the deck, so that a fast rider can't skim across.
  GameObject& water = ground.AddChild("Water");
  water.tag = Tags::kKill;
  water.layer = Layers::kGate;
  water.Add<DeathTriggerHelper>();
  BoxCollider& depths = AddBlock(water, {0, -1.3f, 0}, {40, 2, 2 * kHalfRiver});
  depths.isTrigger = true;
  // First() ends the subscription after one touch, so a rider with several colliders, or one who
  // bobs up and down, makes a single splash.
  depths.TriggerEntered().First().Subscribe(water.UntilDestroyed(), [&water](const Ref<Collider>& rider) {
    PlaySound("Splash");
    Instantiate(
        [&](GameObject& splash) {
          splash.SetPosition(rider->Object().Position());
          AddEffect(splash, "splash");
        },
        water);
  });
}

void AddGroundAndSides(SegmentScript& segment, const SegmentPlan& plan) {
  GameObject& ground = segment.Object().AddChild("Ground");
  segment.Ground = ground;
  plan.ground->Instantiate(ground);
  if (plan.river) {
    AddRiver(ground);
  } else {
    AddBlock(ground, {0, -2, 0}, {40, 4, kLength});
  }

  GameObject& sides = segment.Object().AddChild("Sides");
  segment.Sides = sides;
  plan.forest->Instantiate(sides);
  // Low and High are alike at both ends, so half of them are turned round for variety. A segment
  // that rises or falls would then meet its neighbours at the wrong height. A river is also stored
  // as Low, hence the test of its own.
  const bool reversible = !plan.river && (plan.sides == Sides::Low || plan.sides == Sides::High);
  if (reversible && Random::Value() < 0.5f) sides.SetLocalEulerAngles({0, 180, 0});
  for (const float side : {-1.f, 1.f}) {
    // The centre is 14 out and the wall 4 thick, so its inner face is at 12, the very edge of the
    // track. It is the same on both sides and along z, so turning the sides changes nothing.
    // Without friction a rider slides along it.
    AddBlock(sides, {side * (kTrackWidth / 2 + 2), 1, 0}, {4, 10, kLength}).material = kFrictionless;
  }
}

// Dereferences both eye candy objects, so AddScenery must have set them first.
GameObject& ParentFor(const SegmentScript& segment, EyeCandy decor) {
  return decor == EyeCandy::Full   ? *segment.EYE_CANDY_FULL
         : decor == EyeCandy::Some ? *segment.EYE_CANDY
                                   : segment.Object();
}

void AddScenery(SegmentScript& segment, const SegmentPlan& plan) {
  segment.hasEyeCandy = true;
  segment.EYE_CANDY = segment.Object().AddChild("Eye Candy");
  // A child of the other one, so switching off EYE_CANDY hides the full decor too.
  segment.EYE_CANDY_FULL = segment.EYE_CANDY->AddChild("Full");
  if (!plan.river) {
    plan.trim->Instantiate(*segment.EYE_CANDY);
    plan.fullTrim->Instantiate(*segment.EYE_CANDY_FULL);
  }
  for (const SegmentPlan::Batch& batch : plan.batches) {
    // No position is set, because the props were merged at their places in the segment.
    ParentFor(segment, batch.decor).AddChild("Still Props").Add<MeshRenderer>(batch.mesh, batch.material);
  }
}

void AddPath(const PropSite& site) {
  auto& mover = AddStartLine(site).Add<PathTriggerScript>();
  mover.ObjectToMove = site.body;
  mover.ltPath = site.prop.path;
  mover.pathDuration = site.prop.seconds;
  mover.setboolparametername = kRunningBool;
  // Finds only what is on the body already, so AddPath has to follow AddBehaviour.
  mover.ObjectScript = site.body.Get<RecordedObject>();
  mover.orientObjetToPath = !mover.ObjectScript && site.prop.behaviour != "pickup";
  mover.zOffsetMin = -1;
  mover.zOffsetMax = 1;
  if (site.prop.behaviour == "giant") {
    mover.GiantYeti = true;
    mover.GiantYetiCollider = BuildGiantCollider;
  }
  site.body.SetLocalPosition(site.prop.path[0]);
  // The first heading is from point 0 to point 2, so a path that turns its body needs at least
  // three points.
  if (mover.orientObjetToPath) site.body.SetLocalRotation(Math::LookRotation(site.prop.path[2] - site.prop.path[0]));
}

void Pose(GameObject& body, const Placement& prop) {
  body.name = prop.name;
  body.SetLocalEulerAngles({0, prop.turn, 0});
  body.SetLocalScale(prop.scale);
}

void AddProp(SegmentScript& segment, const std::shared_ptr<const SegmentPlan>& plan, const Placement& prop,
             int gateId) {
  // The model is in a batch already, and without a tag the prop would get no collider either.
  if (prop.IsStill() && prop.behaviour.empty() && prop.tag.empty()) return;

  GameObject& place = ParentFor(segment, prop.decor).AddChild(prop.name);
  place.SetLocalPosition(prop.at);
  const PropSite site{segment, prop, place, place.AddChild(), gateId};
  if (prop.appears) {
    auto& spawner = AddStartLine(site).Add<WaitForPlayer>();
    spawner.Location = site.body;
    // The plan is held for the sake of `prop`.
    spawner.ObjectToCreate = [plan, site](GameObject& body) {
      Pose(body, site.prop);
      // The body that is passed in takes the role of `site.body`, which serves only as the
      // location.
      AddBehaviour({site.segment, site.prop, site.place, body, 0});
    };
  } else {
    Pose(site.body, prop);
    AddBehaviour(site);
    if (!prop.path.empty()) AddPath(site);
  }

  // The chance of a pickup already went to its spot, and would be applied twice if the place were
  // listed here too.
  if (prop.chance < 1 && prop.behaviour != "pickup") segment.RandomisedObjects.push_back({place, prop.chance});
  if (prop.boss == "alive") segment.DISABLE_OBJECTS.emplace_back(place);
  if (prop.boss == "beaten") {
    segment.ENABLE_OBJECTS.emplace_back(place);
    place.SetActive(false);
  }
}

}  // namespace

SegmentScript& BuildSegment(GameObject& root, const std::shared_ptr<const SegmentPlan>& plan, int firstGateId) {
  root.name = plan->name;
  root.layer = Layers::kDefault;
  auto& segment = root.Add<SegmentScript>();
  segment.segmentSidesParams = plan->sides;
  if (plan->limits) {
    segment.setLimits = true;
    std::tie(segment.minSpawned, segment.maxSpawned) = *plan->limits;
  }
  AddGroundAndSides(segment, *plan);
  AddScenery(segment, *plan);
  // Gates are numbered in the order of the file: from a first id of 4, two gates get 4 and 5.
  // SegmentLibrary counts them by the same test, so the two have to agree.
  int nextGateId = firstGateId;
  for (const Placement& prop : plan->placements)
    AddProp(segment, plan, prop, prop.behaviour == "gate" ? nextGateId++ : 0);
  return segment;
}

}  // namespace Pelmar::Scenes
