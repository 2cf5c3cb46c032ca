/*
 * Finds the stored sound for a given time by a scan from the oldest block, and clears `rec` at the
 * first request or after 12 real seconds.
 */
#include "game/extras/replay/AudioRecorder.h"

#include "engine/rx/Rx.h"
#include "game/framework/Logger.h"

namespace Pelmar {

void AudioRecorder::Awake() {
  constexpr float kCaptureSeconds = 12;
  Rx::Timer(kCaptureSeconds, Clock::Real).Subscribe(UntilDestroyed(), [this] { rec = false; });
}

std::vector<float> AudioRecorder::GetRecSamples(std::int64_t time) {
  rec = false;
  for (const AudioTimeline& block : timeline) {
    // With stamps 100 and 200, a time of 150 gets the second block, and 250 falls back to the
    // first.
    if (block.timestamp < time) continue;
    Logger::LogFormat(this, "Give item{}", time);
    Logger::LogFormat(this, "Return item{}", block.timestamp);
    return block.samples;
  }
  Logger::Log(this, "HITTING AN AUDIO REC ISSUE");
  return timeline.empty() ? std::vector<float>() : timeline.front().samples;
}

}  // namespace Pelmar
