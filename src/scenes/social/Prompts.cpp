/*
 * Builds four prompts: push messages, a new version, news and rating. Prompt makes the common
 * look, a hidden popup with a bobbing mascot, and each builder adds its words, buttons and the
 * component that runs it. Managers sit on the canvas root and not on the popup, so hiding the
 * popup doesn't switch them off. For the two managers that are a DimmedPrompt, Attach hands over
 * the dimmer and the panel.
 */
#include "game/menu/prompts/NewsPopupManager.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/menu/prompts/RateUsController.h"
#include "game/menu/prompts/UpdateAppPopup.h"
#include "game/state/StateHolder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/SocialScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

constexpr float kButtonHeight = 108;
constexpr float kPictureHeight = 270;

/// A hidden popup with a mascot in the sun above its words.
PopupParts Prompt(GameObject& root, std::string title, std::string_view mascot, float height, PopupOptions options) {
  const PopupParts popup = Popup(root, "Prompt", std::move(title), Sized(640, height), options);
  Sunburst(popup.body, Top(0, kPictureHeight / 2, 300, 300), kSky);
  Bob(Picture(popup.body, mascot, Top(0, kPictureHeight / 2, 260)), 6);
  // Left at 0 for components that fade the group in; Attach sets it back to 1 for those that
  // don't.
  popup.group.alpha = 0;
  Hidden(popup.root);
  return popup;
}

/// Between the mascot and the buttons, if there are any. It may come from outside, so it has no markup.
Label& Message(const PopupParts& popup, std::string text, bool aboveButtons = true) {
  Label& label =
      Text(popup.body, std::move(text), Fill(0, aboveButtons ? kButtonHeight + 14 : 0, 0, kPictureHeight), Body(36));
  label.literal = true;
  return label;
}

// A DimmedPrompt gets the dimmer and the panel separately, so the group around them must be
// opaque, or neither would be seen. Call it after Prompt, which sets the alpha to 0.
void Attach(DimmedPrompt& prompt, const PopupParts& popup) {
  popup.group.alpha = 1;
  prompt.bgimg = popup.dimmer;
  prompt.dimAlpha = kDim.a;
  prompt.contentObject = popup.panel.Object();
}

template <class Target>
GameObject& Calling(Target& target, void (Target::*action)(), Button& button) {
  // The handler holds a plain reference to the target, so the subscription ends when the target is
  // destroyed.
  button.Clicked().Subscribe(target.Object().UntilDestroyed(), [&target, action] { (target.*action)(); });
  return button.Object();
}

}  // namespace

void BuildPushPrompt(GameObject& root, StateHolder& hub) {
  using Manager = PushNotificationsManager;
  FullCanvas(root, CanvasOrder::kPrompt);
  const PopupParts popup = Prompt(root, "STAY IN TOUCH", "mascot/mint_wave", 720, {.tone = Tone::Blue});
  Picture(Picture(popup.body, "ui/round_gold", Top(135, 205, 96, 100)), "glyphs/bell", At(0, 5, 56));
  auto& manager = root.Add<Manager>();
  Attach(manager, popup);
  manager.Popup = popup.root;
  manager.STATE_HOLDER = hub;
  manager.textmsg = Message(popup, "");
  manager.closeBtn = Calling(manager, &Manager::closePopup, Named("PushCloseButton", *popup.close));
  // Four buttons of 270 would need 1080 in a popup 640 wide, so the manager has to show no more
  // than two at once. Three of the ways out, the close button among them, call the same
  // closePopup.
  LinearLayout& row = Row(popup.body, BottomBand(0, kButtonHeight));
  const Spot button = Sized(270, kButtonHeight);
  manager.notNowBtn =
      Calling(manager, &Manager::closePopup, TextButton(row, "PushNotNowButton", "NOT NOW", button, Tone::White));
  manager.optInBtn = Calling(manager, &Manager::optIn, TextButton(row, "PushOptInButton", "SURE!", button));
  manager.optOutBtn = Calling(manager, &Manager::optOut, TextButton(row, "PushOptOutButton", "YES", button, Tone::Red));
  manager.okBtn = Calling(manager, &Manager::closePopup, TextButton(row, "PushOkButton", "OK", button));
  // Makes the prompt known to the rest of the game, and comes last, when all its parts are set.
  hub.Push().pushPopupManager = manager;
}

void BuildUpdatePrompt(GameObject& root) {
  FullCanvas(root, CanvasOrder::kUpdatePrompt);
  root.Add<UpdatePopupInstance>();
  // Without a store link there is nowhere to send the player, so the button is hidden. The popup
  // is then 120 shorter, about the 122 that Message otherwise keeps free for buttons.
  const bool hasStore = !Constants::APPSTORE_LINK_ANDROID.Get().empty();
  const PopupParts popup =
      Prompt(root, "NEW VERSION", "mascot/yeti_wave", hasStore ? 770 : 650, {.tone = Tone::Purple});
  auto& prompt = popup.root.Add<UpdateAppPopup>();
  prompt.popupText = Message(popup, "", hasStore);
  prompt.closeButton = Named("UpdateCloseButton", *popup.close);
  prompt.updateButton = TextButton(popup.body, "UpdateButton", "UPDATE",
                                   Bottom(0, kButtonHeight / 2, 380, kButtonHeight), Tone::Green, "glyphs/download");
  // Built in either case, so the component's reference is never empty.
  prompt.updateButton->Object().SetActive(hasStore);
}

void BuildNewsPrompt(GameObject& root) {
  FullCanvas(root, CanvasOrder::kPrompt - 1);
  const PopupParts popup = Prompt(root, "NEWS", "mascot/pink_cheer", 780, {.tone = Tone::Gold});
  auto& manager = root.Add<NewsPopupManager>();
  Attach(manager, popup);
  manager.newsPopup = popup.root;
  // Read once, when the scene is built; a later change of the setting doesn't reach the label.
  Message(popup, Constants::NEWS_TEXT.Get());
  // The returned object is dropped, as this manager needs the click but not the button.
  Calling(manager, &NewsPopupManager::closePopup, Named("NewsCloseButton", *popup.close));
  Calling(manager, &NewsPopupManager::openShop,
          TextButton(popup.body, "NewsShopButton", "TAKE A LOOK", Bottom(0, kButtonHeight / 2, 400, kButtonHeight)));
}

void BuildRatePrompt(GameObject& root) {
  FullCanvas(root, CanvasOrder::kPrompt);
  // No close button, so NOT NOW is the way to decline.
  const PopupParts popup = Prompt(root, "HAVING FUN?", "mascot/yeti_cheer", 760, {.closeButton = false});
  Stars(popup.body, Top(0, kPictureHeight + 44), 84, 5, StarShape::Line, 5);
  // Fixed words, so they use Text directly. The band starts 14 above the buttons and leaves room
  // for the stars over it.
  Text(popup.body, "Tell others about Pelmar Ridge.\nIt helps us a lot!", BottomBand(kButtonHeight + 14, 130),
       Body(36));
  LinearLayout& row = Row(popup.body, BottomBand(0, kButtonHeight));
  auto& view = popup.root.Add<RateUs::RateUsView>();
  view.notNow = TextButton(row, "RateNotNowButton", "NOT NOW", Sized(270, kButtonHeight), Tone::White);
  view.rateUsClickableArea = TextButton(row, "RateButton", "RATE US", Sized(270, kButtonHeight));
  root.Add<RateUs::RateUsController>().view = view;
}

}  // namespace Pelmar::Scenes
