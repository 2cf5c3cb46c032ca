#pragma once

#include "engine/ui/controls/Slider.h"
#include "game/menu/settings/SettingsMascot.h"

namespace Pelmar {

/// A small settings panel: only the two volumes and the musician's links.
class SoundManager : public Component {
 public:
  void MusicChange();
  void SFXChange();
  static void OpenURL(const std::string& url);
  void Facebook() const { OpenURL(FacebookURL); }
  void Instagram() const { OpenURL(InstagramURL); }
  void Spotify() const { OpenURL(SpotifyURL); }
  void Itunes() const { OpenURL(ItunesURL); }
  void Video() const { OpenURL(VideoURL); }

  Ref<Slider> MusicSlider, SoundSlider;
  std::string FacebookURL, SpotifyURL, InstagramURL, ItunesURL, VideoURL;
  Ref<SettingsMascot> YetiAnimator;

 protected:
  void Start() override;
};

}  // namespace Pelmar
