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
  // Music takes megabytes, and only one piece plays at a time. A folder, unlike a bundle, stays to read it again.
  constexpr std::size_t kKeptBytes = 256 << 10;
  std::string clipName = source.Name() + "/" + std::string(file);
  std::string bytes = source.Read(file);
  const auto* folder = dynamic_cast<const FolderSource*>(&source);
  if (!folder || bytes.size() <= kKeptBytes) return std::make_shared<AudioClip>(std::move(clipName), std::move(bytes));
  return std::make_shared<AudioClip>(
      std::move(clipName), std::move(bytes),
      [root = folder->Root(), file = std::string(file)] { return FolderSource(root).Read(file); });
}

AudioClip::AudioClip(std::string clipName, std::string oggBytes)
    : name(std::move(clipName)), ogg(std::make_shared<const std::string>(std::move(oggBytes))) {
  if (!IsWholeStream(*ogg)) throw AssetError(name + ": not a whole Ogg file");
  const OggDecoder decoder(name, *ogg);
  rate = decoder.Rate();
  frames = decoder.Frames();
}

AudioClip::AudioClip(std::string clipName, std::string oggBytes, std::function<std::string()> readAgain)
    : AudioClip(std::move(clipName), std::move(oggBytes)) {
  ogg.reset();
  read = std::move(readAgain);
}

std::shared_ptr<const std::string> AudioClip::Ogg() const {
  if (ogg) return ogg;
  if (auto held = heard.lock()) return held;
  auto bytes = std::make_shared<const std::string>(read());
  heard = bytes;
  return bytes;
}

}  // namespace Pelmar::Engine
