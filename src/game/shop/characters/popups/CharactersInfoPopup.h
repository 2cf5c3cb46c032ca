#pragma once

#include "engine/ui/Label.h"
#include "game/framework/Holders.h"
#include "game/shop/characters/CharactersShopExtensions.h"
#include "game/shop/characters/popups/CharactersItemStageView.h"

namespace Pelmar::Characters {

class CharactersItemPreview;

/// A field of a model that its copies share, and that can change while it is shown.
template <class T>
class Live {
 public:
  Live(T initial = {}) : property(std::make_shared<ReactiveProperty<T>>(std::move(initial))) {}
  ReactiveProperty<T>* operator->() const { return property.get(); }

 private:
  std::shared_ptr<ReactiveProperty<T>> property;
};

/// Bars are 0..1.
struct CharactersInfoModel {
  std::string ShortCode;
  bool DisplayUpgradeProgress = false;
  SpritePtr Icon;
  std::string Header;
  std::string TypeText;
  Live<std::string> ProgressText;
  std::string RarityText;
  Color RarityColor = Color::White();
  Live<float> LevelProgress, SpeedProgress, ControlProgress, BoostProgress;
  int SelectedStage = 0;
  std::vector<CharactersItemStageView::Model> Stages;
  std::string PurchaseButtonText;
  ButtonState PurchaseButtonState = ButtonState::Default;
  Live<std::string> UpgradeButtonText;
  ButtonState UpgradeButtonState = ButtonState::Default;
  std::string UpgradeGivesText;
  Live<SpritePtr> ProgressSprite, ArrowSprite;
  Live<bool> DisplayArrow, AnimateArrow;
};

void ApplyButtonState(Button& button, ButtonState state);

/// Everything about one item. It reports its buttons, and stays until it is hidden.
class CharactersInfoPopup : public AbstractView<CharactersInfoModel> {
 public:
  using Model = CharactersInfoModel;
  enum class ResultType { Purchase, Upgrade, Close };
  struct Result {
    CharactersInfoModel Model;
    ResultType Type;
  };

  static Ref<CharactersInfoPopup> Instance() { return BehaviourInstance<CharactersInfoPopup>::Instance(); }

  Stream<Result> Display();
  void Hide();
  /// False already while it fades out.
  bool IsVisible() const { return visible; }
  /// It ends at the next Hide.
  Subscription AddExternalDisposable(const Subscription& disposable);

  /// Of whichever tiles it has at the time.
  Stream<Ref<CharactersItemStageView>> StageClicked() const { return stageClicked; }
  const std::vector<Ref<CharactersItemStageView>>& StageViews() const { return stageViewsPool.Rented(); }
  CharactersItemStageView& GetStageView(int index) const { return *StageViews().at(index); }
  void SetModelStage(int stage);

  /// Each shows the screen mask; disposing the result closes its hole.
  Subscription SetScreenMaskOnPurchaseButton();
  Subscription SetScreenMaskOnUpgradeButton();
  Subscription SetScreenMaskOnUpgradeProgress();

  Ref<CharactersItemPreview> charactersItemPreview;
  Ref<Label> header, typeText, progressText, rarityText, upgradeGivesText, upgradeButtonText, purchaseButtonText;
  Ref<UiImage> icon, rarityBackground, levelProgress, speedProgress, controlProgress, boostProgress, arrow;
  Ref<RectTransform> upgradeProgress;
  Ref<Button> upgradeButton, purchaseButton, closeButton;
  CharactersItemStageView::Pool stageViewsPool;

 private:
  void Clear() override;
  void Refresh() override;
  void ShowStages();
  void FollowModel();
  void AnimateArrow(bool animate);

  bool visible = false;
  Bag extenalDisposables;
  Subject<Ref<CharactersItemStageView>> stageClicked;
  Tween arrowTween;
};

}  // namespace Pelmar::Characters
