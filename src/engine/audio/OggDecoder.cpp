/*
 * Lets vorbisfile read a sound from memory and turns its output into 16-bit stereo. The
 * constructor opens the stream through the callbacks below and rejects what the rest can't handle;
 * Read then continues from wherever the last call stopped. The callbacks share a Cursor, which
 * Seek never lets past the end of the bytes.
 */
#include "engine/audio/OggDecoder.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cstdio>

#include "engine/assets/AssetError.h"

namespace Pelmar::Engine {
namespace {

constexpr long kHighestRate = 192000;
constexpr std::size_t kMostFramesAtOnce = 4096;

struct Cursor {
  std::string_view bytes;
  std::size_t position = 0;
};

std::size_t ReadBytes(void* out, std::size_t, std::size_t count, void* source) {
  Cursor& cursor = *static_cast<Cursor*>(source);
  // `copy` shortens the count at the end of the bytes and gives 0 there, which vorbisfile takes as
  // the end of the file. It would throw if the position were past the end.
  const std::size_t copied = cursor.bytes.copy(static_cast<char*>(out), count, cursor.position);
  cursor.position += copied;
  return copied;
}

int Seek(void* source, ogg_int64_t offset, int origin) {
  Cursor& cursor = *static_cast<Cursor*>(source);
  const std::size_t base = origin == SEEK_SET ? 0 : origin == SEEK_CUR ? cursor.position : cursor.bytes.size();
  // With a 64-bit size_t a negative offset wraps around: from 100, -30 gives 70, while -130 gives
  // a huge number, which is refused.
  if (base + offset > cursor.bytes.size()) return -1;
  cursor.position = base + offset;
  return 0;
}

long Tell(void* source) { return static_cast<long>(static_cast<Cursor*>(source)->position); }

std::int16_t ToSample(float level) {
  // Decoded Vorbis can go beyond 1, and converting a value that doesn't fit is undefined, so the
  // bounds come first. 0.5 becomes 16383.
  return static_cast<std::int16_t>(std::min(1.f, std::max(-1.f, level)) * INT16_MAX);
}

}  // namespace

// Lives on the heap because vorbisfile keeps the cursor's address. It also cleans up when the
// decoder's constructor throws.
struct OggDecoder::File {
  ~File() { ov_clear(&vorbis); }

  Cursor cursor;
  OggVorbis_File vorbis{};
};

OggDecoder::OggDecoder(const std::string& name, std::string_view bytes) : file(std::make_unique<File>()) {
  file->cursor.bytes = bytes;
  if (ov_open_callbacks(&file->cursor, &file->vorbis, nullptr, 0, {ReadBytes, Seek, nullptr, Tell}) != 0) {
    throw AssetError(name + ": not a Vorbis sound");
  }
  const vorbis_info& info = *ov_info(&file->vorbis, 0);
  const ogg_int64_t total = ov_pcm_total(&file->vorbis, -1);
  // A chained file may change its rate and channels from stream to stream, but they are read just
  // once here. A negative total is an error code.
  if (ov_streams(&file->vorbis) != 1 || info.channels > kChannels || info.rate > kHighestRate || total <= 0) {
    throw AssetError(name + ": not one mono or stereo sound");
  }
  channels = info.channels;
  rate = static_cast<int>(info.rate);
  frames = total;
}

OggDecoder::~OggDecoder() = default;

std::vector<std::int16_t> OggDecoder::Read(std::size_t count, bool loop) {
  std::vector<std::int16_t> samples;
  samples.reserve(count * kChannels);
  bool justRewound = false;
  while (count > 0) {
    float** planes = nullptr;
    const long got =
        ov_read_float(&file->vorbis, &planes, static_cast<int>(std::min(count, kMostFramesAtOnce)), nullptr);
    if (got <= 0) {
      // The end and a decoding error both land here. A rewind that yields no frames ends the loop,
      // which would otherwise spin forever.
      if (!loop || justRewound || ov_pcm_seek(&file->vorbis, 0) != 0) break;
      justRewound = true;
      continue;
    }
    justRewound = false;
    for (long frame = 0; frame < got; ++frame) {
      samples.push_back(ToSample(planes[0][frame]));
      // For mono `channels - 1` is 0, the same plane again; for stereo it is 1, the right side.
      samples.push_back(ToSample(planes[channels - 1][frame]));
    }
    count -= got;
  }
  return samples;
}

}  // namespace Pelmar::Engine
