#pragma once

#include "game/framework/Game.h"

namespace Pelmar {

struct AudioTimeline {
  std::vector<float> samples;
  /// Nanoseconds.
  std::int64_t timestamp = 0;
};

/// Holds blocks of sound for a video. Nothing captures any, so videos are silent.
class AudioRecorder : public Component {
 public:
  const std::vector<float>& GetCurSamples() const { return curSamples; }
  /// The first block that isn't earlier than `time`, else the very first, else nothing.
  std::vector<float> GetRecSamples(std::int64_t time);

  /// Oldest first.
  std::vector<AudioTimeline> timeline;
  bool rec = true;

 private:
  void Awake() override;

  std::vector<float> curSamples{0};
};

}  // namespace Pelmar
