#pragma once

#include "engine/audio/AudioMixer.h"
#include "engine/core/System.h"
#include "engine/core/Time.h"

namespace Pelmar::Engine {

/// The world's mixer, and so its listener. It runs on real time, and is silent unless the host installs it with an
/// output before the first sound: `World::Install<AudioSystem>(AudioOutput::Speakers)`.
class AudioSystem : public System, public AudioMixer {
 public:
  using AudioMixer::AudioMixer;

  /// In the last phase, so that a sound is heard in the frame that started it.
  void Run(Phase phase) override {
    if (phase == Phase::Destruction) Advance(Time::Delta(Clock::Real));
  }
};

}  // namespace Pelmar::Engine
