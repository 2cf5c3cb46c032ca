// A downloaded bundle is checked against its hash, but the cache on disk and the server can still hand over anything:
// each input is a bundle whose files are all decoded as the game would, or one file of a bundle on its own (told by
// its first bytes), so that the decoders get far without a sound zip around them.
#include <cstdint>
#include <string>

#include "base/Json.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/Image.h"
#include "engine/assets/ZipArchive.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Model.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Engine;

/// Whether the bytes were taken. A refusal is an AssetError; anything else that escapes is a fault.
bool Decode(const std::string& name, const std::string& bytes) {
  try {
    if (name.ends_with(".glb")) {
      Model::Decode(bytes, name);
    } else if (name.ends_with(".png")) {
      Image::DecodePng(bytes, name);
    } else if (name.ends_with(".ogg")) {
      AudioClip(name, bytes);
    } else {
      Json::TryParse(bytes);
    }
    return true;
  } catch (const AssetError&) {
    return false;
  }
}

bool OpenBundle(const std::string& bytes) {
  try {
    const ZipArchive archive("fuzzed", bytes);
    for (const std::string& entry : archive.Entries()) Decode(entry, archive.Read(entry));
    return true;
  } catch (const AssetError&) {
    return false;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string input(reinterpret_cast<const char*>(bytes), size);
  if (input.starts_with("PK")) {
    OpenBundle(input);
  } else if (input.starts_with("glTF")) {
    Decode("file.glb", input);
  } else if (input.starts_with("\x89PNG")) {
    Decode("file.png", input);
  } else if (input.starts_with("OggS")) {
    Decode("file.ogg", input);
  } else {
    Decode("file.json", input);
  }
  return 0;
}
