/*
 * Paints a tile from its model in one pass and binds its click. Tiles are pooled, so each look is
 * switched both on and off here; one set only when needed would linger from the tile's previous
 * item. ShowProgress runs only for a model that has progress.
 */
#include "game/shop/characters/views/CharactersItemView.h"

#include "engine/ui/Modifiers.h"
#include "game/framework/ui/UiExtensions.h"
#include "game/shop/characters/CharactersShopExtensions.h"

namespace Pelmar::Characters {

void CharactersItemView::Refresh() {
  Object().name = model.ShortCode == Constants::EMPTY ? "Unequip_" + ToSlot(model.ShopItemCategory) : model.ShortCode;
  bracket->color = model.BracketColor;
  scaler->SetLocalScale(model.Scale);
  label->text = model.Text;
  label->color = model.TextColor;
  // Grey tiles take the default colours whatever the model says.
  background->color = model.Gray ? kDefaultRarityColors.Background : model.BackgroundColor;
  ring->color = model.Gray ? kDefaultRarityColors.Ring : model.RingColor;
  picture->sprite = model.Picture;
  // An image without a sprite is made transparent, so no plain rectangle shows.
  picture->color = model.Picture ? Color::White() : Color::Clear();
  lockedLook->SetActive(model.Gray);
  emptyLook->SetActive(!model.Picture);
  selectedLook->SetActive(model.Scale > 1);

  // The level and bar take the place of the text label; the two are never shown together.
  progressContainer->SetActive(model.Progress.has_value());
  levelBackground->Object().SetActive(model.Progress.has_value());
  label->Object().SetActive(!model.Progress);
  if (model.Progress) ShowProgress(*model.Progress);

  for (GreyOut* effect : Object().GetAllInChildren<GreyOut>(Inactive::Include)) effect->SetEnabled(model.Gray);
  pressScaleAnimation->SetEnabled(!model.Disabled);
  button->Bind(modelDisposables, model.ItemClickCommand, this);
}

void CharactersItemView::ShowProgress(const Progress& progress) {
  // Cleared first, so a rarity or colour without an entry shows no sprite instead of the last
  // item's. If entries repeat, the last match wins.
  levelBackground->sprite = arrow->sprite = progressBar->sprite = nullptr;
  for (const LevelBackground& entry : levelBackgrounds) {
    if (entry.Rarity == model.ItemRarity) levelBackground->sprite = entry.Sprite;
  }
  for (const ProgressSpriteSet& set : progressSpriteSets) {
    if (set.progressColor != progress.ProgressColor) continue;
    arrow->sprite = set.arrow;
    progressBar->sprite = set.bar;
  }
  progressBar->fillAmount = progress.Value;
  progressText->text = progress.Text;
  level->text = progress.Level;
  arrow->Object().SetActive(progress.DisplayArrow);
  // An earlier animation may have left the arrow off its place, so it goes back before a new one
  // starts.
  arrow->Rectangle().SetAnchoredPosition({0, 0});
  if (model.AnimateArrow) AnimateAsUpgradeAvailableArrow(*arrow, 0.2f).OwnedBy(modelDisposables);
}

}  // namespace Pelmar::Characters
