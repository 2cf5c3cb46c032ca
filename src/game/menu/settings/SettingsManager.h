/*
 * Declares a settings screen whose public actions carry out what the player does, while its
 * private handlers answer changes in the stored choices and results from the services. Start uses
 * the references to the controls, so they have to be set before it runs.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Slider.h"
#include "game/framework/Constants.h"
#include "game/framework/Holders.h"
#include "game/menu/settings/SettingsMascot.h"
#include "game/menu/widgets/UIToggle.h"

namespace Pelmar {

/// The settings screen, over the menu. It sits on an object that stays awake; its controls call the actions below.
class SettingsManager : public BehaviourSingleton<SettingsManager> {
 public:
  void Display();
  void Hide();
  // Swaps the two buttons by `setEnabled`: true shows the one that disables. The text plays no
  // part.
  void PushNotificationResponse(bool setEnabled, const std::string& text);

  // The sliders reach these two through subscriptions made in Start. Each reads its slider and
  // stores the value.
  void MusicChange();
  void SFXChange();
  void Notifications();
  void ParentalControl();
  void TutorialMode();
  void NextQuality();
  void LastQuality();
  /// There is only one language.
  void NextLanguage() { Acknowledge(); }
  void LastLanguage() { Acknowledge(); }
  // True mutes. Turning the sound on also starts the menu music.
  void ToggleMute(bool newstate);
  void SetShadows(bool newstate);
  void FacebookLogin();
  // Only opens the question; DeleteMyAccBtnPressed closes it and asks the hub for the deletion.
  void DeleteConfirmationPopup();
  void DeleteMyAccBtnPressed();
  void RestoreMyPurchasesBtnClick();
  void EnablePushNotificationsBtn();
  void DisablePushNotificationsBtn();

  void ContactUs();
  // ContactUs passes a mailto address through here too, so it isn't only for web pages.
  static void OpenURL(const std::string& url);
  void RavkoFacebook() { OpenURL(Constants::SOCIAL_RAVKO_FB.Get()); }
  void Instagram() { OpenURL(Constants::SOCIAL_RAVKO_IG.Get()); }
  void Spotify() { OpenURL(Constants::SOCIAL_RAVKO_SPOTIFY.Get()); }
  void Itunes() { OpenURL(Constants::SOCIAL_RAVKO_ITUNES.Get()); }
  void Video() { OpenURL(Constants::SOCIAL_RAVKO_VIDEO.Get()); }
  void YolnFacebook() { OpenURL(Constants::SOCIAL_YOLNGAMES_FB.Get()); }
  void YolnInstagram() { OpenURL(Constants::SOCIAL_YOLNGAMES_IG.Get()); }
  void YolnWeb() { OpenURL(Constants::SOCILA_YOLNWORKS_WEB.Get()); }
  void AppTNC() { OpenURL(Constants::APP_TNC.Get()); }

  /// All that fades in and out.
  Ref<GameObject> canvas;
  Ref<Button> closeButton;
  Ref<UIToggle> NotificationToggle, ParentalToggle, TutorialToggle;
  Ref<SettingsMascot> YetiAnimator;
  Ref<Label> QualityText;
  Ref<Slider> MusicSlider, SoundSlider;
  // SetWaiting shows either BtnBack or LoadingAnimation. DeleteAccPopup starts hidden, and Hide
  // closes it too.
  Ref<GameObject> DeleteAccPopup, BtnBack, LoadingAnimation;
  /// Of each pair, one is shown.
  Ref<GameObject> FacebookBtn, FacebookLogoutBtn;
  Ref<GameObject> MuteAllBtn, UnmuteAllBtn;
  Ref<GameObject> DisableShadows, EnableShadows;
  Ref<GameObject> DisablePushNotificationsGO, EnablePushNotificationsGO;
  // restoreCloseBtn is hidden while a restore is running.
  Ref<GameObject> RestoreMyPurchases, restoreCloseBtn, restorePopup;
  Ref<Label> restoringText, gameversionTxt, eyeCandyLabel;
  Ref<Slider> eyeCandySlider;

 protected:
  void Start() override;

 private:
  void ShowStoredChoices();
  void AnimateYeti() { YetiAnimator->Animate(); }
  /// The click, and the yeti's cheer.
  void Acknowledge();
  void SetWaiting(bool waiting);
  static std::string MyEscapeURL(std::string_view text);
  void BackendVersionChanged(int backendVersion);
  void EeyCandyChanged(EyeCandy eyeCandy);
  // Takes the raw slider position and stores a level from 0 to 2.
  void EyeCandySliderChanged(float value);
  void RestoreProcessFinished(const std::string& msg);

  // Goes up with a login or a deletion; while it is up, FacebookLogin and DeleteMyAccBtnPressed do
  // nothing.
  bool preventDoubleClick = false;
};

}  // namespace Pelmar
