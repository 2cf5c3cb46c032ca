#include "engine/audio/AudioClip.h"

#include <ogg/ogg.h>

#include <algorithm>
#include <string_view>
#include <utility>

#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/audio/OggDecoder.h"

namespace Pelmar::Engine {
namespace {

/// Whether the bytes are one stream, with every page there and its checksum right. The decoder alone would skip the
/// damage, and only when it got there.
bool IsWholeStream(std::string_view bytes) {
  if (bytes.empty()) return false;
  ogg_sync_state sync;
  ogg_sync_init(&sync);
  const long size = static_cast<long>(bytes.size());
  if (char* buffer = ogg_sync_buffer(&sync, size)) {
    std::ranges::copy(bytes, buffer);
    ogg_sync_wrote(&sync, size);
  }
  ogg_page page;
  long read = 0;
  bool ended = false;
  for (long number = 0; !ended && ogg_sync_pageout(&sync, &page) == 1 && ogg_page_pageno(&page) == number; ++number) {
    read += page.header_len + page.body_len;
    ended = ogg_page_eos(&page) != 0;
  }
  ogg_sync_clear(&sync);
  return ended && read == size;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Load(AssetSource& source, std::string_view file) {
  return std::make_shared<AudioClip>(source.Name() + "/" + std::string(file), source.Read(file));
}

AudioClip::AudioClip(std::string clipName, std::string oggBytes) : name(std::move(clipName)), ogg(std::move(oggBytes)) {
  if (!IsWholeStream(ogg)) throw AssetError(name + ": not a whole Ogg file");
  const OggDecoder decoder(name, ogg);
  rate = decoder.Rate();
  frames = decoder.Frames();
}

}  // namespace Pelmar::Engine
