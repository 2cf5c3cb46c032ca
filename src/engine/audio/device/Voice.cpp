/*
 * Plays a clip through one OpenAL source, either from the device's shared buffer or from a ring of
 * small buffers decoded as they are needed. The constructor picks the way by length and leaves the
 * source unstarted. Update then passes on the controls, refills the ring through Feed, and starts
 * or pauses the source. Once finished, a voice stays so.
 */
#include "engine/audio/device/Voice.h"

#include <AL/al.h>
#include <AL/alext.h>
#include <fmt/format.h>

#include <utility>

#include "engine/audio/OggDecoder.h"
#include "engine/audio/device/AudioDevice.h"
#include "engine/core/Log.h"

namespace Pelmar::Engine {
namespace {

constexpr float kLongestUnstreamed = 10;  // seconds
// Two seconds in hand carry the music over a slow frame, such as the first of a level.
constexpr int kStreamBuffers = 16;
// At 44100 Hz a buffer holds 5512 frames.
constexpr int kBuffersPerSecond = 8;

}  // namespace

Voice::Voice(AudioDevice& device, AudioClipPtr played) : clip(std::move(played)) {
  alGenSources(1, &source);
  // When no source can be made, `source` keeps its 0.
  finished = source == 0;
  if (finished) return;
  alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (clip->Length() <= kLongestUnstreamed) {
    alSourcei(source, AL_BUFFER, static_cast<ALint>(device.BufferOf(clip)));
    return;
  }
  try {
    // Held for as long as the decoder, which only looks at the bytes. For a clip that is read
    // again, this may be what keeps them in memory.
    streamed = clip->Ogg();
    stream = std::make_unique<OggDecoder>(clip->Name(), *streamed);
  } catch (const std::exception& error) {  // music read again from a folder that has lost it
    Log::Error(fmt::format("{} can't be played: {}", clip->Name(), error.what()));
    finished = true;
    return;
  }
  streamBuffers.resize(kStreamBuffers);
  alGenBuffers(kStreamBuffers, streamBuffers.data());
  // All start out spare, so the first Update fills the whole ring.
  spareBuffers = streamBuffers;
}

Voice::~Voice() {
  // The source goes first, since buffers still queued on it can't be deleted.
  if (source != 0) alDeleteSources(1, &source);
  if (stream) alDeleteBuffers(kStreamBuffers, streamBuffers.data());
}

void Voice::Update(const Controls& controls) {
  if (finished) return;
  alSourcef(source, AL_GAIN, controls.volume);
  alSourcef(source, AL_PITCH, controls.pitch);
  const int state = Read(AL_SOURCE_STATE);
  if (stream) {
    finished = !Feed(controls.loop);
    // It ran dry. While it stays stopped, the fresh buffers would count as played.
    if (state == AL_STOPPED) alSourceRewind(source);
  } else {
    alSourcei(source, AL_LOOPING, controls.loop);
    // A source that has not been played yet is AL_INITIAL, not AL_STOPPED, so a new voice does not
    // count as finished.
    finished = state == AL_STOPPED;
  }
  if (finished) return;
  if (controls.paused && state == AL_PLAYING) alSourcePause(source);
  // Only when it isn't playing, as alSourcePlay would start a playing source over.
  if (!controls.paused && state != AL_PLAYING) alSourcePlay(source);
}

bool Voice::Feed(bool loop) {
  for (int played = Read(AL_BUFFERS_PROCESSED); played > 0; --played) {
    alSourceUnqueueBuffers(source, 1, &spareBuffers.emplace_back());
  }
  while (!spareBuffers.empty()) {
    const auto samples = stream->Read(clip->Rate() / kBuffersPerSecond, loop);
    // The clip is at its end. The buffers left stay spare, and those still queued play out.
    if (samples.empty()) break;
    alBufferData(spareBuffers.back(), AL_FORMAT_STEREO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(samples[0])), clip->Rate());
    alSourceQueueBuffers(source, 1, &spareBuffers.back());
    spareBuffers.pop_back();
  }
  // Once all 16 are spare, nothing is queued and the voice is done.
  return spareBuffers.size() < streamBuffers.size();
}

int Voice::Read(int property) const {
  ALint value = 0;
  alGetSourcei(source, property, &value);
  return value;
}

}  // namespace Pelmar::Engine
