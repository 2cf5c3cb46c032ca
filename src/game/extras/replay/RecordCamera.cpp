/*
 * Films one replay into a file in the cache folder. `RecordNextLoop` arms it, `StartOfReplay`
 * opens the encoder, each `Eof` adds a frame, and `EndOfReplay` finishes the file and gives it its
 * final name. The panel hears of it only once the end screen is active. Encoder errors at any of
 * these stages go through `Attempt`, which drops the video and tells the panel why.
 */
#include "game/extras/replay/RecordCamera.h"

#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/rx/Rx.h"
#include "engine/ui/Label.h"
#include "game/extras/replay/RecPanelManager.h"
#include "game/framework/Logger.h"

namespace Pelmar::Run {
namespace {

namespace fs = std::filesystem;

constexpr float kEndScreenCheckSeconds = 0.1f;

fs::path UnfinishedVideo() { return World::Get<Application>().folders.cache / "replay" / "rendering.mp4"; }

void Delete(fs::path& file) {
  std::error_code ignored;
  // The path is emptied even if the removal fails, so `GetPath` no longer offers the file.
  fs::remove(std::exchange(file, {}), ignored);
}

}  // namespace

Camera& RecordCamera::Lens() const { return *Object().Get<Camera>(); }

TexturePtr RecordCamera::Picture() const { return Lens().targetTexture; }

void RecordCamera::RecordNextLoop() {
  Stop();
  StartVideoRec = true;
  DeleteEarlyVidRender = false;
  const Vec2 screen = Screen::Pixels();
  // Half the height is rounded and then doubled, which keeps it even: a 1170 by 2532 screen gives
  // 584.3, so 584, and a height of 1168.
  const int halfHeight = static_cast<int>(std::lround(static_cast<float>(videoWidth) * screen.y / screen.x / 2));
  // Read back for the video every frame, and shown smaller on the monitor.
  Lens().targetTexture = std::make_shared<RenderTexture>(videoWidth, 2 * halfHeight, RenderTexture::Rows::Upright);
  Record();
}

void RecordCamera::Record() {
  TimeTaken->text = "Recording!!";
  Started = true;
}

void RecordCamera::StartOfReplay() {
  if (!std::exchange(StartVideoRec, false)) return;
  // Set before the encoder is opened, so that a failure there, which ends in `Stop`, clears it
  // again and `Eof` never meets a missing encoder.
  EndVideoRec = true;
  Attempt([this] { encoder = openEncoder(UnfinishedVideo(), {videoWidth, Picture()->Height(), framesPerSecond}); });
}

void RecordCamera::Eof(std::int64_t, const std::vector<float>&) {
  if (EndVideoRec) Attempt([this] { encoder->AddFrame(Lens().Capture()); });
}

void RecordCamera::EndOfReplay() {
  if (!EndVideoRec) return;
  Attempt([this] {
    encoder->Finish();
    // Releases the encoder before the file is renamed. It also clears `pending`, so after
    // `Completed` it would cancel the wait for the end screen.
    Stop();
    Completed(UnfinishedVideo());
  });
}

void RecordCamera::ReportTimeTaken(float seconds) { TimeTaken->text = fmt::format("Completed: {:.2f}", seconds); }

void RecordCamera::Stop() {
  StartVideoRec = EndVideoRec = false;
  encoder.reset();
  Lens().targetTexture = nullptr;
  pending.Clear();
}

void RecordCamera::Attempt(const Action& work) {
  try {
    work();
  } catch (const Services::VideoError& error) {
    Logger::LogWarning(this, error.what());
    // Comes before the subscription below, which it would otherwise clear. The reason is copied
    // because the error is gone by the time the panel is told.
    Stop();
    // Not from inside the render pass, which the panel is about to stop.
    Rx::AfterFrames().Subscribe(pending, [this, reason = std::string(error.what())] { RecPanelMan->Fail(reason); });
  }
}

void RecordCamera::Completed(const fs::path& path) {
  // Joined as text, because the path operator would take the leading slash for a new root and drop
  // the folder.
  const fs::path target = path.parent_path().string() + fileName;
  std::error_code failure;
  fs::rename(path, target, failure);
  if (failure) throw Services::VideoError("The video couldn't be saved.");
  Path = target;
  // The flag is set if `Cleanup` was called while the video was still being made; nobody wants the
  // file then.
  std::exchange(DeleteEarlyVidRender, false) ? Delete(Path) : AwaitEndScreen();
}

void RecordCamera::AwaitEndScreen() {
  // Checks at once and then every 0.1 s of real time. Clearing `pending` ends the timer, so the
  // panel is told once.
  Rx::Timer(0, kEndScreenCheckSeconds, Clock::Real).Subscribe(pending, [this] {
    if (!EndScreen->ActiveInHierarchy()) return Logger::Log(this, "waiting for endscreen to activate");
    pending.Clear();
    RecPanelMan->TurnOnSharingMenu();
  });
}

void RecordCamera::Cleanup() {
  if (Started) DeleteEarlyVidRender = true;
  if (!Path.empty()) Delete(Path);
}

}  // namespace Pelmar::Run
