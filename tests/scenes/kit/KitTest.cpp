/*
 * Taps, holds and drags the kit's buttons, popup and list, and checks their clicks and sizes.
 * Handlers append to the shared clicks string, so it shows which ones ran, in what order and how
 * often.
 */
#include "engine/core/Time.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/UiTest.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Kit {
namespace {

using KitTest = Engine::UiTest;

TEST_F(KitTest, AButtonBouncesBackToItsSizeAfterQuickTapsInAPausedGame) {
  // With game time stopped, the bounce has to run on real time.
  Engine::Time::SetScale(0);
  auto& button = TextButton(root, "Play", "PLAY", BottomLeft(200, 200));
  button.Clicked().Subscribe(bag, [this] { clicks += "x"; });
  Press({200, 200});
  RunFor(0.2);
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 0.9f);
  Release();
  for (int i = 0; i < 3; ++i) Tap({200, 200});
  RunFor(0.5);
  // One click from the press held above and three from the taps.
  EXPECT_EQ(clicks, "xxxx");
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);

  button.interactable = false;
  Press({200, 200});
  RunFor(0.2);
  EXPECT_FLOAT_EQ(button.Object().LocalScale().x, 1);
  EXPECT_TRUE(Engine::Inspector().Targets().empty());
}

TEST_F(KitTest, ASmallButtonTakesAFingertip) {
  IconButton(root, "Info", "glyphs/info", BottomLeft(200, 200, 48)).Clicked().Subscribe(bag, [this] { clicks += "x"; });
  Tap({240, 200});
  // The button is 48 wide, 24 to each side, yet a tap 40 from its centre counts and one 50 away
  // doesn't.
  Tap({250, 200});
  EXPECT_EQ(clicks, "x");
}

TEST_F(KitTest, APopupShieldsWhatIsBehindItAndComesBackWhole) {
  AddButton(root, {100, 50}, "behind");
  const PopupParts popup = Popup(root, "Popup", "TITLE");
  popup.close->Clicked().Subscribe(bag, [&] { popup.root.SetActive(false); });
  RunFor(0.5);
  Tap({100, 50});
  EXPECT_EQ(clicks, "");
  Tap(popup.close->Rectangle().ScreenRect().Center());
  Tap({100, 50});
  EXPECT_EQ(clicks, "behind");
  // The popup was hidden in the middle of the close button's bounce, which must not leave the
  // button shrunken.
  popup.root.SetActive(true);
  RunFor(0.5);
  EXPECT_FLOAT_EQ(popup.close->Object().Scale().x, 1);
}

TEST_F(KitTest, AListScrollsFromItsButtonsToItsLastRow) {
  const ScrollParts list = ScrollList(root, "List", BottomBand(0, 400));
  for (int i = 0; i < 6; ++i) {
    TextButton(list.content, "Row", "Row", {}).Clicked().Subscribe(bag, [this, i] { clicks += std::to_string(i); });
  }
  Frames();
  Press({100, 50});
  DragTo({100, 700});
  Release();
  RunFor(2);
  Tap({100, 50});
  // Had the drag also clicked the row it began on, that row's number would stand before the 5.
  EXPECT_EQ(clicks, "5");
}

}  // namespace
}  // namespace Pelmar::Kit
