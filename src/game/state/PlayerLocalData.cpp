/*
 * Keeps the published video quality in step with its saved index, and picks the default eye candy
 * by the device's memory.
 */
#include "game/state/PlayerLocalData.h"

#include "engine/host/Application.h"

namespace Pelmar::Core {

const std::array<VideoQuality, 3> PlayerLocalData::videoQualities{{{"Low", 0}, {"Medium", 1}, {"High", 2}}};

PlayerLocalData::PlayerLocalData() {
  VideoQualityIndex.Subscribe(lifetime, [this] { videoQuality.Set(videoQualities[VideoQualityIndex.Clamped()]); });
}

EyeCandy PlayerLocalData::GetDefaultEyeCandy() {
  constexpr int kMegabytesForFull = 4000;
  constexpr int kMegabytesForSome = 3000;
  const int memory = World::Get<Application>().device.memoryMegabytes;
  // Both limits are exclusive: exactly 4000 megabytes gives `Some`, and exactly 3000 gives `None`.
  if (memory > kMegabytesForFull) return Core::EyeCandy::Full;
  return memory > kMegabytesForSome ? Core::EyeCandy::Some : Core::EyeCandy::None;
}

}  // namespace Pelmar::Core
