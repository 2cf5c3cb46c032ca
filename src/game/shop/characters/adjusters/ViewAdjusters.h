#pragma once

#include "engine/tween/Tween.h"
#include "game/framework/Game.h"

/// Framings of the characters screen, which can be applied and taken back.
namespace Pelmar::Characters::ViewAdjusters {

class AbstractViewAdjuster {
 public:
  virtual ~AbstractViewAdjuster() = default;
  virtual void Apply() = 0;
  virtual void Revert() = 0;
};

template <class TSettings>
class BaseViewAdjuster : public AbstractViewAdjuster {
 public:
  using Settings = TSettings;

  BaseViewAdjuster(TSettings framing, float seconds) : settings(std::move(framing)), duration(seconds) {}

  void Apply() override { InternalApply(); }
  /// Only after Apply.
  void Revert() override {
    InternalRevert();
    StashedSettings.reset();
  }
  const TSettings& Settingz() const { return settings; }
  float Duration() const { return duration; }

 protected:
  /// What is on the screen now.
  virtual TSettings StashSettings() = 0;
  virtual void ApplySettings(const TSettings& wanted) = 0;
  virtual void InternalApply() {
    StashedSettings = StashSettings();
    ApplySettings(settings);
  }
  virtual void InternalRevert() { ApplySettings(StashedSettings.value()); }

  std::optional<TSettings> StashedSettings;

 private:
  TSettings settings;
  float duration;
};

struct CharacterViewSettings {
  float Angle = 0;
};

/// Turns the rider, and back again unless the player has turned it meanwhile.
class CharacterViewAdjuster : public BaseViewAdjuster<CharacterViewSettings> {
 public:
  using BaseViewAdjuster::BaseViewAdjuster;

 private:
  Settings StashSettings() override;
  void ApplySettings(const Settings& wanted) override;
  void InternalApply() override;
  void InternalRevert() override;

  Bag rotation;
  Bag pan;
  bool characterRotatedWhileActive = false;
};

struct ShopCameraViewSettings {
  Vec3 Position{0};
  float Size = 1;
};

/// Moves and zooms the shop camera.
class ShopCameraViewAdjuster : public BaseViewAdjuster<ShopCameraViewSettings> {
 public:
  using BaseViewAdjuster::BaseViewAdjuster;

 private:
  Settings StashSettings() override;
  void ApplySettings(const Settings& wanted) override;
};

}  // namespace Pelmar::Characters::ViewAdjusters
