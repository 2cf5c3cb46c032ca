#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Subject.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

using ::testing::ElementsAre;
using Trace = std::vector<std::string>;
using SceneTest = WorldTest;

struct Probe : Component {
  explicit Probe(std::shared_ptr<Trace> shared) : trace(std::move(shared)) {}
  void Note(const std::string& what) { trace->push_back(Object().name + what); }
  void Awake() override { Note(".awake"); }
  void OnEnable() override { Note(".enable"); }
  void Start() override { Note(".start"); }
  void FixedUpdate() override { Note(".fixed"); }
  void Update() override { Note(".update"); }
  void LateUpdate() override { Note(".late"); }
  void OnDisable() override { Note(".disable"); }
  void OnDestroy() override { Note(".destroy"); }
  void OnTriggerEnter(Collider& other) override { Note(".touches " + other.Object().name); }
  void OnApplicationPause(bool paused) override { Note(paused ? ".pause" : ".resume"); }
  void OnApplicationQuit() override { Note(".quit"); }
  std::shared_ptr<Trace> trace;
};

Routine Count(int* ticks, Action each = {}) {
  while (true) {
    co_await NextFrame();
    ++*ticks;
    if (each) each();
  }
}

void ExpectNear(Vec3 actual, Vec3 expected) { EXPECT_LT(glm::distance(actual, expected), 1e-3f); }

TEST_F(SceneTest, CallbacksComeInOrder) {
  const auto trace = std::make_shared<Trace>();
  GameObject& root = Instantiate([&](GameObject& object) {
    object.name = "a";
    object.Add<Probe>(trace);
    object.Add<BoxCollider>().isTrigger = true;
    object.Add<Rigidbody>().isKinematic = true;
    object.AddChild("b").Add<Probe>(trace);
    EXPECT_TRUE(trace->empty());
  });
  EXPECT_THAT(std::exchange(*trace, {}), ElementsAre("a.awake", "b.awake", "a.enable", "b.enable"));
  GameObject::Create("floor").Add<BoxCollider>();
  auto& scenes = World::Get<SceneManager>();
  scenes.NotifyPause(true);
  scenes.NotifyPause(false);
  EXPECT_THAT(std::exchange(*trace, {}), ElementsAre("a.pause", "b.pause", "a.resume", "b.resume"));

  root.Child(0).SetActive(false);
  Rx::Timer(0).Subscribe(bag, [=] { trace->push_back("timer"); });
  Tween::DelayedCall(bag, 0, [=] { trace->push_back("tween"); });
  Rx::Every(Phase::EndOfFrame).First().Subscribe(bag, [=] { trace->push_back("end"); });
  Destroy(root);
  world.Frame(0.02);
  EXPECT_THAT(*trace, ElementsAre("b.disable", "a.start", "a.fixed", "a.touches floor", "a.update", "timer", "tween",
                                  "a.late", "end", "a.disable", "a.destroy", "b.destroy"));

  Instantiate([&](GameObject& object) { object.Add<Probe>(trace).Object().name = "c"; });
  trace->clear();
  scenes.NotifyQuit();
  EXPECT_THAT(*trace, ElementsAre("c.quit"));
}

TEST_F(SceneTest, WhatAComponentOwnsEndsWithItEvenFromInsideItsOwnCallback) {
  struct Case {
    const char* what;
    bool byRoutine;
    bool destroyed;
    int heard;
    int ticks;
  };
  // Deactivation ends everything at once, even for the subscriber after the one that deactivated it. Destruction
  // waits for the end of the frame, so the next subscriber and that frame's update, tween and routine still run.
  const Case cases[] = {{"deactivated by its routine", true, false, 0, 1},
                        {"deactivated by a subscriber", false, false, 2, 1},
                        {"destroyed by a subscriber", false, true, 5, 2}};
  const int before = Subscription::LiveCount();
  for (const Case& end : cases) {
    SCOPED_TRACE(end.what);
    auto& component = GameObject::Create().Add<Component>();
    const Owner owner = end.destroyed ? component.UntilDestroyed() : component.UntilDisabled();
    const Action ending = [&] { end.destroyed ? Destroy(component.Object()) : component.Object().SetActive(false); };
    const Subject<> subject;
    int ticks = 0;
    int heard = 0;
    subject.Subscribe(owner, [&] { ending(); });
    subject.Subscribe(owner, [&] { ++heard; });
    Rx::EveryUpdate().Subscribe(owner, [&] { ++heard; });
    Tween::Progress(owner, 9, [&](float) { ++heard; });
    component.StartRoutine(Count(&ticks, end.byRoutine ? ending : Action()));
    Frames();
    subject.OnNext();
    Frames();
    EXPECT_EQ(heard, end.heard);
    EXPECT_EQ(ticks, end.ticks);
    Frames(3);
    subject.OnNext();
    EXPECT_EQ(heard, end.heard);
    EXPECT_EQ(ticks, end.ticks);
    EXPECT_EQ(Subscription::LiveCount(), before);
    EXPECT_EQ(Tween::LiveCount(), 0);
  }
}

