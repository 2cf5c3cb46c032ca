/*
 * Defines a tile and the plain data it is drawn from. The screen fills a model and hands it to a
 * pooled view, whose Refresh turns it into sprites, colours and switches. Clicks travel back
 * through the model's command, which carries the view itself.
 */
#pragma once

#include "engine/rx/ObjectPool.h"
#include "engine/rx/ReactiveCommand.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/GameTypes.h"
#include "game/framework/ui/AbstractView.h"

namespace Pelmar::Characters {

// Declared early because the model's command refers to the view, while the view's base class needs
// the model.
class CharactersItemView;

enum class CardProgressColor { Blue, Green, Yellow };

/// The cards collected towards an item's next level.
struct CardProgress {
  // Used directly as the bar's fill.
  float Value = 0;
  std::string Text;
  std::string Level;
  CardProgressColor ProgressColor = CardProgressColor::Blue;
  bool DisplayArrow = false;
};

struct CharactersItemModel {
  std::string ShortCode;
  Core::ShopItemCategory ShopItemCategory = Core::ShopItemCategory::Characters;
  SpritePtr Picture;
  std::string Text;
  Color RingColor, BackgroundColor, TextColor, BracketColor;
  // When empty, the tile shows Text instead of a bar and level.
  std::optional<CardProgress> Progress;
  // Replaces the ring and background colours and turns on the locked look and the grey effects.
  bool Gray = false;
  // Only stops the press animation; the click stays bound.
  bool Disabled = false;
  // Any value above 1 also turns on the selected look.
  float Scale = 1;
  // Read only when Progress is set.
  bool AnimateArrow = false;
  ReactiveCommand<Ref<CharactersItemView>> ItemClickCommand;
  Core::ItemRarity ItemRarity = Core::ItemRarity::Common;
};

/// One tile of the characters screen.
class CharactersItemView : public AbstractView<CharactersItemModel> {
 public:
  using Model = CharactersItemModel;
  using Progress = CardProgress;
  using ProgressColor = CardProgressColor;
  using Pool = ObjectPool<CharactersItemView>;

  struct ProgressSpriteSet {
    ProgressColor progressColor;
    SpritePtr arrow;
    SpritePtr bar;
  };
  struct LevelBackground {
    ItemRarity Rarity;
    SpritePtr Sprite;
  };

  Ref<UiImage> bracket, picture, background, ring, levelBackground, progressBar, arrow;
  Ref<Label> label, level, progressText;
  Ref<Button> button;
  Ref<GameObject> progressContainer, scaler;
  Ref<Component> pressScaleAnimation;
  /// Shown on a grey tile, on one without a picture, and on an enlarged one.
  Ref<GameObject> lockedLook, emptyLook, selectedLook;
  // Matched by colour, not by position, so the order is free as long as colours don't repeat.
  std::vector<ProgressSpriteSet> progressSpriteSets;
  std::vector<LevelBackground> levelBackgrounds;

 private:
  void Refresh() override;
  void OnDisable() override { Clear(); }
  void ShowProgress(const Progress& progress);
};

}  // namespace Pelmar::Characters
