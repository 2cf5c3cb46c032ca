#pragma once

#include "engine/render/animation/AnimatorController.h"
#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

namespace Pelmar::Engine {
class Camera;
}

namespace Pelmar::Characters {

/// One item on a turntable, with a camera of its own.
class CharactersItemPreview : public Component {
 public:
  enum class SettingsFor { Characters, Accessories, EmbededAccessories, Gear, Fallback };
  struct CameraSettings {
    SettingsFor For;
    float CameraSize;
    float PlacementSpotY;
  };

  /// An unknown item leaves the turntable empty.
  void Display(const std::string& code);
  void SetModelStage(int stage);
  /// The model stays until the next Display.
  void Hide();

  Ref<Camera> camera;
  Ref<GameObject> placementSpot;
  AnimatorControllerPtr characterRedBoxAnimator;
  std::vector<CameraSettings> cameraSettings;

 private:
  /// How one kind of item is built and painted.
  struct ModelSetup;

  /// Null for a code of no known kind.
  static const ModelSetup* SetupFor(std::string_view code);
  void SetupCamera(SettingsFor kind);
  void SetupAnimation();

  std::string shortCode;
  Ref<GameObject> modelObject;
  Tween turntable;
};

}  // namespace Pelmar::Characters
