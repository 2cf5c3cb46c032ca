/*
 * Builds the settings screen: a header above a scrolling list of sections, with two popups and a
 * waiting cover on top. Clicks go through Calling to methods of SettingsManager, which sits on the
 * root and holds references to the controls it has to update. Section and Line do the layout, so a
 * section's height must match the number of its lines. The order of the calls in BuildSettings
 * matters twice: it is the order of the list from top to bottom, and things added later to the
 * screen are drawn over earlier ones.
 */
#include "engine/ui/Sprite.h"
#include "game/menu/settings/SettingsManager.h"
#include "game/menu/settings/SocialButtons.h"
#include "game/shell/audio/ButtonClickSoundPlayer.h"
#include "game/state/IStateHolder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/SocialScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using Command = std::function<void(SettingsManager&)>;
namespace Events = Constants::SocialButtonEvents;

constexpr float kHeaderHeight = 156;
// On the layout's width of 750 this leaves 19 at either side.
constexpr float kListWidth = 712;
constexpr float kRowHeight = 80;
/// Inside a section, above its first row and below its last.
constexpr float kSectionTop = 26;
constexpr float kSectionBottom = 36;
// Leaves 712 - 2 * 34 = 644 for the rows, which the positions of all controls have to fit.
constexpr float kSectionSide = 34;

// One button in a links section. The address only decides whether the button appears; opening the
// page is up to the method.
struct Link {
  const char* name;
  const char* caption;
  const char* glyph;
  Constants::Setting address;
  void (SettingsManager::*open)();
  /// Empty if the backend doesn't count it.
  std::string_view event;
};

constexpr Link kMusicLinks[] = {
    {"MusicPage", "Page", "glyphs/friends", Constants::SOCIAL_RAVKO_FB, &SettingsManager::RavkoFacebook,
     Events::Ravko::Facebook},
    {"MusicPhotos", "Photos", "glyphs/camera", Constants::SOCIAL_RAVKO_IG, &SettingsManager::Instagram,
     Events::Ravko::Instagram},
    {"MusicStream", "Listen", "glyphs/music", Constants::SOCIAL_RAVKO_SPOTIFY, &SettingsManager::Spotify,
     Events::Ravko::Spotify},
    {"MusicStore", "Buy", "glyphs/cart", Constants::SOCIAL_RAVKO_ITUNES, &SettingsManager::Itunes,
     Events::Ravko::Itunes},
    {"MusicVideo", "Video", "glyphs/video", Constants::SOCIAL_RAVKO_VIDEO, &SettingsManager::Video, ""}};
constexpr Link kMakerLinks[] = {
    {"MakerPage", "Page", "glyphs/friends", Constants::SOCIAL_YOLNGAMES_FB, &SettingsManager::YolnFacebook,
     Events::Yoln::Facebook},
    {"MakerPhotos", "Photos", "glyphs/camera", Constants::SOCIAL_YOLNGAMES_IG, &SettingsManager::YolnInstagram,
     Events::Yoln::Instagram},
    {"MakerWeb", "Website", "glyphs/globe", Constants::SOCILA_YOLNWORKS_WEB, &SettingsManager::YolnWeb,
     Events::Yoln::Web},
    {"Contact", "Contact", "glyphs/mail", Constants::SOCIAL_YOLNWORKS_EMAIL, &SettingsManager::ContactUs, ""},
    {"Terms", "Terms", "glyphs/document", Constants::APP_TNC, &SettingsManager::AppTNC, ""}};

// A Command takes a pointer to a method as well as a lambda, so both kinds of handler come through
// here. The subscription ends with the settings object, to which the handler keeps a plain
// reference. Returns the button's object because many of the manager's fields want that and not
// the button.
GameObject& Calling(SettingsManager& settings, Button& button, Command command) {
  button.Clicked().Subscribe(settings.Object().UntilDestroyed(),
                             [&settings, command = std::move(command)] { command(settings); });
  return button.Object();
}

// Hides the popup without going through SettingsManager. The handler refers to the popup, so it
// lives as long as the popup and not the button.
void Closes(Button& button, GameObject& popup) {
  button.Clicked().Subscribe(popup.UntilDestroyed(), [&popup] { popup.SetActive(false); });
}

/// For a button whose action makes the click.
Button& Silent(Button& button) {
  // The button must already have a sound player, as the kit's buttons do; it is switched off and
  // not removed.
  button.Object().Get<ButtonClickSoundPlayer>()->SetEnabled(false);
  return button;
}

