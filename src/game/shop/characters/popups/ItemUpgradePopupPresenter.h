#pragma once

#include "engine/ui/Label.h"
#include "game/shop/characters/popups/CharactersItemStageView.h"

namespace Pelmar::Characters {

struct ItemUpgradeModel {
  /// A bar's fill before and after.
  using Change = std::pair<float, float>;

  std::string Header;
  std::string FinalHeader;
  SpritePtr Portrait;
  /// The cards that the level took.
  int MainProgress = 0;
  Change SpeedProgress, TurnProgress, BoostProgress;
  int GainedExp = 0;
  /// The stage that it unlocked.
  std::optional<CharactersItemStageView::Model> StageModel;
  bool LevelUp = false;
};

/// Plays an upgrade with the input locked, and then hides itself. Display it first: setting the model starts it.
class ItemUpgradePopupPresenter : public AbstractPresenter<ItemUpgradeModel> {
 public:
  using Model = ItemUpgradeModel;

  void Display();
  void Hide();
  /// May emit twice for one upgrade.
  Stream<> HidingSubject() const { return hidingSubject; }

  Ref<Label> header, mainProgressText, stageText;
  Ref<UiImage> portrait, touchArea, mainProgressbar, arrow;
  SpritePtr greenBar, greenArrow, blueBar, blueArrow;
  Ref<UiImage> speedProgressbar, newSpeedProgressbar;
  Ref<UiImage> turnProgressbar, newTurnProgressbar;
  Ref<UiImage> boostProgressbar, newBoostProgressbar;
  Ref<CharactersItemStageView> stageView;
  /// Switched on as the cards begin to run down.
  Ref<GameObject> celebration;

 private:
  void OnEnable() override;
  void Refresh() override;
  void ShowCards(float cards);
  void ShowBars(float progress);
  void AppendMainPart(const Sequence& sequence);

  Subject<> hidingSubject;
};

}  // namespace Pelmar::Characters
