#pragma once

#include <filesystem>

#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/Game.h"
#include "services/ar/ArRuntime.h"

namespace Pelmar::Engine {
class Camera;
struct Image;
}  // namespace Pelmar::Engine
namespace Pelmar::EndScreen {
class EndScreenCharacterPreview;
}
namespace Pelmar::Services {
class MediaSharing;
}

namespace Pelmar::AR {

/// The photo mode: stands the player's rider on the floor, and takes and shares pictures of it.
class ARController : public Component {
 public:
  /// Whatever is on it stays out of the photos.
  static constexpr int kGuideLayer = 29;

  void SetCharacterVisible();
  void ShareMedia();
  static std::filesystem::path ScreenShotName(int width, int height);

  Ref<Camera> arCamera;
  Ref<Button> backButton, equipButton, cameraButton;
  Ref<Label> equipButtonText;
  Ref<EndScreen::EndScreenCharacterPreview> preview;
  Ref<Services::ArRuntime> planeFinder;
  Ref<GameObject> PreviewPanel;
  /// Keeps the photo's shape.
  Ref<UiImage> PreviewImg;
  Services::MediaSharing* sharing = nullptr;

 private:
  void Awake() override { PreviewPanel->SetActive(false); }
  void Start() override { StartRoutine(SetUp()); }
  Routine SetUp();
  void ShowHint(std::string text);
  void OnAutomaticHit();
  void OnEquipClicked();
  void ApplyEquipment();
  void OnCameraClicked();
  void KeepPhoto(const Image& photo);
  void OnBackClicked();
  static Stream<> CreateSwitchToCharactersObservable();

  bool equipped = true;
  bool leaving = false;
  /// Empty until a photo has been written.
  std::filesystem::path LastMediaElementPath;
  /// The hint that is shown or pending.
  Bag popupTextDisposable;
};

}  // namespace Pelmar::AR