/// Returns the room inside its frame.
GameObject& Section(Node list, float height) {
  // The height is that of the contents alone. Three rows of 80 give a panel of 26 + 240 + 36 =
  // 302.
  UiImage& panel = Panel(list, Sized(kListWidth, kSectionTop + height + kSectionBottom));
  return Group(panel, "Rows", Fill(kSectionSide, kSectionBottom, kSectionSide, kSectionTop));
}

/// Its control goes at the right.
GameObject& Line(GameObject& section, int index, std::string_view glyph, const std::string& caption, Tone tone) {
  // Rows are placed by index from 0: row 2 starts at 160 and ends at 240, the full height of a
  // section made for three. The caption also names the object.
  GameObject& row = Group(section, caption, TopBand(kRowHeight * static_cast<float>(index), kRowHeight));
  Picture(Picture(row, Toned("round", tone), Left(34, 0, 62, 65)), glyph, At(0, 3, 38));
  Text(row, caption, Left(255, 0, 350, 60), Body(32).Left().OneLine());
  return row;
}

// Some settings have two buttons in the same place and not one toggle. The button that looks on is
// the one that switches off, since it shows while the setting is on; the manager shows one of the
// pair.
Button& SwitchLook(GameObject& row, std::string name, bool on) {
  return PictureButton(row, std::move(name), on ? "ui/toggle_on" : "ui/toggle_off", Right(64, 0, 120, kRowHeight));
}

UIToggle& ToggleIn(GameObject& row, std::string name, SettingsManager& settings, Command flip) {
  // Starts with the off picture; the toggle swaps the sprites on the same image later, so there is
  // one button and one handler for both states.
  GameObject& object = Calling(settings, Silent(SwitchLook(row, std::move(name), false)), std::move(flip));
  auto& toggle = object.Add<UIToggle>();
  toggle.On = Sprite::Get("ui/toggle_on");
  toggle.Off = Sprite::Get("ui/toggle_off");
  toggle.buttonImage = ImageOf(object);
  return toggle;
}

void BuildHeader(GameObject& screen, SettingsManager& settings) {
  // Reaches 6 below the header's height, where the list begins. As the header is added after the
  // list, it covers the edge under which the rows scroll away.
  Surface(screen, "ui/top_bar", TopBand(0, kHeaderHeight + 6));
  UiImage& yeti = Picture(screen, "mascot/yeti_idle", TopLeft(90, 84, 144));
  auto& mascot = yeti.Object().Add<SettingsMascot>();
  mascot.image = yeti;
  mascot.cheering = Sprite::Get("mascot/yeti_cheer");
  settings.YetiAnimator = mascot;
  Ribbon(screen, "SETTINGS", Top(8, 82, 420, 108));
  settings.closeButton = Named("SettingsCloseButton", CloseButton(screen, TopRight(76, 76)));
  // Both fields stand for the same button, one as a component and one as its object.
  settings.BtnBack = settings.closeButton->Object();
}

void BuildAccount(Node list, SettingsManager& settings) {
  GameObject& section = Section(list, 100);
  UiImage& picture = Avatar(section, Left(50, 0, 96, 96));
  Label& name = Text(section, "", Left(250, 22, 276, 48), Body(34).Left().OneLine());
  // Players choose their names, so markup in them must not take effect.
  name.literal = true;
  Label& state = Text(section, "", Left(250, -22, 276, 40), Caption(24).Left().OneLine());
  // The handlers write to a picture and labels inside this section, so they end when the section
  // is destroyed.
  const Owner owner = section.UntilDestroyed();
  Hub().UserPic()->Subscribe(owner, [&picture](const SpritePtr& sprite) { picture.sprite = sprite; });
  Player().Name.Subscribe(owner, [&name](const std::string& text) { name.text = text; });
  Player().isFbAuthenticated.Subscribe(owner, [&state](bool linked) {
    state.text = linked ? "Profile linked" : Constants::INVITE_FRIENDS_PANEL_TITLE_TEXT;
  });

  // Log in and unlink share this spot, so only one may show at a time.
  const Spot button = Right(116, 0, 232, 92);
  settings.FacebookBtn =
      Calling(settings, TextButton(section, "LoginButton", "LOG IN", button), &SettingsManager::FacebookLogin);
  // Asks first: this calls DeleteConfirmationPopup, while DeleteMyAccBtnPressed hangs on the
  // question's own button.
  settings.FacebookLogoutBtn = Calling(settings, TextButton(section, "UnlinkButton", "UNLINK", button, Tone::Blue),
                                       &SettingsManager::DeleteConfirmationPopup);
}

