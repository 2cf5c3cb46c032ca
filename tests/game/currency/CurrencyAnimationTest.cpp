/*
 * Tests the icons that fly when currency is gained or spent, along with the stream of counts that
 * each animation returns. Follow gathers the values and the ends of every stream in the same two
 * fields, which are never reset, so the expected ends add up over a test.
 */
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/currency/CurrencyExpenseAnimation.h"
#include "support/WorldTest.h"

namespace Pelmar {
namespace {

class CurrencyAnimationTest : public WorldTest {
 protected:
  static RectTransform& Icon(GameObject& root) { return RectTransform::Of(root); }

  static CurrencyAnimation& FlyIn() {
    auto& animation = GameObject::Create().Add<CurrencyAnimation>();
    animation.iconTemplate = Icon;
    animation.target = Icon(GameObject::Create());
    animation.amountText = GameObject::Create().Add<Label>();
    return animation;
  }
  void Follow(const Stream<int>& count) {
    count.Subscribe(bag, [this](int value) { counts.push_back(value); }, {}, [this] { ++ends; });
  }

  std::vector<int> counts;
  int ends = 0;
};

TEST_F(CurrencyAnimationTest, AFlyInCountsUpOnceItsIconsHaveArrived) {
  CurrencyAnimation& animation = FlyIn();
  Follow(animation.StartAnimation(10));
  // At 2.1 seconds all ten icons are out. The amount is gone by 2.35, counting comes after that,
  // and the end falls between 3.35 and 3.45.
  RunFor(2.1);
  EXPECT_EQ(animation.amountText->text, "+10");
  EXPECT_EQ(animation.Object().Child(0).ChildCount(), 10);
  RunFor(0.25);
  EXPECT_EQ(animation.amountText->text, "");
  EXPECT_TRUE(counts.empty());
  RunFor(1);
  EXPECT_EQ(ends, 0);
  RunFor(0.1);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(std::is_sorted(counts.begin(), counts.end()));
  EXPECT_EQ(counts.back(), 10);
  EXPECT_EQ(animation.Object().ChildCount(), 0);
}

TEST_F(CurrencyAnimationTest, ASecondFlyInEndsTheFirstAndRunsItsFullLength) {
  CurrencyAnimation& animation = FlyIn();
  Follow(animation.StartAnimation(-3));
  RunFor(1);
  Follow(animation.StartAnimation(5000));
  // The first stream ends within the second call, before any frame has run, so no listener is left
  // waiting.
  EXPECT_EQ(ends, 1);
  // Counted from the second start: time left over from the first must not cut it short.
  RunFor(3.5);
  EXPECT_EQ(ends, 2);
  EXPECT_EQ(counts.back(), 5000);
}

TEST_F(CurrencyAnimationTest, AFlyOutCountsDownAndEndsEvenWithoutIcons) {
  auto& animation = GameObject::Create().Add<CurrencyExpenseAnimation>();
  animation.iconTemplate = Icon;
  animation.source = Icon(GameObject::Create());
  // Turns an amount into a number of icons: 30 gives 6, while 1 gives 0.2 and so none. The stream
  // must still end then, without a count.
  animation.amountCurve = Curve::Linear(0, 0, 30, 6);
  animation.minSpeed = animation.maxSpeed = 0.5f;
  animation.maxDelay = 0.5f;
  Follow(animation.StartAnimation(1, Vec3(0)));
  Frames(2);
  EXPECT_EQ(ends, 1);
  EXPECT_TRUE(counts.empty());

  for (int round = 0; round < 2; ++round) {
    Follow(animation.StartAnimation(30, Vec3(0)));
    RunFor(1.1);
    EXPECT_EQ(counts.back(), 0);
  }
  EXPECT_EQ(ends, 3);
  // Two rounds of 6 icons leave 6 objects and not 12.
  EXPECT_EQ(animation.Object().ChildCount(), 6) << "the icons are reused";
}

}  // namespace
}  // namespace Pelmar
