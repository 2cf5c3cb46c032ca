#pragma once

#include "engine/rx/ReactiveProperty.h"
#include "services/ads/RewardedVideo.h"

namespace Pelmar::Services {

/// The game's ad for itself: `World::Get<HouseAd>()`. Its sheet follows `Showing()` and may call Close.
class HouseAd final : public RewardedVideo {
 public:
  static constexpr float kSeconds = 5;
  /// What tests can make it do.
  enum class Fault { None, FailsToLoad, Stalls, FailsToShow };

  void Initialize(const std::string&) override {}
  void LoadAd(const std::string& adUnitId) override;
  bool IsLoaded() const override { return loaded; }
  void Show() override;

  const Engine::ReactiveProperty<bool>& Showing() const { return showing; }
  float SecondsLeft() const;
  void Close();

  Fault fault = Fault::None;

 private:
  Engine::ReactiveProperty<bool> showing;
  bool loaded = false;
  double endsAt = 0;
  Engine::Bag loading;
  Engine::Bag playing;
};

}  // namespace Pelmar::Services
