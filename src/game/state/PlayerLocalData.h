#pragma once

#include "game/framework/PrefsPersistedProperties.h"

namespace Pelmar::Core {

struct VideoQuality {
  bool operator==(const VideoQuality&) const = default;

  std::string Name = "High";
  int Quality = 99999999;
};

/// The settings that belong to this device. Each is saved whenever it changes.
class PlayerLocalData {
 public:
  static constexpr float defaultMusicVolume = 0.5f;
  static constexpr float defaultSoundVolume = 0.8f;
  static constexpr bool defaultNotificationApproval = false;
  static constexpr bool defaultParentalApproval = false;
  static constexpr bool defaultTutorialMode = true;
  static constexpr int defaultVideoQuality = 2;
  static constexpr bool defaultFBlogged = false;
  static constexpr bool defaultMuteAllSounds = false;
  static constexpr bool defaultShowShadows = true;
  static const std::array<Core::VideoQuality, 3> videoQualities;

  PlayerLocalData();

  /// By the device's memory.
  static Core::EyeCandy GetDefaultEyeCandy();
  const ReactiveProperty<Core::VideoQuality>& VideoQuality() const { return videoQuality; }

  PrefsPersistedFloatReactiveProperty MusicVolume{"MusicVolume", defaultMusicVolume};
  PrefsPersistedFloatReactiveProperty SoundVolume{"SoundVolume", defaultSoundVolume};
  PrefsPersistedBoolReactiveProperty NotificationApproval{"NotificationApproval", defaultNotificationApproval};
  PrefsPersistedBoolReactiveProperty ParentalApproval{"ParentalApproval", defaultParentalApproval};
  PrefsPersistedBoolReactiveProperty TutorialMode{"Tutorial", defaultTutorialMode};
  PrefsPersistedVideoQualityReactiveProperty VideoQualityIndex{"VideoQuality", defaultVideoQuality,
                                                               static_cast<int>(videoQualities.size())};
  PrefsPersistedBoolReactiveProperty FacebookLogged{"FBlogged", defaultFBlogged};
  PrefsPersistedBoolReactiveProperty MuteAllSounds{"MuteAllSounds", defaultMuteAllSounds};
  PrefsPersistedBoolReactiveProperty ShowShadows{"ShowShadows", defaultShowShadows};
  PrefsPersistedEyeCandyReactiveProperty EyeCandy{"eyeCandy", GetDefaultEyeCandy()};
  /// For developers; not saved.
  ReactiveProperty<bool> IsGod;
  ReactiveProperty<bool> ShowTriggers;

 private:
  ReactiveProperty<Core::VideoQuality> videoQuality;
  Bag lifetime;
};

}  // namespace Pelmar::Core
