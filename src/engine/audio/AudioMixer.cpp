/*
 * Runs playbacks on a clock of its own and makes the device follow it. Play appends a channel
 * holding the Playback that the caller also keeps, so the two talk through its fields. Advance
 * moves the clocks and then calls UpdateVoices, which drops finished channels, gives started ones
 * a voice and passes on the controls. SetVolume and SetPaused go straight to UpdateVoices, so they
 * take effect between frames. Without a device the clocks and the clearing work just the same.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/audio/device/AudioDevice.h"
#include "engine/audio/device/Voice.h"

namespace Pelmar::Engine {
namespace {

constexpr float kLowestPitch = 0.01f;
constexpr float kHighestPitch = 4;

// These also turn NaN into the lower bound.
float SafeVolume(float volume) { return std::min(1.f, std::max(0.f, volume)); }
float SafePitch(float pitch) { return std::min(kHighestPitch, std::max(kLowestPitch, pitch)); }

std::unique_ptr<AudioDevice> Open(AudioOutput output) {
  if (output == AudioOutput::Speakers) return AudioDevice::OpenSpeakers();
  if (output == AudioOutput::Loopback) return AudioDevice::OpenLoopback();
  return nullptr;
}

}  // namespace

struct AudioMixer::Channel {
  void Advance(double seconds) {
    if (playback->ended || playback->paused) return;
    const double length = playback->clip->Length();
    // The clock runs at the bounded pitch that the voice gets too, so that both cover the clip at
    // the same speed.
    playback->time += seconds * SafePitch(playback->pitch);
    if (playback->time < length) return;
    // The overshoot is kept when looping: in a clip of 2 seconds, 2.5 becomes 0.5. Otherwise the
    // time goes back to 0.
    playback->time = playback->loop ? std::fmod(playback->time, length) : 0;
    playback->ended = ranOut = !playback->loop;
  }

  /// The device may lag behind the clock; a clip that ran out by itself is left to finish there.
  bool IsOver() const { return playback->ended && !(ranOut && voice && !voice->IsFinished()); }

  std::shared_ptr<Playback> playback;
  std::unique_ptr<Voice> voice;
  bool started = false;
  // Tells a clip that reached its end from one whose `ended` was set from outside. The latter is
  // dropped at the next UpdateVoices, which cuts its voice off.
  bool ranOut = false;
};

AudioMixer::AudioMixer(AudioOutput output) : device(Open(output)), loopback(output == AudioOutput::Loopback) {}

// Defined here, where Channel and AudioDevice are complete. The channels are declared after the
// device and so destroyed before it, which lets the voices release their sources while the context
// still exists.
AudioMixer::~AudioMixer() = default;

std::shared_ptr<Playback> AudioMixer::Play(AudioClipPtr clip) {
  auto playback = std::make_shared<Playback>(Playback{.clip = std::move(clip)});
  // With no clip it is over from the start, so UpdateVoices erases the channel before anything
  // reads the clip.
  playback->ended = !playback->clip;
  channels.push_back({.playback = playback});
  return playback;
}

void AudioMixer::SetVolume(float level) {
  volume = SafeVolume(level);
  UpdateVoices();
}

void AudioMixer::SetPaused(bool pause) {
  paused = pause;
  UpdateVoices();
}

void AudioMixer::Advance(double seconds) {
  for (Channel& channel : channels) {
    // The time that has passed lies before a new playback's start.
    if (std::exchange(channel.started, true) && !paused) channel.Advance(seconds);
  }
  UpdateVoices();
}

std::vector<float> AudioMixer::Render(double seconds) {
  if (!device || !loopback) return {};
  // For a sixtieth of a second this is 735 frames, so 1470 floats.
  return device->Render(std::lround(seconds * AudioDevice::kLoopbackRate));
}

void AudioMixer::UpdateVoices() {
  // This has to come first: the loop below would give a voice to a playback that is already over.
  std::erase_if(channels, [](const Channel& channel) { return channel.IsOver(); });
  if (!device) return;
  for (Channel& channel : channels) {
    // A volume or pause change before the first Advance must not start the sound early.
    if (!channel.started) continue;
    const Playback& playback = *channel.playback;
    if (!channel.voice) channel.voice = std::make_unique<Voice>(*device, playback.clip);
    channel.voice->Update({.volume = SafeVolume(playback.volume) * volume,
                           .pitch = SafePitch(playback.pitch),
                           .loop = playback.loop,
                           .paused = playback.paused || paused});
  }
}

}  // namespace Pelmar::Engine
