/*
 * Builds the characters screen's three popups and hands them to its controller. The info popup and
 * its plainer sibling share one turntable, whose camera picture turns in their Showcase window;
 * the upgrade popup shows a flat portrait and sits on a canvas above both. Small builders such as
 * StageTile, StatBars and CardsBar make the parts that the popups have in common. Many texts and
 * sprites start empty, as the view components fill them in.
 */
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/popups/CharactersInfoPopupOld.h"
#include "game/shop/characters/popups/CharactersItemPreview.h"
#include "game/shop/characters/popups/ItemUpgradePopupPresenter.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Confetti.h"
#include "scenes/shop/characters/CharactersParts.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Characters;

// Three rows take 174. In the info popup they start at 10 in a well of 194, in the upgrade popup
// at 22 in one of 218, which leaves the same margin below as above.
constexpr float kStatRowHeight = 58;

// Showing such a popup takes two steps: the group has to be unhidden and its alpha raised from 0.
void StartHidden(CanvasGroup& group) { Hidden(group).alpha = 0; }

CharactersItemStageView& BuildStageTile(GameObject& root) {
  Sized(108, 112).ApplyTo(root);
  auto& tile = root.Add<CharactersItemStageView>();
  tile.clickArea = root.Add<UiImage>();
  // Draws nothing, but gives the whole tile a surface to press.
  tile.clickArea->color = Color::Clear();
  tile.button = Pressable(root);
  GameObject& art = Group(root, "Art");
  art.Add<GreyOut>();
  // Both brackets come before the background, so they lie behind it and show as a rim; the
  // selected one reaches 9 beyond the tile on every side.
  tile.regularBracket = Decal(art, "ui/rounded", Fill(2, -2, 2, 8), kInk.WithA(0.3f)).Object();
  tile.selectedBracket = Decal(art, "ui/rounded", Fill(-9), kWhite).Object();
  tile.selectedBracket->Get<UiImage>()->borderScale = 1.5f;
  tile.background = Picture(art, "", Fill());
  tile.portrait = Picture(art, "", At(0, 5, 90));
  // Hangs on the root and not on the art, so greying out the art leaves the padlock in full
  // colour.
  tile.padlock = Picture(root, "icons/lock", BottomRight(18, 22, 44)).Object();
  tile.selectedBackgroundScale = 1.06f;
  tile.regularBackgroundScale = 0.94f;
  tile.backgrounds = {Sprite::Get("ui/stage_0"), Sprite::Get("ui/stage_1"), Sprite::Get("ui/stage_2")};
  return tile;
}

/// Three named bars, `top` below the top of the parent. Returns their fills.
std::vector<Ref<UiImage>> StatBars(Node parent, float top, const Type& type, Tone tone) {
  // Filled in the order of kStatLooks: speed, control, boost. Callers pick them by index, so
  // reordering that table would swap their bars.
  std::vector<Ref<UiImage>> fills;
  for (const StatLook& stat : kStatLooks) {
    GameObject& row = Group(parent, stat.name, TopBand(top, kStatRowHeight, 20));
    top += kStatRowHeight;
    Picture(row, stat.icon, Left(26, 0, 50));
    Text(row, stat.name, Left(134, 0, 140), type.Left().OneLine());
    fills.emplace_back(Bar(row, Right(180, 0, 360, 34), tone).fill);
  }
  return fills;
}

// The references point at objects that the scene owns. `block` holds the bar, the icon and the
// arrow, so moving or hiding it affects all three.
struct CardsBar {
  GameObject& block;
  BarParts bar;
  UiImage& arrow;
};

CardsBar AddCardsBar(Node parent, Spot spot) {
  GameObject& block = Group(parent, "Cards", spot);
  // The bar reaches 235 to either side of the middle; the icon at -244 and the arrow at 244
  // therefore sit across its ends.
  const BarParts bar = Bar(block, At(0, 0, 470, 50), Tone::Blue);
  Picture(block, "icons/cards", At(-244, 2, 80));
  return {block, bar, Picture(Group(block, "Arrow", At(244, 2, 68, 68)), "", Sized(68, 68))};
}

