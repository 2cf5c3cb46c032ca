/*
 * Ties each of the device's settings to a preference key and a default. The video quality is saved
 * as an index into a fixed table, and the matching entry is published separately for reading.
 */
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
  static constexpr float kDefaultMusicVolume = 0.5f;
  static constexpr float kDefaultSoundVolume = 0.8f;
  static constexpr bool kDefaultNotificationApproval = false;
  static constexpr bool kDefaultParentalApproval = false;
  static constexpr bool kDefaultTutorialMode = true;
  // An index into `videoQualities`: 2 is "High". Reordering the table would change what a saved
  // index means.
  static constexpr int kDefaultVideoQuality = 2;
  static constexpr bool kDefaultFBlogged = false;
  static constexpr bool kDefaultMuteAllSounds = false;
  static constexpr bool kDefaultShowShadows = true;
  // Inside the class `VideoQuality` and `EyeCandy` name members, so the types need `Core::`.
  static const std::array<Core::VideoQuality, 3> videoQualities;

  PlayerLocalData();

  /// By the device's memory.
  static Core::EyeCandy GetDefaultEyeCandy();
  // Read-only, so that it can't drift from the saved index; change `VideoQualityIndex` instead.
  const ReactiveProperty<Core::VideoQuality>& VideoQuality() const { return videoQuality; }

  PrefsPersistedFloatReactiveProperty MusicVolume{"MusicVolume", kDefaultMusicVolume};
  PrefsPersistedFloatReactiveProperty SoundVolume{"SoundVolume", kDefaultSoundVolume};
  PrefsPersistedBoolReactiveProperty NotificationApproval{"NotificationApproval", kDefaultNotificationApproval};
  PrefsPersistedBoolReactiveProperty ParentalApproval{"ParentalApproval", kDefaultParentalApproval};
  // The key differs from the member's name, as with `FacebookLogged` below. Saved values are found
  // by key, so a changed key would lose them.
  PrefsPersistedBoolReactiveProperty TutorialMode{"Tutorial", kDefaultTutorialMode};
  PrefsPersistedVideoQualityReactiveProperty VideoQualityIndex{"VideoQuality", kDefaultVideoQuality,
                                                               static_cast<int>(videoQualities.size())};
  PrefsPersistedBoolReactiveProperty FacebookLogged{"FBlogged", kDefaultFBlogged};
  PrefsPersistedBoolReactiveProperty MuteAllSounds{"MuteAllSounds", kDefaultMuteAllSounds};
  PrefsPersistedBoolReactiveProperty ShowShadows{"ShowShadows", kDefaultShowShadows};
  // The default is worked out during construction, so `Application` has to be in the world before
  // this object is made.
  PrefsPersistedEyeCandyReactiveProperty EyeCandy{"eyeCandy", GetDefaultEyeCandy()};
  /// For developers; not saved.
  ReactiveProperty<bool> IsGod;
  ReactiveProperty<bool> ShowTriggers;

 private:
  ReactiveProperty<Core::VideoQuality> videoQuality;
  // Declared last and so destroyed first, before the properties that its subscription reads and
  // writes.
  Bag lifetime;
};

}  // namespace Pelmar::Core
