/*
 * Fills an audio manager from the JSON catalogue among the built-in assets. The sounds come first,
 * because the level tracks are given as names of sounds and are looked up among the clips just
 * loaded. A catalogue that can't be parsed stops the build with an AssetError, while a single
 * sound that fails to load does not.
 */
#include "scenes/shell/AudioManagerTemplate.h"

#include <map>
#include <string>
#include <utility>

#include "base/JsonRecord.h"
#include "engine/assets/AssetError.h"
#include "engine/assets/AssetSource.h"
#include "engine/core/Log.h"

namespace Pelmar::Scenes {
namespace {

constexpr const char* kCatalogue = "sounds/catalogue.json";

struct CatalogueEntry {
  std::string name;
  std::string file;
  float volumeScale = 1;
  bool essential = false;
  PELMAR_RECORD(name, file, volumeScale, essential)
};

}  // namespace

AudioManager& BuildAudioManager(GameObject& root, std::function<PlayerLocalData&()> localData) {
  root.name = "AudioManager";
  auto& audio = root.Add<AudioManager>();
  audio.localData = std::move(localData);

  AssetSource& builtin = AssetSource::Builtin();
  const std::optional<Json> catalogue = Json::TryParse(builtin.Read(kCatalogue));
  if (!catalogue) throw AssetError(std::string(kCatalogue) + ": not JSON");

  std::map<std::string, AudioClipPtr> clips;
  for (const auto& entry : FromJson<std::vector<CatalogueEntry>>((*catalogue)["sounds"])) {
    AudioClipPtr& clip = clips[entry.name];
    // The map entry already exists with a null clip, so after a failed load the sound is still
    // listed below, only without a clip.
    Guarded([&] { clip = builtin.Load<AudioClip>(entry.file); });
    audio.AudioElements.push_back({entry.name, clip, entry.essential, entry.volumeScale});
  }

  // operator[] adds an empty entry for an unknown name, so a track that names no listed sound
  // comes out null instead of throwing.
  const auto clipNamed = [&clips](const Json& name) { return clips[name.AsString().value_or("")]; };
  // Counts up to and including Boss, which must therefore stay the last LevelType, with values
  // that run from 0 without gaps. A type without a clip gets no entry.
  for (int kind = 0; kind <= static_cast<int>(LevelType::Boss); ++kind) {
    const auto type = static_cast<LevelType>(kind);
    if (AudioClipPtr clip = clipNamed((*catalogue)["defaultLevelTracks"][NameOf(type)]))
      audio.defaultLevelTracks.push_back({type, clip});
  }
  audio.fallbackLevelTrack = clipNamed((*catalogue)["fallbackLevelTrack"]);
  return audio;
}

}  // namespace Pelmar::Scenes