/// The window in which the item turns. Returns its background.
UiImage& Showcase(Node parent, CharactersItemPreview& preview, Spot spot) {
  // Both item popups show the same camera, and the feed of the open one sets its target texture.
  // One must be closed before the other opens, since a feed that is disabled shrinks that target
  // to 1x1.
  UiImage& background = Decal(parent, "ui/item_background", spot, kSky);
  GameObject& inside = Group(background, "Inside", Fill(11, 16, 11, 11));
  inside.Add<RectMask>();
  // The picture below leaves 60 free at the right, which moves its middle 30 to the left; the rays
  // are centred there too.
  Sunburst(inside, At(-30, 0, 680), kWhite.WithA(0.6f));
  CameraPicture(inside, *preview.camera, Fill(0, 0, 60, 0));
  Decal(background, "ui/item_bracket");
  return background;
}

void AddButtons(Node body, CharactersInfoPopup& view) {
  view.upgradeGivesText = Text(body, "", BottomBand(122, 70), Body(28).OneLine());
  auto& buttons = Row(body, BottomBand(0, 120), 20);
  // A blank button, because its face needs two texts: the fixed word above, and below it one that
  // the view changes.
  view.upgradeButton = BlankButton(buttons, "ItemUpgradeButton", Sized(290, 120), Tone::Gold);
  GameObject& face = FaceOf(*view.upgradeButton);
  Text(face, "UPGRADE", TopBand(6, 36), Heading(27).OneLine());
  view.upgradeButtonText = Text(face, "", BottomBand(4, 56), Heading(40).OneLine());
  view.purchaseButton = TextButton(buttons, "ItemPurchaseButton", "", Sized(290, 120));
  view.purchaseButtonText = LabelOf(*view.purchaseButton);
}

CharactersInfoPopup& BuildInfoPopup(GameObject& root, CharactersItemPreview& preview) {
  FullCanvas(root, CanvasOrder::kPopup - 2);  // under the popups that it leads to
  root.Add<BehaviourInstance<CharactersInfoPopup>>();
  // Its buttons stand high enough on the shortest screen for the onboarding's paw to hang below them, where it
  // covers none of the popup's texts.
  const PopupParts popup = Kit::Popup(root, "ItemInfoPopup", "", At(0, -15, 690, 1030));
  // Done before the showcase is built, so that its CameraFeed has its camera and image by the time
  // it is first enabled.
  StartHidden(popup.group);
  auto& view = popup.root.Add<CharactersInfoPopup>();
  view.charactersItemPreview = preview;
  view.header = popup.title;
  // Item names are data, so they are shown as they are, without markup.
  view.header->literal = true;
  view.closeButton = Named("ItemCloseButton", *popup.close);

  // The blocks follow each other with gaps of 8: the showcase ends at 410, the cards run from 418
  // to 498 and the stats from 506 to 700. Changing one height means moving those below it.
  UiImage& showcase = Showcase(popup.body, preview, TopBand(-4, 414));
  view.rarityBackground = showcase;
  view.rarityText = Text(showcase, "", TopLeft(126, 42, 200), Heading(34).In(kYellow).Left().OneLine());
  view.typeText = Text(showcase, "", TopLeft(126, 78, 200), Heading(25).Left().OneLine());
  view.icon = Picture(Picture(showcase, "ui/circle", BottomLeft(66, 72, 84), kWhite.WithA(0.75f)), "", Fill(6));
  // The pool gets the builder and the column to fill, so BuildStageTile has to make a complete
  // tile from a bare object. Three tiles take 3 * 112 + 2 * 18 = 372 of the column's 400.
  view.stageViewsPool = {BuildStageTile, Column(showcase, Right(82, 3, 120, 400), 18).Object()};

  const CardsBar cards = AddCardsBar(popup.body, TopBand(418, 80));
  view.upgradeProgress = RectTransform::Of(cards.block);
  view.levelProgress = cards.bar.fill;
  view.progressText = cards.bar.label;
  view.arrow = cards.arrow;

  const auto bars = StatBars(Well(popup.body, TopBand(506, 194)), 10, Body(29), Tone::Gold);
  view.speedProgress = bars[0];
  view.controlProgress = bars[1];
  view.boostProgress = bars[2];
  AddButtons(popup.body, view);
  return view;
}

CharactersInfoPopupOld& BuildOldPopup(GameObject& root, CharactersItemPreview& preview) {
  FullCanvas(root, CanvasOrder::kPopup - 2);
  const PopupParts popup = Kit::Popup(root, "PlainItemPopup", "", Sized(640, 800));
  StartHidden(popup.group);
  auto& view = popup.root.Add<CharactersInfoPopupOld>();
  view.charactersItemPreview = preview;
  view.nameText = popup.title;
  view.closeButton = popup.close;
  view.image = Picture(Showcase(popup.body, preview, TopBand(0, 420)), "", BottomLeft(66, 72, 84));
  view.descriptionText = Text(popup.body, "", TopBand(430, 110));
  view.nameText->literal = view.descriptionText->literal = true;
  view.purchaseButton = TextButton(popup.body, "PlainPurchaseButton", "", Bottom(0, 54));
  view.priceText = LabelOf(*view.purchaseButton);
  return view;
}