void BuildSound(Node list, SettingsManager& settings) {
  GameObject& section = Section(list, 3 * kRowHeight);
  GameObject& all = Line(section, 0, "glyphs/sound_on", "Sound", Tone::Pink);
  // Looks on and mutes, because it is the one to show while there is sound.
  settings.MuteAllBtn = Calling(settings, SwitchLook(all, "MuteButton", true), [](auto& it) { it.ToggleMute(true); });
  settings.UnmuteAllBtn =
      Calling(settings, SwitchLook(all, "UnmuteButton", false), [](auto& it) { it.ToggleMute(false); });
  const Spot slider = Right(176, 0, 344, kRowHeight);
  settings.MusicSlider = SliderBar(Line(section, 1, "glyphs/music", "Music", Tone::Pink), "MusicSlider", slider);
  settings.SoundSlider = SliderBar(Line(section, 2, "glyphs/sparkle", "Effects", Tone::Pink), "SoundSlider", slider);
}

void BuildGraphics(Node list, SettingsManager& settings) {
  GameObject& section = Section(list, 3 * kRowHeight);
  GameObject& shadows = Line(section, 0, "glyphs/sun", "Shadows", Tone::Gold);
  settings.DisableShadows =
      Calling(settings, SwitchLook(shadows, "DisableShadowsButton", true), [](auto& it) { it.SetShadows(false); });
  settings.EnableShadows =
      Calling(settings, SwitchLook(shadows, "EnableShadowsButton", false), [](auto& it) { it.SetShadows(true); });

  GameObject& decoration = Line(section, 1, "glyphs/star", "Decoration", Tone::Gold);
  settings.eyeCandyLabel = Text(decoration, "", Right(290, 0, 110, 50), Caption(28).OneLine());
  Slider& slider = SliderBar(decoration, "DecorationSlider", Right(116, 0, 224, kRowHeight));
  // With whole numbers the slider stops at 0, 1 and so on up to EyeCandy::Full, so that each stop
  // can stand for a level. A new level above Full would need a new maximum here.
  slider.maxValue = static_cast<float>(EyeCandy::Full);
  slider.wholeNumbers = true;
  settings.eyeCandySlider = slider;

  GameObject& quality = Line(section, 2, "glyphs/cube", "Quality", Tone::Gold);
  // The arrows lie over the ends of the well. Measured from the right edge, they cover 4 to 68 and
  // 284 to 348, and the insets of 44 keep the text between 75 and 277, clear of both.
  settings.QualityText = Text(Well(quality, Right(176, 0, 290, 56)), "", Fill(44, 0, 44, 0), Body(30).OneLine());
  Calling(settings, Silent(IconButton(quality, "LastQualityButton", "glyphs/back", Right(316, 0, 64))),
          &SettingsManager::LastQuality);
  Calling(settings, Silent(IconButton(quality, "NextQualityButton", "glyphs/next", Right(36, 0, 64))),
          &SettingsManager::NextQuality);
}

void BuildPermissions(Node list, SettingsManager& settings) {
  GameObject& section = Section(list, 4 * kRowHeight);
  GameObject& push = Line(section, 0, "glyphs/mail", "Push messages", Tone::Purple);
  // As with the sound, the button that disables has the look of a switch that is on.
  settings.DisablePushNotificationsGO =
      Calling(settings, SwitchLook(push, "DisablePushButton", true), &SettingsManager::DisablePushNotificationsBtn);
  settings.EnablePushNotificationsGO =
      Calling(settings, SwitchLook(push, "EnablePushButton", false), &SettingsManager::EnablePushNotificationsBtn);
  settings.NotificationToggle = ToggleIn(Line(section, 1, "glyphs/bell", "Notifications", Tone::Purple),
                                         "NotificationToggle", settings, &SettingsManager::Notifications);
  settings.ParentalToggle = ToggleIn(Line(section, 2, "glyphs/shield", "Parental approval", Tone::Purple),
                                     "ParentalToggle", settings, &SettingsManager::ParentalControl);
  settings.TutorialToggle = ToggleIn(Line(section, 3, "glyphs/help", "Tutorial", Tone::Purple), "TutorialToggle",
                                     settings, &SettingsManager::TutorialMode);
}

