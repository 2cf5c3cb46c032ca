/*
 * Opens an OpenAL device with its context and caches short clips as unpacked buffers. Both ways of
 * opening go through Handles::Open, which makes the context current for the al calls made here and
 * by the voices. Buffers are made on first request, and those whose clip nobody else holds are
 * dropped when another clip is unpacked.
 */
#include "engine/audio/device/AudioDevice.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <utility>

#include "engine/audio/OggDecoder.h"

namespace Pelmar::Engine {

struct AudioDevice::Handles {
  /// Takes over `device`; none when it is missing or unusable.
  static std::unique_ptr<Handles> Open(ALCdevice* device, std::vector<ALCint> attributes) {
    if (!device) return nullptr;
    // Many effects at once must not clip.
    attributes.insert(attributes.end(), {ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, 0});
    auto opened = std::make_unique<Handles>();
    // Stored before anything can fail, so that an early return closes the device through the
    // destructor.
    opened->device = device;
    // The 0 inserted above ends the attribute list, so callers pass only pairs.
    opened->context = alcCreateContext(device, attributes.data());
    if (!opened->context || !alcMakeContextCurrent(opened->context)) return nullptr;
    return opened;
  }

  ~Handles() {
    // A context should not be current when it is destroyed, and the device can't close before its
    // contexts are gone.
    if (context == alcGetCurrentContext()) alcMakeContextCurrent(nullptr);
    if (context) alcDestroyContext(context);
    alcCloseDevice(device);
  }

  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
};

std::unique_ptr<AudioDevice> AudioDevice::OpenSpeakers() {
  auto opened = Handles::Open(alcOpenDevice(nullptr), {});
  // The constructor is private, so make_unique can't call it.
  return std::unique_ptr<AudioDevice>(opened ? new AudioDevice(std::move(opened)) : nullptr);
}

std::unique_ptr<AudioDevice> AudioDevice::OpenLoopback() {
  const std::vector<ALCint> format = {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                                      ALC_FLOAT_SOFT,           ALC_FREQUENCY,   kLoopbackRate};
  auto opened = Handles::Open(alcLoopbackOpenDeviceSOFT(nullptr), format);
  return std::unique_ptr<AudioDevice>(opened ? new AudioDevice(std::move(opened)) : nullptr);
}

AudioDevice::AudioDevice(std::unique_ptr<Handles> opened) : handles(std::move(opened)) {}

AudioDevice::~AudioDevice() {
  // The handles are released after this body, so the context is still there. Voices must be gone
  // by now, as OpenAL won't delete a buffer that a source uses.
  for (const auto& [clip, buffer] : buffers) alDeleteBuffers(1, &buffer);
}

std::vector<float> AudioDevice::Render(std::size_t frames) {
  std::vector<float> samples(frames * OggDecoder::kChannels);
  alcRenderSamplesSOFT(handles->device, samples.data(), static_cast<ALCsizei>(frames));
  return samples;
}

unsigned AudioDevice::BufferOf(const AudioClipPtr& clip) {
  if (const auto found = buffers.find(clip); found != buffers.end()) return found->second;
  DropUnusedBuffers();
  // What Ogg gives lives until the end of this statement, and so outlasts the decoder that reads
  // from it.
  const auto samples = OggDecoder(clip->Name(), *clip->Ogg()).Read(clip->Frames());
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  // OpenAL copies the samples. A frame takes 4 bytes, so 10 seconds at 44100 Hz take 1,764,000.
  alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(samples.size() * sizeof(samples[0])),
               clip->Rate());
  return buffers[clip] = buffer;
}

void AudioDevice::DropUnusedBuffers() {
  std::erase_if(buffers, [](const auto& entry) {
    // One owner means that only this map's key is left. A voice holds its clip until its source is
    // deleted, so a buffer in use is not dropped.
    const bool unused = entry.first.use_count() == 1;
    if (unused) alDeleteBuffers(1, &entry.second);
    return unused;
  });
}

}  // namespace Pelmar::Engine
