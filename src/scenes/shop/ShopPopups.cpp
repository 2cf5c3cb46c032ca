/*
 * Builds the purchase confirmation and the popup for a currency that has run short, and has the
 * reward reveal built beside them. Both popups start from one shared shell that begins fully
 * transparent. Each builder then puts its view component on the popup's root and hands it
 * references to the widgets it creates, so the view can fill and drive them later without
 * searching the tree.
 */
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/shop/popups/NotEnoughPopup.h"
#include "game/shop/popups/PurchaseConfirmationPopup.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

/// Over the popups that lead to these two.
constexpr int kOrder = CanvasOrder::kPopup + 5;

// The root becomes a canvas and the popup of the given size goes inside it. Callers hang their
// content on the returned body and pass the title, close button and popup root on to their view.
PopupParts FadingPopup(GameObject& root, Vec2 size, Tone tone) {
  FullCanvas(root, kOrder);
  const PopupParts popup = Popup(root, "Popup", "", Sized(size.x, size.y), {.tone = tone});
  Hidden(popup.group).alpha = 0;
  // The fade runs on the real clock, so its pace is set by real time and not by game time.
  popup.root.Add<CanvasGroupFader>().clock = Clock::Real;
  return popup;
}

// The picture with its name and the row for lives are both built here. They start at nearly the
// same height, 155 and 150 from the top, so they overlap if both are shown.
void BuildConfirmation(GameObject& root) {
  const PopupParts popup = FadingPopup(root, {660, 780}, Tone::Purple);
  auto& view = root.Add<PurchaseConfirmationPopup>();
  view.canvas = popup.root;
  view.header = popup.title;
  view.closeButton = Named("ConfirmationCloseButton", *popup.close);

  Sunburst(popup.body, Top(0, 165, 420), kSky);
  view.icon = Picture(popup.body, "", Top(0, 155, 260));
  Bob(*view.icon);
  view.itemName = Text(popup.body, "", Top(0, 335, 400, 88), Heading(36));
  view.itemName->style.lineHeight = 1;
  view.message = Text(popup.body, "", BottomBand(130, 130), Body(38));
  view.infoIcon = IconButton(popup.body, "InfoButton", "glyphs/info", TopRight(40, 50, 72));

  LinearLayout& lives = Row(popup.body, Top(0, 150, 200, 110), 0);
  lives.controlWidth = true;
  view.livesContainer = Named("Lives", lives).Object();
  view.livesSign = Text(lives, "+", Sized(50, 110), Heading(80));
  view.livesAmount = Text(lives, "", Sized(90, 110), Heading(80));

  view.purchaseButton = TextButton(popup.body, "PurchaseButton", "", Bottom(0, 58, 380, 116));
  // The button's own label is kept, so the view can rewrite it without replacing the button.
  view.purchaseButtonText = LabelOf(*view.purchaseButton);
}

// One popup serves four cases. Each settings bundle holds a title, a message, a picture, the
// button's text and the shop section that goes with it. The two lives cases share the section and
// button text and differ in the rest.
void BuildNotEnough(GameObject& root) {
  using enum Shop::ShopView::SectionType;
  const PopupParts popup = FadingPopup(root, {660, 740}, Tone::Pink);
  auto& view = root.Add<Menu::NotEnoughPopup>();
  view.canvas = popup.root;
  view.header = popup.title;
  view.closeButton = Named("NotEnoughCloseButton", *popup.close);

  Sunburst(popup.body, Top(95, 170, 380), kSky);
  Picture(popup.body, "mascot/yeti_sad", Top(-150, 190, 260));
  view.currencyImage = Picture(popup.body, "", Top(95, 165, 250));
  Bob(*view.currencyImage);
  view.text = Text(popup.body, "", BottomBand(130, 140), Body(34));
  view.buyButton =
      TextButton(popup.body, "NotEnoughBuyButton", "", Bottom(0, 58, 420, 116), Tone::Green, "glyphs/cart");
  view.buttonText = LabelOf(*view.buyButton);

  view.coinsSettings = {"NOT ENOUGH COINS", "You need a few more coins for that.\nThe shop has plenty!",
                        Sprite::Get("portraits/COINS_PACK_2"), "GET COINS", Coins};
  view.gemsSettings = {"NOT ENOUGH GEMS", "You need a few more gems for that.\nThe shop has plenty!",
                       Sprite::Get("portraits/GEMS_PACK_2"), "GET GEMS", Gems};
  view.missingLivesSettings = {"OUT OF LIVES", "Wait for your next life,\nor get more in the shop.",
                               Sprite::Get("portraits/LIVES"), "GET LIVES", Lives};
  view.extraLivesSettings = {"MORE LIVES", "Top up your lives\nand keep on riding!",
                             Sprite::Get("portraits/LIVES_REFILL"), "GET LIVES", Lives};
}

}  // namespace

// Each call adds three new children to the root, so a second call on the same root would leave two
// of each.
void BuildShopPopups(GameObject& root) {
  BuildConfirmation(root.AddChild("PurchaseConfirmationPopup"));
  BuildNotEnough(root.AddChild("NotEnoughPopup"));
  BuildRewardReveal(root.AddChild("ChestPopup"));
}

}  // namespace Pelmar::Scenes