TEST_F(SceneTest, TheLastCleanupsFindAWholeWorldWithoutTheirComponent) {
  struct Holder : Component {
    Bag held;
  };
  auto& scenes = World::Get<SceneManager>();
  for (const char* name : {"A", "B"}) {
    scenes.Register(name, [](GameObject&) {});
    scenes.LoadAsync(name);
  }
  Frames();
  GameObject& object = scenes.Find("A")->AddChild();
  const Ref<Holder> alone = object.Add<Holder>();
  alone->held.Add([&] {
    EXPECT_FALSE(alone);
    EXPECT_EQ(object.Components().size(), 1u);
  });
  object.Add<Holder>().held.Add([&] { EXPECT_THAT(scenes.LoadedNames(), ElementsAre("B")); });
  Destroy(*alone);
  Frames();
  scenes.UnloadAsync("A");
  Frames();
}

TEST_F(SceneTest, AStaleRefIsFalseAndThrowsWithoutStoppingTheFrame) {
  const Ref<GameObject> child = GameObject::Create().AddChild();
  Destroy(*child->Parent());
  EXPECT_TRUE(child);
  Frames();
  EXPECT_FALSE(child);

  int ticks = 0;
  Rx::Timer(0).Subscribe(bag, [&] { child->SetActive(true); });
  Rx::Timer(0).Subscribe(bag, [&] { ++ticks; });
  Frames();
  expectedErrors = 1;
  EXPECT_EQ(ticks, 1);
}

TEST_F(SceneTest, RoutinesNestAndFollowTheirClock) {
  struct Steps {
    static Routine Inner(Trace* trace) {
      co_await RealSeconds(0.5);
      trace->push_back("real");
    }
    static Routine Outer(Trace* trace) {
      co_await Inner(trace);
      co_await Seconds(0.5);
      trace->push_back("game");
    }
  };
  Trace trace;
  Time::SetScale(0);
  Steps::Outer(&trace).Start(bag);
  RunFor(2);
  EXPECT_THAT(trace, ElementsAre("real"));
  Time::SetScale(1);
  RunFor(0.5);
  EXPECT_THAT(trace, ElementsAre("real", "game"));
}

TEST_F(SceneTest, LoadsWaitForActivationAndSpareKeptObjects) {
  auto& scenes = World::Get<SceneManager>();
  for (const char* name : {"A", "B", "C"}) scenes.Register(name, [](GameObject& scene) { scene.AddChild("thing"); });
  scenes.LoadAsync("A");
  scenes.LoadAsync("B");
  const auto unknown = scenes.LoadAsync("nowhere");
  Frames();
  EXPECT_TRUE(unknown->error);
  EXPECT_EQ(scenes.Active().name, "A");

  const Ref<GameObject> kept = scenes.Find("A")->Find("thing");
  const Ref<GameObject> lost = scenes.Find("B")->Find("thing");
  KeepAcrossScenes(*kept);
  const auto held = scenes.LoadAsync("C", SceneManager::LoadMode::Single);
  held->allowSceneActivation = false;
  Frames(3);
  EXPECT_FLOAT_EQ(held->progress, 0.9f);
  EXPECT_TRUE(lost);
  held->allowSceneActivation = true;
  Frames();
  EXPECT_THAT(scenes.LoadedNames(), ElementsAre("C"));
  EXPECT_EQ(scenes.Active().name, "C");
  EXPECT_TRUE(kept);
  EXPECT_FALSE(lost);
}

TEST_F(SceneTest, SpaceIsLeftHandedAndParentsCarryTheirChildren) {
  GameObject& parent = GameObject::Create();
  GameObject& child = parent.AddChild();
  child.SetLocalPosition(kForward);
  ExpectNear(child.Position(), kForward);
  parent.SetEulerAngles({0, 90, 0});
  parent.SetLocalScale(2);
  ExpectNear(child.Position(), {2, 0, 0});
  child.SetParent(nullptr);
  ExpectNear(child.LocalPosition(), {2, 0, 0});
  ExpectNear(Math::EulerAngles(Math::Euler(20, 250, 340)), {20, 250, 340});
  ExpectNear(Math::LookRotation({1, -1, 0}) * kForward, Math::Euler(45, 90, 0) * kForward);
}

}  // namespace
}  // namespace Pelmar::Engine
