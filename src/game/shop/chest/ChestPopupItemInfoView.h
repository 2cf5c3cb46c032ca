#pragma once

#include "engine/tween/Tween.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Core::ChestPopup {

struct ChestPopupItemInfoModel {
  std::string Title;
  std::string Rarity;
  Color RarityTextColor;
  /// The bar's label as it fills, from 0 to 1.
  std::function<std::string(float)> ProgressText;
  float ProgressOwned = 0;
  float ProgressGot = 0;
  bool UpgradeAvailable = false;
  bool DisplayArrow = false;
  bool DisplayProgress = false;
  /// The End sprites are used only when an upgrade is available.
  SpritePtr ProgressStart, ProgressEnd, ArrowStart, ArrowEnd;
};

/// Names the reward that was just revealed, and fills a bar from what the player had to what the player has.
class ChestPopupItemInfoView : public AbstractView<ChestPopupItemInfoModel> {
 public:
  using Model = ChestPopupItemInfoModel;

  Sequence Display();
  void Hide();

  Ref<Label> title, rarity, progressText, upgradeAvailable;
  Ref<GameObject> progress;
  Ref<UiImage> progressBar, arrow;
  float scaleInDuration = 0.25f;
  float fillDuration = 0.25f;
  float upgradeShakeDuration = 0.1f;
  float arrowShakeDuration = 0.1f;

 protected:
  void Refresh() override;

 private:
  void AnnounceUpgrade();

  Bag shakes;
};

}  // namespace Pelmar::Core::ChestPopup
