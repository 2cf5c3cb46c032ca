/*
 * Builds track segments in a simulated world, sends a ghost body through them and checks what they
 * report and where things end up. The fixture ties this together: a spawned segment asks a hook
 * for its pickups, the hook hands out whatever `pickup` holds at that moment, and rides advance
 * the world frame by frame. A test that wants another pickup therefore sets it before it spawns.
 */
#include <set>

#include "base/Files.h"
#include "base/Json.h"
#include "engine/assets/Bundle.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Joint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Renderer.h"
#include "game/run/Layers.h"
#include "game/run/Messages.h"
#include "game/run/pickups/Checkpoint.h"
#include "game/run/pickups/Pickups.h"
#include "game/run/props/LooseProps.h"
#include "game/run/props/PathTriggerScript.h"
#include "game/run/props/Spawners.h"
#include "game/run/segments/SegmentScript.h"
#include "scenes/run/track/PickupTemplates.h"
#include "scenes/run/track/SegmentLibrary.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

using Names = std::vector<std::string>;

Bundle OpenMountain(const std::string& mountain) {
  // The index maps a bundle's full name to the file that holds it, so the name serves both as the
  // key here and as the bundle's own name.
  const auto folder = Files::BakedContentFolder() / "bundles";
  const std::string name = "LEVEL_" + mountain + "_COMMON_DLC";
  return {name, Files::Read(folder / *Json::Parse(Files::Read(folder / "index.json"))[name].AsString())};
}

struct TrackTest : WorldTest {
  TrackTest() { Layers::Apply(); }

  SegmentScript& Spawn(const SegmentTemplatePtr& from, float z = 0) {
    SegmentScript& segment = Instantiate([&](GameObject& root) -> SegmentScript& {
      root.SetPosition({0, 0, z});
      return from->build(root);
    });
    // Captures `this` rather than the template, so a later change of `pickup` takes effect. An
    // excluded name puts nothing at the spot and returns null.
    segment.addCollectable = [this](GameObject& spot, const Names& excluded) -> CollectableTemplatePtr {
      if (std::ranges::count(excluded, pickup->name) > 0) return nullptr;
      Instantiate(pickup->build, spot);
      return pickup;
    };
    segment.Setup(false, EyeCandy::Some);
    return segment;
  }

  /// A body that sets off triggers and passes through everything else.
  void Ride(float x, float fromZ, float toZ, std::string_view tag = Tags::kPlayer) {
    GameObject& ghost = Instantiate([&](GameObject& root) {
      root.tag = tag;
      // Any tag other than the player's puts the body on the recorded layer.
      root.layer = tag == Tags::kPlayer ? Layers::kRider : Layers::kRecorded;
      root.SetPosition({x, 0.7f, fromZ});
      root.Add<Rigidbody>().isKinematic = true;
      root.Add<SphereCollider>().radius = 0.33f;
    });
    // A step of 0.3 is less than the sphere's diameter of 0.66, so successive positions overlap
    // and a thin trigger isn't jumped over. From -30 to -20 takes 34 frames. If `fromZ` is not
    // below `toZ`, no frame passes at all.
    while (ghost.Position().z < toZ) {
      ghost.Translate(kForward * 0.3f);
      Frames();
    }
    Destroy(ghost);
  }

  template <class Message>
  const int& Count() {
    // The subscriber shares ownership of the counter, so the returned reference stays good as long
    // as the subscription does. Callers must bind it by reference, as a copy would stay at 0.
    const auto count = std::make_shared<int>();
    Broker::Receive<Message>().Subscribe(bag, [count](const Message&) { ++*count; });
    return *count;
  }

  // Has to be declared before `library`, which is built from it.
  Bundle mountain = OpenMountain("FRESHSNOW");
  Scenes::SegmentLibrary library{mountain};
  CollectableTemplatePtr pickup = Scenes::PickupTemplate("Marshmellow");
};

