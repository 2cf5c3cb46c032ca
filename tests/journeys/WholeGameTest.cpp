#include "engine/input/Screen.h"
#include "engine/ui/RectTransform.h"
#include "journeys/Journey.h"
#include "services/ads/HouseAd.h"
#include "services/store/TestStore.h"

namespace Pelmar::Testing {
namespace {

using namespace Engine;

class WholeGame : public Journey {
 protected:
  static constexpr int kAttempts = 3;

  /// Swipes the map until the level's badge is well inside the screen.
  void SwipeTo(const std::string& code) {
    const Ref<GameObject> badge = ActiveScene().FindDeep(code);
    for (int swipe = 0; swipe < 30; ++swipe) {
      const float x = RectTransform::Of(*badge).ScreenRect().Center().x / Screen::Size().x;
      if (x > 0.1f && x < 0.9f) return;
      const float half = std::clamp(x - 0.5f, -0.6f, 0.6f) / 2;
      GetDriver().Drag({0.5f + half, 0.25f}, {0.5f - half, 0.25f}, 1);
      Play("wait 1");
    }
    FAIL() << "swiping doesn't lead to " << code;
  }

  /// From the map back to the map. Returns the stars.
  int Attempt(const std::string& code) {
    // Out of lives, this player waits.
    if (Play("player")["shown"]["lives"].AsInt() == 0) Play("clock 3000 \n wait 2");
    SwipeTo(code);
    Play("tap object " + code + "\n wait 0.6 \n tap object PlayButton \n until scene Run \n wait 1");
    const Json ride = Play("ride");
    Play("menu");
    return ride["result"].AsString() == "Success" ? ride["stars"].AsInt().value() : 0;
  }

  /// Fails the test as soon as a video plays or the store asks for money.
  void NeverPayOrWatch() {
    World::Get<Services::HouseAd>().Showing().Subscribe(bag, [](bool showing) {
      if (showing) ADD_FAILURE() << "a video was played";
    });
    World::Get<Services::TestStore>().Offer().Subscribe(bag, [](const auto& offer) {
      if (offer) ADD_FAILURE() << "the store offered " << offer->id;
    });
  }

  Bag bag;
};

TEST_F(WholeGame, ANewPlayerFinishesItByTouchWithoutPayingOrWatching) {
  Start();
  NeverPayOrWatch();
  Play("onboard");
  const Json levels = Play("levels")["levels"];
  ASSERT_EQ(levels.Items().size(), 27u);
  int gems = ExpectShownIsStored()["gems"].AsInt().value();
  for (const Json& level : levels.Items()) {
    const std::string code = level["code"].AsString().value();
    SCOPED_TRACE(code);
    bool passed = Play("player")["shown"]["stars"].Has(code);
    for (int attempt = 0; attempt < kAttempts && !passed; ++attempt) passed = Attempt(code) > 0;
    ASSERT_TRUE(passed);
    // Gems are what money buys: nothing here spends them.
    const int gemsNow = ExpectShownIsStored()["gems"].AsInt().value();
    EXPECT_GE(gemsNow, gems);
    gems = gemsNow;
  }
  EXPECT_EQ(ExpectShownIsStored()["stars"].Members().size(), 27u);
}

}  // namespace
}  // namespace Pelmar::Testing
