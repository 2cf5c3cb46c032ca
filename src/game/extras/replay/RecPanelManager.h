#pragma once

#include "engine/rx/Subject.h"
#include "game/framework/Holders.h"

namespace Pelmar {

namespace Engine {
class Button;
class Label;
class UiImage;
}  // namespace Engine
namespace Run {
class RecordCamera;
}
namespace Services {
class MediaSharing;
}
class RecordingManager;

/// The panel over a replay: it offers to make a video, shows that being done, and shares the result.
class RecPanelManager : public BehaviourSingleton<RecPanelManager> {
 public:
  enum class ShareMode { Normal, Facebook, Instagram, Twitter };

  /// Makes the video, unless there is one already.
  void RenderVid(ShareMode shareMode = ShareMode::Normal);
  void TurnOnSharingMenu();
  void TurnOnShareChoiceMenu();
  /// Back to the offer, saying why there is no video.
  void Fail(const std::string& reason);
  void Hide();
  void OnShare() { Hide(); }
  Stream<> Closed() const { return closed; }

  Ref<GameObject> canvas;
  std::vector<Ref<Button>> closeButtons;
  Ref<Button> renderButton;
  Ref<Button> shareButton;
  Ref<GameObject> RenderingMenu;
  Ref<GameObject> ShareChoiceMenu;
  Ref<GameObject> SharingMenu;
  /// The cover while a video is made, and the frame around the replay at other times.
  Ref<GameObject> StaticScreen;
  Ref<GameObject> InGameReplayScreen;
  /// On the rendering page.
  Ref<UiImage> monitor;
  Ref<UiImage> progressBar;
  /// Beside the offer.
  Ref<Label> message;
  Ref<Run::RecordCamera> RecCam;
  /// Lasts as long as the world.
  Services::MediaSharing* sharing = nullptr;
  ShareMode mode = ShareMode::Normal;

 private:
  void OnEnable() override;
  void Start() override;
  void LateUpdate() override;
  void ShowCanvas();
  void TurnOnRenderMenu();
  void TurnMenusOff();
  void Share();

  Ref<RecordingManager> recordingManager;
  Subject<> closed;
};

}  // namespace Pelmar