/// Only those that have an address.
void BuildLinks(Node list, SettingsManager& settings, std::string title, std::span<const Link> all, Tone tone) {
  // Copied because the table is constant and can't be filtered in place.
  std::vector<Link> links(all.begin(), all.end());
  std::erase_if(links, [](const Link& link) { return link.address.Get().empty(); });
  // Returns before anything is built, so that no empty panel with a title is left in the list.
  if (links.empty()) return;
  GameObject& section = Section(list, 200);
  Divider(section, std::move(title), TopBand(0, 50), Body(30));
  LinearLayout& row = Row(section, BottomBand(8, 134), 4);
  for (const Link& link : links) {
    // Five cells of 122 with gaps of 4 take 626 of the 644 available; a sixth link wouldn't fit.
    GameObject& cell = Group(row, link.name, Sized(122, 134));
    Text(cell, link.caption, BottomBand(0, 36), Caption(24).OneLine());
    Button& button = IconButton(cell, std::string(link.name) + "Button", link.glyph, Top(0, 48), tone);
    // ContactUs makes its own click, so the button's sound would be heard twice.
    Calling(settings, link.open == &SettingsManager::ContactUs ? Silent(button) : button, link.open);
    // Links without an event get no logger, so an empty id is never sent.
    if (!link.event.empty()) button.Object().Add<MenuScripts::SocialButtonEventLogger>().id = link.event;
  }
}

void BuildUnlinkQuestion(GameObject& screen, SettingsManager& settings) {
  // Without a close button the player has to choose one of the two answers.
  const PopupParts popup = Popup(screen, "UnlinkQuestion", "UNLINK PROFILE?", Sized(640, 700), {.closeButton = false});
  Picture(popup.body, "mascot/yeti_sad", Top(0, 115, 230));
  Text(popup.body,
       "Nothing is deleted: your progress stays on this device. It just won't follow your profile any more.",
       Fill(0, 122, 0, 236), Body(32));
  LinearLayout& row = Row(popup.body, BottomBand(0, 108));
  Calling(settings, TextButton(row, "ConfirmUnlinkButton", "UNLINK", Sized(270, 108), Tone::Red),
          &SettingsManager::DeleteMyAccBtnPressed);
  Closes(TextButton(row, "KeepLinkButton", "KEEP", Sized(270, 108)), popup.root);
  // Hidden last, and the manager gets the object with which to show it.
  settings.DeleteAccPopup = Hidden(popup.root);
}

void BuildRestore(GameObject& screen, Node list, SettingsManager& settings) {
  Button& button = TextButton(list, "RestoreButton", "RESTORE PURCHASES", Sized(kListWidth, 96), Tone::Blue);
  settings.RestoreMyPurchases = Calling(settings, button, &SettingsManager::RestoreMyPurchasesBtnClick);
  // A child of the screen, unlike its button, so it neither scrolls with the list nor is cut off
  // by it.
  const PopupParts popup = Popup(screen, "Restore", "PURCHASES", Sized(600, 320), {.tone = Tone::Blue});
  settings.restoringText = Text(popup.body, "", Fill(), Body(44));
  // The button closes the popup by itself; the manager also gets its object in the next line and
  // can show or hide it.
  Closes(Named("RestoreCloseButton", *popup.close), popup.root);
  settings.restoreCloseBtn = popup.close->Object();
  settings.restorePopup = Hidden(popup.root);
}

}  // namespace

void BuildSettings(GameObject& root) {
  FullCanvas(root, CanvasOrder::kPopup);
  auto& settings = root.Add<SettingsManager>();
  // Only the screen below the root is hidden, so the manager on the root stays active and can open
  // it.
  GameObject& screen = Hidden(FadingGroup(root, "Screen")).Object();
  settings.canvas = screen;
  // Catches taps between the controls, which would otherwise reach whatever lies behind the
  // screen.
  Background(screen, "menu").raycastTarget = true;

  const float side = (750 - kListWidth) / 2;
  // Starts below the header. Sections stack in the order in which the calls below add them.
  GameObject& list = ScrollList(screen, "SettingsList", Fill(side, 0, side, kHeaderHeight), 6, Insets::All(10)).content;
  BuildHeader(screen, settings);
  BuildAccount(list, settings);
  BuildSound(list, settings);
  BuildGraphics(list, settings);
  BuildPermissions(list, settings);
  BuildLinks(list, settings, "The music", kMusicLinks, Tone::Pink);
  BuildLinks(list, settings, "About us", kMakerLinks, Tone::Blue);
  BuildRestore(screen, list, settings);
  settings.gameversionTxt = Text(list, "", Sized(kListWidth, 76), Heading(22));

  BuildUnlinkQuestion(screen, settings);
  // Added last, so that the dimmer covers the list, the header and both popups while something is
  // loading.
  UiImage& waiting = Hidden(Named("Waiting", Dimmer(screen)));
  Spinner(waiting, Sized(130, 130));
  settings.LoadingAnimation = waiting.Object();
}

}  // namespace Pelmar::Scenes
