/*
 * Builds one item tile for the shop's lists, with all its looks at once: plain, locked, selected,
 * empty and in progress. CharactersItemView gets a reference to each part and shows what suits the
 * item. Everything visible hangs under a scaler, so the root keeps its layout size while the tile
 * is scaled.
 */
#include "game/framework/ui/GraphicsPressScaleAnimation.h"
#include "game/shop/characters/views/CharactersItemView.h"
#include "scenes/shop/characters/CharactersParts.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using Characters::CharactersItemView;

void AddProgress(GameObject& parent, CharactersItemView& tile) {
  using enum CharactersItemView::ProgressColor;
  // The margins of 17 leave 164 - 34 = 130, just the bar's width, so a change to kItemTileSize
  // must be followed here.
  tile.progressContainer = Group(parent, "Progress", BottomBand(21, 32, 17));
  const BarParts bar = Bar(*tile.progressContainer, At(0, 0, 130, 32), Tone::Blue);
  tile.progressBar = bar.fill;
  tile.progressText = bar.label;
  tile.arrow = Picture(Group(*tile.progressContainer, "Arrow", Left(10, 2, 38, 38)), "", Sized(38, 38));
  // Arrow and bar are paired by colour, so that they change together.
  tile.progressSpriteSets = {{Blue, Sprite::Get("icons/arrow_blue"), Sprite::Get("ui/bar_blue")},
                             {Green, Sprite::Get("icons/arrow_green"), Sprite::Get("ui/bar_green")},
                             {Yellow, Sprite::Get("icons/arrow_gold"), Sprite::Get("ui/bar_gold")}};

  tile.levelBackground = Picture(parent, "", TopLeft(24, 24, 52));
  tile.level = Text(*tile.levelBackground, "", Fill(), Heading(26));
  tile.levelBackgrounds = {{ItemRarity::Common, Sprite::Get("ui/level_common")},
                           {ItemRarity::Rare, Sprite::Get("ui/level_rare")},
                           {ItemRarity::Epic, Sprite::Get("ui/level_epic")},
                           {ItemRarity::Legendary, Sprite::Get("ui/level_legendary")}};
}

}  // namespace

CharactersItemView& BuildItemTile(GameObject& root, const std::string& emptyIcon) {
  Sized(kItemTileSize.x, kItemTileSize.y).ApplyTo(root);
  auto& tile = root.Add<CharactersItemView>();
  root.Add<UiImage>().color = Color::Clear();
  tile.button = Pressable(root);
  // Pressable puts this animation on the root, so it must run first.
  tile.pressScaleAnimation = root.Get<GraphicsPressScaleAnimation>();
  GameObject& scaler = Group(root, "Scaler");
  tile.scaler = scaler;

  GameObject& art = Group(scaler, "Art");
  // Greys out only the art; the label, lock, check mark and progress keep their colours.
  art.Add<GreyOut>();
  tile.background = Decal(art, "ui/item_background", Fill(2));
  const Spot centre = Top(0, 73, 128);
  Picture(art, "ui/glow", Top(0, 73, 170), kWhite.WithA(0.7f));
  tile.ring = Picture(art, "ui/item_ring", centre);
  tile.emptyLook = Picture(art, emptyIcon, Top(0, 73, 80), kInk.WithA(0.3f)).Object();
  tile.picture = Picture(art, "", centre);

  // Shared with the locked strip, which covers the plain one exactly.
  const Spot foot = BottomBand(12, 46, 8);
  Decal(scaler, "ui/rounded", foot).borderScale = 0.4f;
  tile.lockedLook = Group(scaler, "Locked");
  Decal(*tile.lockedLook, "ui/rounded", foot, Color::Hex(0x4A5F8C)).borderScale = 0.4f;
  tile.bracket = Decal(scaler, "ui/item_bracket");
  // Centred 37 above the bottom, as the progress bar is, so only one of the two can show at a
  // time.
  tile.label = Text(scaler, "", BottomBand(17, 40, 13), Body(27).OneLine());
  Picture(*tile.lockedLook, "icons/lock", TopRight(36, 36, 42));

  tile.selectedLook = Picture(scaler, "icons/check", TopRight(22, 22, 46)).Object();
  AddProgress(scaler, tile);
  return tile;
}

}  // namespace Pelmar::Scenes