// The green fills show the new values and a gold one lies over each for the old. With 0.5 before
// and 0.7 after, green stays visible from 0.5 to 0.7, which is the gain.
void AddUpgradeBars(Node parent, ItemUpgradePopupPresenter& view) {
  const auto gains = StatBars(parent, 22, Heading(29), Tone::Green);
  const auto over = [](const UiImage& gain) -> UiImage& {
    UiImage& old = Decal(gain, "ui/bar_gold");
    // Both bars need the same border scale, or green would show round the gold one's corners.
    old.borderScale = gain.borderScale;
    return old;
  };
  view.speedProgressbar = over(*(view.newSpeedProgressbar = gains[0]));
  view.turnProgressbar = over(*(view.newTurnProgressbar = gains[1]));
  view.boostProgressbar = over(*(view.newBoostProgressbar = gains[2]));
}

ItemUpgradePopupPresenter& BuildUpgradePopup(GameObject& root) {
  FullCanvas(root, CanvasOrder::kPopup - 1);
  CanvasGroup& group = FadingGroup(root, "ItemUpgradePopup");
  StartHidden(group);
  auto& view = group.Object().Add<ItemUpgradePopupPresenter>();
  // Enlarged, so that its rays can meet behind the item.
  view.touchArea = Named("UpgradeTapArea", Surface(group, "backgrounds/reward", At(0, 142, 938, 2188)));

  const Spot centre = At(0, 230, 380);
  Picture(group, "ui/glow", At(0, 230, 620), kWhite.WithA(0.7f));
  // Added after the glow and before the item, so the rays turn behind the portrait. The confetti
  // hangs on it and starts whenever it is enabled.
  view.celebration = Sunburst(group, At(0, 230, 820));
  PopIn(*view.celebration);
  Confetti(*view.celebration).onEnable = true;
  view.portrait = Picture(Group(group, "Item", centre.OrSized(Vec2(380))), "", Fill());
  Bob(*view.portrait);
  view.header = Ribbon(group, "", At(0, 510, 640, 124));
  view.header->literal = true;

  const CardsBar cards = AddCardsBar(group, At(0, -20, 600, 80));
  view.mainProgressbar = cards.bar.fill;
  view.mainProgressText = cards.bar.label;
  view.arrow = cards.arrow;
  view.greenBar = Sprite::Get("ui/bar_green");
  view.greenArrow = Sprite::Get("icons/arrow_green");
  view.blueBar = Sprite::Get("ui/bar_blue");
  view.blueArrow = Sprite::Get("icons/arrow_blue");
  AddUpgradeBars(DarkWell(group, At(0, -190, 620, 218)), view);

  GameObject& stage = Group(group, "Stage", At(0, -425, 108, 112));
  // The holder carries the scale, which shows the tile at about 151 by 157 while its own scale
  // stays 1.
  stage.SetLocalScale(1.4f);
  view.stageView = BuildStageTile(stage.AddChild());
  view.stageText = Text(*view.stageView, "", Bottom(0, -44, 380), Heading(32).In(kYellow).OneLine());
  return view;
}

}  // namespace

void BuildItemPopups(GameObject& root, CharactersController& controller) {
  // Has to come first: the showcases of the next two popups read the preview's camera while they
  // are built.
  CharactersItemPreview& preview = BuildTurntable(root.AddChild("Turntable"));
  controller.infoPopup = BuildInfoPopup(root.AddChild("Info"), preview);
  controller.charactersInfoPopupOld = BuildOldPopup(root.AddChild("PlainInfo"), preview);
  controller.upgradePopupPresenter = BuildUpgradePopup(root.AddChild("Upgrade"));
  controller.blueProgress = Sprite::Get("ui/bar_blue");
  controller.greenProgress = Sprite::Get("ui/bar_green");
  controller.goldProgress = Sprite::Get("ui/bar_gold");
  controller.blueArrow = Sprite::Get("icons/arrow_blue");
  controller.greeArrow = Sprite::Get("icons/arrow_green");
}

}  // namespace Pelmar::Scenes
