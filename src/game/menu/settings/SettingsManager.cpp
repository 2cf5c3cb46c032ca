/*
 * Ties the controls of the settings screen to the player's stored choices and to the services that
 * act on them. Start first copies the stored state into the controls and only then subscribes, so
 * filling in the sliders isn't taken for a change by the player. From then on an action writes the
 * choice and, where it has a toggle or a pair of buttons, shows the new state. Login and deletion
 * share one waiting flag, so neither can be started while the other is under way.
 */
#include "game/menu/settings/SettingsManager.h"

#include "engine/assets/Url.h"
#include "engine/core/Log.h"
#include "engine/host/Application.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/StateHolder.h"
#include "game/store/IAPManager.h"

namespace Pelmar {
namespace {

constexpr std::array kEyeCandyNames{"None", "Some", "Full"};
/// Seconds between the clicks that let the player hear the effects' volume.
constexpr double kSampleSpacing = 0.15;

PlayerLocalData& Choices() { return Hub().LocalData(); }

void ShowOneOf(bool first, const Ref<GameObject>& ifTrue, const Ref<GameObject>& ifFalse) {
  ifTrue->SetActive(first);
  ifFalse->SetActive(!first);
}

void SetToggleStatus(UIToggle& toggle, bool status) { status ? toggle.ToggleOn() : toggle.ToggleOff(); }

// The toggle is drawn from the stored value after the change, so it shows what was really stored.
void Flip(ReactiveProperty<bool>& choice, UIToggle& toggle) {
  choice.Set(!choice.Value());
  SetToggleStatus(toggle, choice.Value());
}

// Keeps a level within the names: -1 becomes 0 and 7 becomes 2. The stored level passes through
// here before the table is read, and the slider's before the choice is set.
int EyeCandyIndex(int level) { return std::clamp(level, 0, static_cast<int>(kEyeCandyNames.size()) - 1); }

}  // namespace

void SettingsManager::Start() {
  StateHolder& hub = *StateHolder::Instance();
  for (const auto& hidden : {restorePopup, RestoreMyPurchases, DeleteAccPopup}) hidden->SetActive(false);
  SetWaiting(false);
  ShowStoredChoices();

  const Owner owner = UntilDestroyed();
  hub.BackendVersion().Subscribe(owner, [this](int version) { BackendVersionChanged(version); });
  hub.Social().ConnectFailed().Subscribe(owner, [this] { SetWaiting(false); });
  Player().isFbAuthenticated.Subscribe(owner,
                                       [this](bool linked) { ShowOneOf(linked, FacebookLogoutBtn, FacebookBtn); });
  Choices().VideoQuality().Subscribe(owner, [this](const VideoQuality& quality) { QualityText->text = quality.Name; });
  Choices().EyeCandy.Subscribe(owner, [this](EyeCandy level) { EeyCandyChanged(level); });
  closeButton->Clicked().Subscribe(owner, [this] { Hide(); });
  eyeCandySlider->ValueChanged().Subscribe(owner, [this](float value) { EyeCandySliderChanged(value); });
  MusicSlider->ValueChanged().Subscribe(owner, [this] { MusicChange(); });
  SoundSlider->ValueChanged().Subscribe(owner, [this] { SFXChange(); });
  // A drag changes the volume many times, so a click silences those that follow within 0.15
  // seconds: of changes at 0, 0.05, 0.1 and 0.2 seconds, the first and the last are heard.
  // Listening to the stored volume covers changes made outside this screen as well.
  Choices().SoundVolume.Changes().ThrottleFirst(kSampleSpacing).Subscribe(owner, [] {
    AudioManager::Instance()->ButtonAudio();
  });
}

void SettingsManager::ShowStoredChoices() {
  const PlayerLocalData& choices = Choices();
  // The button shown is the one that undoes the present state: with the sounds muted, that is
  // UnmuteAllBtn.
  ShowOneOf(choices.MuteAllSounds.Value(), UnmuteAllBtn, MuteAllBtn);
  ShowOneOf(choices.ShowShadows.Value(), DisableShadows, EnableShadows);
  // A registration ID means that push messages are on.
  PushNotificationResponse(!StateHolder::Instance()->PushRegistrationID().empty(), {});
  MusicSlider->SetValueWithoutNotice(choices.MusicVolume.Value());
  SoundSlider->SetValueWithoutNotice(choices.SoundVolume.Value());
  SetToggleStatus(*NotificationToggle, choices.NotificationApproval.Value());
  SetToggleStatus(*ParentalToggle, choices.ParentalApproval.Value());
  SetToggleStatus(*TutorialToggle, choices.TutorialMode.Value());
}

void SettingsManager::Display() { CanvasGroupFader::StartFadeOnObject(*canvas, true, true); }

void SettingsManager::Hide() {
  CanvasGroupFader::StartFadeOnObject(*canvas, false, true);
  // Otherwise an unanswered question about deletion would still be there when the screen is shown
  // again.
  DeleteAccPopup->SetActive(false);
}

void SettingsManager::PushNotificationResponse(bool setEnabled, const std::string&) {
  ShowOneOf(setEnabled, DisablePushNotificationsGO, EnablePushNotificationsGO);
}

// The new volume is stored before the audio manager is told, since that call passes no volume
// itself.
void SettingsManager::MusicChange() {
  AnimateYeti();
  Choices().MusicVolume.Set(MusicSlider->Value());
  AudioManager::Instance()->ApplyMusicVolume();
}

// Needs no sample sound of its own: the subscription to SoundVolume in Start plays it.
void SettingsManager::SFXChange() {
  AnimateYeti();
  Choices().SoundVolume.Set(SoundSlider->Value());
}

void SettingsManager::Notifications() {
  Acknowledge();
  Flip(Choices().NotificationApproval, *NotificationToggle);
}

void SettingsManager::ParentalControl() {
  Acknowledge();
  Flip(Choices().ParentalApproval, *ParentalToggle);
}

void SettingsManager::TutorialMode() {
  Acknowledge();
  Flip(Choices().TutorialMode, *TutorialToggle);
}

// Only the index moves here; the label is written by the subscription to VideoQuality() in Start.
void SettingsManager::NextQuality() {
  Acknowledge();
  Choices().VideoQualityIndex.Inc();
}

void SettingsManager::LastQuality() {
  Acknowledge();
  Choices().VideoQualityIndex.Dec();
}

void SettingsManager::ToggleMute(bool newstate) {
  AudioManager& audio = *AudioManager::Instance();
  audio.ToggleMuteOnOff(newstate);
  // A game that started muted has no tune yet.
  if (!newstate) audio.PlayMenuMusic(Constants::HomeScreenMusic);
  ShowOneOf(newstate, UnmuteAllBtn, MuteAllBtn);
}

void SettingsManager::SetShadows(bool newstate) {
  Choices().ShowShadows.Set(newstate);
  ShowOneOf(newstate, DisableShadows, EnableShadows);
}

void SettingsManager::FacebookLogin() {
  // The flag goes up before the hub is called, so a second tap ends here. ConnectFailed lowers it
  // again.
  if (preventDoubleClick) return;
  SetWaiting(true);
  AnimateYeti();
  StateHolder::Instance()->FacebookConnect(true);
}

void SettingsManager::DeleteConfirmationPopup() { DeleteAccPopup->SetActive(true); }

void SettingsManager::DeleteMyAccBtnPressed() {
  Log::Info(fmt::format("prevent:{}", preventDoubleClick));
  if (preventDoubleClick) return;
  SetWaiting(true);
  DeleteAccPopup->SetActive(false);
  StateHolder::Instance()->DeleteMyAccount();
}

void SettingsManager::RestoreMyPurchasesBtnClick() {
  restoringText->text = "Restoring...";
  // The player can't use this button until RestoreProcessFinished brings it back with the result,
  // be it success or failure.
  restoreCloseBtn->SetActive(false);
  restorePopup->SetActive(true);
  IAPManager::Instance().RestoreAllPurchases().Subscribe(
      UntilDestroyed(), [this](bool restored) { RestoreProcessFinished(restored ? "Success!" : "Failed!"); });
}

void SettingsManager::RestoreProcessFinished(const std::string& msg) {
  restoreCloseBtn->SetActive(true);
  restoringText->text = msg;
}

void SettingsManager::EnablePushNotificationsBtn() {
  Log::Info("enable pn clicked");
  StateHolder::Instance()->PushPopupManager().showPopup(true);
}

void SettingsManager::DisablePushNotificationsBtn() {
  StateHolder::Instance()->PushPopupManager().showPopup(false);
  Log::Info("disable pn clicked");
}

void SettingsManager::ContactUs() {
  Acknowledge();
  OpenURL(fmt::format("mailto:{}?subject={}&body=", Constants::SOCIAL_YOLNWORKS_EMAIL.Get(),
                      MyEscapeURL("ANDROID APP: Pelmar Ridge")));
}

void SettingsManager::OpenURL(const std::string& url) { World::Get<Application>().OpenUrl(url); }

/// Mail programs don't read a plus as a space.
std::string SettingsManager::MyEscapeURL(std::string_view text) {
  // A plus grows to three characters, so the text is built anew: a+b becomes a%20b.
  std::string escaped;
  for (const char letter : Url::Escape(text)) escaped += letter == '+' ? "%20" : std::string(1, letter);
  return escaped;
}

void SettingsManager::Acknowledge() {
  AudioManager::Instance()->ButtonAudio();
  AnimateYeti();
}

void SettingsManager::SetWaiting(bool waiting) {
  preventDoubleClick = waiting;
  // While waiting, the loading animation takes the place of the back button.
  ShowOneOf(waiting, LoadingAnimation, BtnBack);
}

void SettingsManager::BackendVersionChanged(int backendVersion) {
  gameversionTxt->text = fmt::format("{}\n[{}]", Constants::GAME_VERSION, backendVersion);
}

void SettingsManager::EeyCandyChanged(EyeCandy eyeCandy) {
  const int level = EyeCandyIndex(static_cast<int>(eyeCandy));
  // Set without notice, or the slider would report back the very change that it is being moved
  // for.
  eyeCandySlider->SetValueWithoutNotice(static_cast<float>(level));
  eyeCandyLabel->text = kEyeCandyNames[level];
}

void SettingsManager::EyeCandySliderChanged(float value) {
  // The cast drops the fraction, so 1.9 is level 1.
  Choices().EyeCandy.Set(static_cast<EyeCandy>(EyeCandyIndex(static_cast<int>(value))));
}

}  // namespace Pelmar