TEST_F(TrackTest, EverySegmentOfEveryMountainCanBeBuiltAndRiddenThrough) {
  pickup = Scenes::PickupTemplate("Coin");
  for (const char* code : {"FRESHSNOW", "SUNBEACH", "STARFALL"}) {
    Bundle bundle = OpenMountain(code);
    Scenes::SegmentLibrary segments(bundle);
    const Json names = Json::Parse(bundle.Read("segments.json"));
    // Without a lower bound, an empty list would let the loop below pass with nothing tested.
    ASSERT_GE(names.Items().size(), 20u);
    for (const Json& name : names.Items()) {
      SCOPED_TRACE(code + (" " + name.Dump()));
      GameObject& root = Spawn(segments.Get(*name.AsString())).Object();
      Ride(0, -90, 30);
      for (const Rigidbody* body : root.GetAllInChildren<Rigidbody>()) {
        // A body lower than -3 has dropped through the ground. Beach balls are exempt.
        if (!body->Object().Get<BeachBall>()) EXPECT_GT(body->Object().Position().y, -3) << body->Object().Path();
      }
      Destroy(root);
      Frames();
    }
  }
}

TEST_F(TrackTest, GatesAreNumberedAlongTheLevelAndReportOnce) {
  const auto track = library.Sequence({"gates", "plain", "gates_flip", "finish"});
  // Slots are 60 apart, so the four segments stand at 0, 60, 120 and 180.
  for (std::size_t slot = 0; slot < track.size(); ++slot) Spawn(track[slot], 60 * static_cast<float>(slot));
  std::vector<int> reached;
  Broker::Receive<Run::CheckpointReachedMessage>().Subscribe(
      bag, [&](const auto& message) { reached.push_back(message.Checkpoint->Id()); });
  const int& missed = Count<Run::CheckpointMissedMessage>();
  const int& finished = Count<Run::FinishReachedMessage>();

  Ride(-4, -30, 190);
  // Goes along the other side and stops at 150, short of the finish segment at 180. The totals are
  // compared only after both rides, so a gate that reported again would show up in them.
  Ride(4, -30, 150);
  EXPECT_EQ(reached, (std::vector{1, 4}));
  EXPECT_EQ(missed, 2);
  EXPECT_EQ(finished, 1);
}

TEST_F(TrackTest, PickupsCountOnceAndComeBackForTheReplay) {
  const SegmentTemplatePtr items = library.Get("items");
  SegmentScript& segment = Spawn(items);
  // The parentheses matter: they make `itemCount` copies of the name.
  EXPECT_EQ(segment.GetPickupDecisions(), Names(items->itemCount, "Marshmellow"));
  // Goes by the renderer, because a pickup that was taken must be able to show again after a
  // reset.
  const auto shown = [&] {
    return std::ranges::count_if(segment.Object().GetAllInChildren<Collectable>(),
                                 [](Collectable* each) { return each->Object().Get<Renderer>()->Enabled(); });
  };
  const int& picked = Count<Run::CollectablePickedMessage>();
  Frames();
  const int objects = GameObject::LiveCount();

  Ride(-3, -30, -20);
  EXPECT_EQ(shown(), 4);
  segment.ResetReplay(0);
  EXPECT_EQ(shown(), 5);
  Ride(-3, -30, -20);
  // Goes on to z 0, past where the player stopped, yet only one of the five may be gone. `picked`
  // staying at 1 shows that neither ride after the reset counts again.
  Ride(-3, -30, 0, Tags::kRecorded);
  EXPECT_EQ(shown(), 4) << "the replay takes only what the player took";
  EXPECT_EQ(picked, 1);
  RunFor(5);
  EXPECT_EQ(GameObject::LiveCount(), objects) << "bursts clean up";
}

TEST_F(TrackTest, ACakeIsNoItem) {
  pickup = Scenes::PickupTemplate("CakeQuarter");
  // A cake keeps its own collected state, and taking it must not send the message that ordinary
  // pickups send.
  const Ref<Cake> cake = Spawn(library.Get("jump")).Object().GetInChildren<Cake>();
  const int& picked = Count<Run::CollectablePickedMessage>();
  Ride(0, 10, 20);
  EXPECT_TRUE(cake->IsCollected());
  EXPECT_EQ(picked, 0);
}

TEST_F(TrackTest, PoolsExcludeByName) {
  // Vectors compare element by element, so the order of the names counts too.
  EXPECT_EQ(SegmentScript::SetupExclusions({.PickupPool = 0}), (Names{"Coin", "CakeQuarter", "Marshmellow"}));
  EXPECT_EQ(SegmentScript::SetupExclusions({.PickupPool = 5}), Names{"CakeQuarter"});
  EXPECT_EQ(SegmentScript::SetupExclusions({.PickupPool = -1}), Names{});
}

