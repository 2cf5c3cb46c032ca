#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

namespace Engine {
class CanvasGroup;
class UiImage;
}  // namespace Engine
class RecordingManager;

/// The intro of a video: pictures over its first frames, the last of which fade away.
class ImageRecorder : public Component {
 public:
  /// Shows the intro from its beginning, and has the render pass start under it.
  void RenderFrames(RecordingManager& rec);
  /// One frame of the video has been rendered.
  void Eof();
  void StopRecording();
  void Cleanup();

  Ref<UiImage> ImageSpot;
  std::vector<SpritePtr> sprites;
  Ref<GameObject> panel;
  Ref<CanvasGroup> canvasToFade;
  int GIFFramesToFadeOver = 10;
  int FramesPerIntroFrame = 2;

 private:
  void Start() override;
  Routine Intro();

  Ref<RecordingManager> recMan;
  /// The last sprite that is shown without fading.
  int flagPoint = 21;
  bool fading = false;
  int curFrames = 0;
  float fadeIncrement = 0.1f;
  Subscription intro;
};

}  // namespace Pelmar
