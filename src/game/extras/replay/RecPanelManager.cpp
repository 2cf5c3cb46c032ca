/*
 * Switches between the pages of the replay panel. Asking for a video leads to the rendering page,
 * or straight to sharing if the camera already holds a finished one. While rendering, the progress
 * bar follows the recording manager; the camera then reports back through `TurnOnSharingMenu` or
 * `Fail`. Both build on the offer page, which resets the render button and the message before they
 * set their own.
 */
#include "game/extras/replay/RecPanelManager.h"

#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/extras/replay/RecordCamera.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/run/hud/GameUIManager.h"
#include "game/shell/audio/AudioManager.h"
#include "services/share/MediaSharing.h"

namespace Pelmar {

void RecPanelManager::OnEnable() {
  // These subscriptions are made anew at each enabling, so they must end at disabling, or one
  // click would be handled several times.
  for (const auto& button : closeButtons) button->Clicked().Subscribe(UntilDisabled(), [this] { Hide(); });
  renderButton->Clicked().Subscribe(UntilDisabled(), [this] { RenderVid(); });
  shareButton->Clicked().Subscribe(UntilDisabled(), [this] { Share(); });
}

void RecPanelManager::Start() { recordingManager = RecordingManager::Instance(); }

void RecPanelManager::LateUpdate() {
  if (RenderingMenu->ActiveInHierarchy()) progressBar->fillAmount = recordingManager->RenderProgress;
}

void RecPanelManager::RenderVid(ShareMode shareMode) {
  mode = shareMode;
  RecCam->GetPath().empty() ? TurnOnRenderMenu() : TurnOnSharingMenu();
}

void RecPanelManager::ShowCanvas() {
  // An open canvas is left alone, so changing pages doesn't start the fade again.
  if (!canvas->ActiveSelf()) CanvasGroupFader::StartFadeOnObject(*canvas, true, true);
}

void RecPanelManager::TurnMenusOff() {
  for (const auto& page : {RenderingMenu, ShareChoiceMenu, SharingMenu, InGameReplayScreen, StaticScreen}) {
    page->SetActive(false);
  }
}

void RecPanelManager::TurnOnRenderMenu() {
  TurnMenusOff();
  ShowCanvas();
  RenderingMenu->SetActive(true);
  StaticScreen->SetActive(true);
  AudioManager::Instance()->PlayFX("CameraShutter");
  recordingManager->RecReplay();
  // The camera has a picture only while a video is armed or being filmed; without one the monitor
  // keeps its sprite.
  if (const TexturePtr picture = RecCam->Picture()) monitor->sprite = Sprite::FromTexture(picture);
}

void RecPanelManager::TurnOnSharingMenu() {
  // Has to be asked before the pages are switched off below. The sound thus marks a render that
  // has just ended, and not the reopening of an older video.
  if (RenderingMenu->ActiveSelf()) AudioManager::Instance()->PlayFX("ObjectiveDone");
  TurnOnShareChoiceMenu();
  renderButton->Object().SetActive(false);
  message->text = "Your video is ready!";
  SharingMenu->SetActive(true);
}

void RecPanelManager::TurnOnShareChoiceMenu() {
  ShowCanvas();
  TurnMenusOff();
  if (const auto hud = GameUIManager::Instance()) hud->Hide();
  InGameReplayScreen->SetActive(true);
  ShareChoiceMenu->SetActive(true);
  renderButton->Object().SetActive(true);
  message->text.clear();
}

void RecPanelManager::Fail(const std::string& reason) {
  recordingManager->StopRecEarly();
  TurnOnShareChoiceMenu();
  // Set after the page change, which clears the message.
  message->text = reason;
  AudioManager::Instance()->PlayFX("Error");
}

void RecPanelManager::Share() {
  shareButton->interactable = false;
  // Bound to the component's life and not to its being enabled, so the button comes back even if
  // the panel is hidden before the result arrives.
  sharing->Share(RecCam->GetPath()).Subscribe(UntilDestroyed(), [this](Services::MediaSharing::Result result) {
    shareButton->interactable = true;
    if (result == Services::MediaSharing::Result::Failed) message->text = "The video couldn't be shared.";
  });
}

void RecPanelManager::Hide() {
  recordingManager->StopRecEarly();
  // Without a finished video, `Cleanup` marks one that may still complete for deletion. A finished
  // one is kept, so the next request goes straight to sharing.
  if (RecCam->GetPath().empty()) RecCam->Cleanup();
  RenderingMenu->SetActive(false);
  ShareChoiceMenu->SetActive(false);
  canvas->SetActive(false);
  closed.OnNext();
}

}  // namespace Pelmar
