/*
 * Paces the intro by rendered video frames rather than by time. The routine shows a sprite and
 * waits until `Eof` has counted enough frames for it, then resets the count and moves on. `Eof`
 * also lowers the canvas alpha once the routine has set `fading`.
 */
#include "game/extras/replay/ImageRecorder.h"

#include "engine/ui/Modifiers.h"
#include "engine/ui/UiImage.h"
#include "game/extras/replay/RecordingManager.h"
#include "game/framework/Logger.h"

namespace Pelmar {

void ImageRecorder::Start() {
  const int count = static_cast<int>(sprites.size());
  GIFFramesToFadeOver = std::min(GIFFramesToFadeOver, count);
  // With 30 sprites and the default settings, `flagPoint` is 20 and each frame takes off 1/20. The
  // lower bound of 1 avoids a division by zero without sprites.
  fadeIncrement = 1.f / static_cast<float>(std::max(1, GIFFramesToFadeOver * FramesPerIntroFrame));
  flagPoint = count - GIFFramesToFadeOver;
  Logger::LogFormat(this, "FP {}fadeIncrement {}FADE OVER FRAMES {}", flagPoint, fadeIncrement, GIFFramesToFadeOver);
}

void ImageRecorder::RenderFrames(RecordingManager& rec) {
  recMan = rec;
  fading = false;
  curFrames = 0;
  canvasToFade->alpha = 1;
  // Two running routines would share, and reset, the same frame count.
  intro.Dispose();
  intro = StartRoutine(Intro());
}

Routine ImageRecorder::Intro() {
  if (!sprites.empty()) ImageSpot->sprite = sprites.front();
  panel->SetActive(true);
  ImageSpot->Object().SetActive(true);
  co_await EndOfFrame();
  // Comes a frame after the first sprite is put up, so the picture is in place beforehand.
  recMan->FinishedRecSetup();
  for (int i = 0; i < static_cast<int>(sprites.size()); ++i) {
    ImageSpot->sprite = sprites[i];
    fading |= i > flagPoint;
    while (curFrames < FramesPerIntroFrame) co_await EndOfFrame();
    curFrames = 0;
  }
  Cleanup();
}

void ImageRecorder::Eof() {
  ++curFrames;
  if (fading) canvasToFade->alpha = std::max(0.f, canvasToFade->alpha - fadeIncrement);
}

void ImageRecorder::StopRecording() {
  intro.Dispose();
  Cleanup();
}

void ImageRecorder::Cleanup() {
  ImageSpot->Object().SetActive(false);
  panel->SetActive(false);
}

}  // namespace Pelmar