TEST_F(TrackTest, RandomPropsVaryWithinTheirLimits) {
  std::set<std::vector<int>> outcomes;
  for (int i = 0; i < 40; ++i) {
    SegmentScript& segment = Spawn(library.Get("high_rocks"));
    Frames();
    // A prop counts as kept while its reference still leads to an object, which is why a frame
    // passes first.
    const auto kept = std::ranges::count_if(segment.RandomisedObjects,
                                            [](const PotentialObject& prop) { return bool(prop.SceneObject); });
    EXPECT_TRUE(kept == 3 || kept == 4) << kept;
    outcomes.insert(segment.GetRemovedObjects());
    Destroy(segment.Object());
  }
  // Repeats fall together in the set, so this asks for at least six different outcomes from 40
  // spawns.
  EXPECT_GT(outcomes.size(), 5u);
}

TEST_F(TrackTest, AMoverWaitsForTheRiderAndRewindsForTheReplay) {
  SegmentScript& segment = Spawn(library.Get("boss_b"));
  const auto& trigger = *segment.Object().GetInChildren<PathTriggerScript>();
  const auto x = [&] { return trigger.ObjectToMove->Position().x; };
  RunFor(1);
  EXPECT_EQ(x(), 10);
  Ride(0, -30, -20);
  RunFor(4);
  EXPECT_NEAR(x(), -10, 0.01);

  segment.Crash();
  segment.ResetReplay(trigger.TriggerTime + 9);
  EXPECT_NEAR(x(), -10, 0.01);
  // The path runs from 10 to -10, so halfway is 0. A further quarter of the duration makes three
  // quarters: 10 - 20 * 0.75 = -5.
  segment.ResetReplay(trigger.TriggerTime + trigger.pathDuration / 2);
  EXPECT_NEAR(x(), 0, 0.1);
  RunFor(trigger.pathDuration / 4);
  EXPECT_NEAR(x(), -5, 0.2);
  // The second that follows runs past the moment of the first trigger, yet the mover stays put:
  // rewound to before it, it waits for a rider again and not for the time.
  segment.ResetReplay(trigger.TriggerTime - 0.5f);
  RunFor(1);
  EXPECT_EQ(x(), 10);

  segment.FixLastSpawnedSegmentOnBossKill();
  EXPECT_FALSE(trigger.Object().ActiveInHierarchy());
}

TEST_F(TrackTest, AMeteorLandsSolidAndIsRearmedForTheReplay) {
  Bundle starfall = OpenMountain("STARFALL");
  // The temporary library lasts until Spawn returns, while the bundle lasts for the whole test.
  SegmentScript& segment = Spawn(Scenes::SegmentLibrary(starfall).Get("meteors"));
  const auto& meteor = *segment.Object().GetInChildren<MetorScript>();
  // Needs both signs at once: the explosion is showing and the collider has turned from a trigger
  // into a solid one.
  const auto landed = [&] { return meteor.explosion->ActiveSelf() && !meteor.Object().Get<Collider>()->isTrigger; };
  RunFor(1);
  EXPECT_FALSE(landed());
  Ride(0, -70, -30);
  EXPECT_TRUE(landed());
  segment.Crash();
  segment.ResetReplay(0);
  Frames(3);
  EXPECT_FALSE(landed());
}

TEST_F(TrackTest, ATreeFallsAcrossTheTrackBeforeTheRiderIsThere) {
  GameObject& tree = Spawn(library.Get("timber")).Object().GetInChildren<HingeJoint>()->Object();
  const Vec3 foot = tree.Position();
  RunFor(2);
  EXPECT_GT(tree.Up().y, 0.95);
  // Passes at x 11 and stops 8 short of the foot, so the tree must be down before a rider would
  // reach it. An `Up().x` above 0.97 means it lies within about 14 degrees of the x axis.
  Ride(11, -60, foot.z - 8);
  EXPECT_GT(tree.Up().x, 0.97);
  EXPECT_LT(glm::distance(tree.Position(), foot), 1.5) << "it turns about a point just above its foot";
}

TEST_F(TrackTest, ARiverHasOneBridge) {
  const auto& chooser = *Spawn(library.Get("river")).Object().GetInChildren<TestBridgeSEgment>();
  Frames();
  EXPECT_EQ(std::ranges::count_if(chooser.bridgeVariations, [](const auto& each) { return each->ActiveSelf(); }), 1);
}

}  // namespace
}  // namespace Pelmar
