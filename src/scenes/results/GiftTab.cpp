/*
 * Builds the gift tab: a present on the left, and on the right a caption with a button to watch a
 * video. The view gets the button, the present's animator and its tap area. GiftCaption reads
 * their state each frame and picks the words to match, so nothing has to tell it of a change.
 */
#include "game/menu/endscreen/EndScreenWatchAdView.h"
#include "scenes/kit/Kit.h"
#include "scenes/results/EndScreenParts.h"

namespace Pelmar::Scenes {

namespace {

using namespace Kit;
using namespace EndScreen;

/// Says what to do next.
class GiftCaption final : public Component {
 public:
  Ref<EndScreenWatchAdView> view;
  Ref<Label> offer, status;

 private:
  // The offer shows while the watch button is active, and the status otherwise. An open gift is
  // tested first, so that the invitation to tap can't come back once the lid is off.
  void LateUpdate() override {
    const bool offered = view->earnButton->Object().ActiveSelf();
    offer->Object().SetActive(offered);
    status->Object().SetActive(!offered);
    status->text = view->giftAnimator->IsOpen()         ? "Enjoy your gift!"
                   : view->openGiftButton->interactable ? "It's yours!\nTap the gift\nto open it."
                                                        : "One moment...";
  }
};

}  // namespace

EndScreenWatchAdView& BuildGiftTab(Node parent, Spot spot) {
  GameObject& root = Hidden(Group(parent, "Gift", spot));
  auto& view = root.Add<EndScreenWatchAdView>();
  UiImage& well = Well(root, Fill(0, 6, 0, 6));

  GameObject& place = Group(well, "Present", Left(170, 0, 240, 240));
  view.fader = Hidden(Picture(place, "ui/rays", Sized(330, 330), kGold));
  Spin(*view.fader, 10);
  GameObject& present = Group(place, "Wrapping");
  Picture(present, "presents/free_box", Fill());
  view.giftAnimator = present.Add<GiftAnimator>();
  // The lid is a picture of its own over the box, in the same frame, so that the animator can move
  // it apart from the box.
  view.giftAnimator->lid = Picture(present, "presents/free_lid", Fill()).Object();
  view.giftAnimator->SetEnabled(false);
  view.openGiftButton = TapArea(place, "OpenGiftButton");
  // Stays off until the gift may be opened. Until then the caption reads "One moment..." once the
  // offer is gone.
  view.openGiftButton->interactable = false;

  auto& caption = root.Add<GiftCaption>();
  caption.view = view;
  caption.offer = Text(well, "Watch a video\nand get a gift!", Right(186, 62, 330, 120), Body(38));
  caption.status = Hidden(Text(well, "", Right(186, 0, 330, 240), Body(38)));
  view.earnButton = TextButton(well, "EarnButton", "WATCH", Right(186, -68, 280, 100), Tone::Pink, "glyphs/video");
  return view;
}

}  // namespace Pelmar::Scenes
