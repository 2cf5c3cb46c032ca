#include "engine/rx/ObjectPool.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Rx.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tweens.h"
#include "support/WorldTest.h"

namespace Pelmar::Engine {
namespace {

struct RxTest : WorldTest {
  /// Values, then "|" for the completion or "!" for an error.
  std::shared_ptr<std::string> Record(const Stream<int>& stream) {
    const auto seen = std::make_shared<std::string>();
    stream.Subscribe(
        bag, [=](int value) { *seen += std::to_string(value); }, [=](const Error&) { *seen += "!"; },
        [=] { *seen += "|"; });
    return seen;
  }
};
using TweenTest = WorldTest;

TEST_F(RxTest, Operators) {
  Subject<int> in;
  const auto sum = [](const std::tuple<int, int>& pair) { return get<0>(pair) + get<1>(pair); };
  const auto failAtTwo = in.Select([](int value) { return value == 2 ? throw std::runtime_error("two") : value; });
  const std::pair<std::shared_ptr<std::string>, const char*> cases[] = {
      {Record(in.Skip(1).Take(2)), "12|"},
      {Record(in.DistinctUntilChanged()), "123|"},
      {Record(in.TakeUntil(in.Where([](int value) { return value == 3; }))), "112|"},
      {Record(Rx::Zip(in, in.Skip(2)).Select(sum)), "34|"},
      {Record(Rx::CombineLatest(Rx::Return(5), in).Select(sum)), "6678|"},
      {Record(in.First().SelectMany([&] { return in; })), "123|"},
      {Record(failAtTwo), "11!"},
      {Record(failAtTwo.Catch([](const Error&) { return Rx::Return(9); })), "119|"},
      {Record(Rx::WhenAll({in.AsUnit(), Rx::Return()}).Select([] { return 0; })), "0|"},
  };
  for (const int value : {1, 1, 2, 3}) in.OnNext(value);
  in.OnCompleted();
  for (const auto& [seen, expected] : cases) EXPECT_EQ(*seen, expected);
  EXPECT_EQ(*Record(in), "|");
}

TEST_F(RxTest, TimedOperators) {
  ReactiveProperty<int> value(1);
  const auto throttled = Record(value.Throttle(0.5));
  const auto delayed = Record(value.DelayFrame(2));
  const auto late = Record(Rx::Never<int>().Timeout(0.5));
  const auto ticks = Record(Rx::Interval(0.25));
  value.Set(2);
  value.Set(2);
  Frames();
  EXPECT_EQ(*delayed + *throttled + *late, "");
  Frames(59);
  EXPECT_EQ(*delayed + " " + *throttled + " " + *late + " " + *ticks, "12 2 ! 0123");
}

TEST_F(RxTest, SubscribingAndDisposingInsideACallbackIsSafe) {
  auto subject = std::make_unique<Subject<int>>();
  Bag second;
  std::shared_ptr<std::string> joined;
  subject->Subscribe(bag, [&] {
    second.Clear();
    joined = Record(*subject);
    subject.reset();
  });
  subject->Subscribe(second, [] { FAIL(); });
  subject->OnNext(1);
  EXPECT_EQ(*joined, "");
}

TEST_F(RxTest, APoolReusesWhatIsReturnedAndForgetsWhatIsDestroyed) {
  struct Row : Component {
    void OnEnable() override { ++enables; }
    int enables = 0;
  };
  int built = 0;
  GameObject& list = GameObject::Create("list");
  ObjectPool<Row> pool([&](GameObject& root) -> Row& { return ++built, root.Add<Row>(); }, list);
  Row& first = pool.Rent();
  Row& second = pool.Rent();
  pool.ReturnAll();
  EXPECT_FALSE(first.Object().ActiveSelf());
  EXPECT_EQ(&pool.Rent(), &first);
  EXPECT_EQ(first.enables, 2);
  pool.Return(first);
  pool.Return(first);
  Destroy(second.Object());
  Frames();
  pool.Rent();
  pool.Rent();
  EXPECT_EQ(built, 3);
  EXPECT_EQ(pool.Rented().size(), 2u);
  EXPECT_EQ(list.ChildCount(), 2);
}

TEST_F(TweenTest, ASequenceStartsEachPartFromWhereTheLastLeftOff) {
  GameObject& object = GameObject::Create();
  std::string calls;
  Sequence(bag)
      .Append(Tweens::LocalMove(object, {10, 0, 0}, 1))
      .Join(Tweens::Scale(object, 3, 0.5f))
      .AppendCallback([&] { calls += "a"; })
      .AppendInterval(1)
      .Append(Tweens::LocalMove(object, Tweens::Axis::X, 20, 1))
      .OnComplete([&] { calls += "z"; });
  RunFor(0.5);
  EXPECT_NEAR(object.LocalPosition().x, 5, 1e-3);
  EXPECT_EQ(object.LocalScale(), Vec3(3));
  RunFor(2);
  EXPECT_NEAR(object.LocalPosition().x, 15, 1e-3);
  EXPECT_EQ(calls, "a");
  RunFor(0.5);
  EXPECT_EQ(calls, "az");
  EXPECT_EQ(Tween::LiveCount(), 0);
}

TEST_F(TweenTest, LoopsRepeatCallbacksAndCompleteInOneStep) {
  int calls = 0;
  Sequence(bag).AppendCallback([&] { ++calls; }).AppendInterval(1).SetLoops(Tween::kForever);
  float value = 0;
  int writes = 0;
  bool completed = false;
  const Tween yoyo = Tween::Value(bag, 0.0f, 4, 1, [&](float now) { value = now, ++writes; })
                         .SetLoops(2147483647, LoopType::Yoyo)
                         .OnComplete([&] { completed = true; });
  RunFor(1.25);
  EXPECT_NEAR(value, 3, 1e-3);
  EXPECT_EQ(calls, 2);
  writes = 0;
  yoyo.Complete();
  EXPECT_EQ(value, 4);
  EXPECT_EQ(writes, 1);
  EXPECT_TRUE(completed);
  EXPECT_FALSE(yoyo);

  // By id: the pass that is playing ends, the ones in between are skipped, and the last one plays its callbacks.
  std::string steps;
  const Tween longest = Sequence(bag)
                            .AppendCallback([&] { steps += "a"; })
                            .AppendInterval(1)
                            .AppendCallback([&] { steps += "b"; })
                            .SetLoops(2147483647)
                            .SetId("longest")
                            .OnComplete([&] { steps += "|"; });
  RunFor(1.25);
  Tween::KillAll("longest", /*complete=*/true);
  EXPECT_EQ(steps, "ababab|");
  EXPECT_FALSE(longest);
}

TEST_F(TweenTest, AKilledTweenNeverCompletes) {
  Tween::DelayedCall(bag, 1, [] { FAIL(); }).SetId("doomed");
  const Sequence sequence(bag);
  sequence.AppendCallback([&] { sequence.Kill(); }).AppendCallback([] { FAIL(); });
  Tween::KillAll("doomed");
  RunFor(2);
}

TEST_F(TweenTest, ATweenMayCompleteItselfFromItsOwnCallbacks) {
  float shown = 0;
  int completions = 0;
  Tween tween = Tween::Progress(bag, 9, [&](float t) { shown = t; });
  tween.OnUpdate([&] { tween.Complete(); }).OnComplete([&] { ++completions; });
  Frames(2);
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(completions, 1);
}

TEST(CurveTest, EasesCurvesAndPathsKeepTheirShape) {
  EXPECT_FLOAT_EQ(Eased(Ease::OutQuad, 0.5f), 0.75f);
  EXPECT_FLOAT_EQ(Eased(Ease::InOutCubic, 0.25f), 0.0625f);
  EXPECT_GT(Eased(Ease::OutBack, 0.7f), 1);
  EXPECT_NEAR(Eased(Ease::OutBounce, 1 / 2.75f), 1, 1e-4);
  EXPECT_FLOAT_EQ(Curve::Linear(1, 2, 3, 6).Evaluate(1.5f), 3);
  // The handles bunch up at the start; the speed along it must not.
  EXPECT_NEAR(BezierPath({{0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {10, 0, 0}}).Point(0.5f).x, 5, 0.02);
}

}  // namespace
}  // namespace Pelmar::Engine
