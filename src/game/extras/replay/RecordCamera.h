#pragma once

#include "game/framework/Game.h"
#include "services/video/VideoEncoder.h"

namespace Pelmar {

namespace Engine {
class Camera;
class Label;
}  // namespace Engine
class RecPanelManager;

namespace Run {

/// On the replay's camera, which sleeps until there is a replay. Films the render pass, and keeps the video until the
/// scene ends.
class RecordCamera : public Component {
 public:
  /// Arms a video for the next render pass. Until that is over the camera draws into `Picture` instead of the screen.
  void RecordNextLoop();
  void StartOfReplay();
  void Eof(std::int64_t timeStamp, const std::vector<float>& samples);
  void EndOfReplay();
  void ReportTimeTaken(float seconds);
  /// Drops a video that isn't finished.
  void Stop();
  void Completed(const std::filesystem::path& path);
  /// Empty without a video.
  const std::filesystem::path& GetPath() const { return Path; }
  TexturePtr Picture() const;
  void Cleanup();
  void SceneExit() { Cleanup(); }

  Ref<RecPanelManager> RecPanelMan;
  Ref<Label> TimeTaken;
  Ref<GameObject> EndScreen;
  Services::VideoEncoder::Factory openEncoder;
  /// The height follows from the shape of the screen.
  int videoWidth = 540;
  int framesPerSecond = 30;

 private:
  static constexpr char fileName[] = "/PelmarReplay.mp4";

  void OnDestroy() override { SceneExit(); }
  void OnApplicationQuit() override { Cleanup(); }
  Camera& Lens() const;
  void Record();
  void Attempt(const Action& work);
  void AwaitEndScreen();

  std::filesystem::path Path;
  bool Started = false;
  bool StartVideoRec = false;
  bool EndVideoRec = false;
  bool DeleteEarlyVidRender = false;
  std::unique_ptr<Services::VideoEncoder> encoder;
  /// News for the panel that it hasn't had yet.
  Bag pending;
};

}  // namespace Run
}  // namespace Pelmar
