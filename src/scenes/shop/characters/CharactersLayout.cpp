/*
 * Builds the characters screen, with the rider seen through a camera above and a scrolling shelf
 * of items below. The controller is created first; the rider's stage, the popups and then the
 * screen's two halves fill in its references. For each item category the shelf gets a button that
 * stands for it and a group that holds its tiles.
 */
#include "scenes/shop/characters/CharactersLayout.h"

#include "engine/render/Camera.h"
#include "game/shop/characters/CharactersController.h"
#include "game/shop/characters/ItemFacts.h"
#include "game/shop/characters/views/CharactersGroupSelectionButton.h"
#include "game/shop/characters/views/CharactersView.h"
#include "scenes/CanvasOrder.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/shop/characters/CharactersParts.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Characters;

/// Of the height between the home screen's bars.
constexpr float kShelfShare = 0.55f;
// The row of buttons starts at 8 and is 92 high, so it ends at 100. The dividing line follows at
// 107 and the list at 110.
constexpr float kGroupButtonsHeight = 104;

// The category's numeric value is the index, so the names must keep the enum's order: value 2
// gives "icons/category_headwear". A value outside the array makes at() throw.
std::string IconOf(ShopItemCategory category) {
  constexpr std::array kNames = {"character", "back", "headwear", "eyewear", "gear", "gloves"};
  return std::string("icons/category_") + kNames.at(static_cast<int>(category));
}

// The caption is fixed; the returned label is the one the view writes the number to.
Label& AddStat(Node parent, const StatLook& stat) {
  GameObject& block = Group(parent, stat.name, Sized(150, 84));
  Text(block, stat.name, Top(12, 14, 130, 32), Heading(22).OneLine());
  return Pill(block, stat.icon, "", Bottom(4, 26, 142, 50)).label;
}

// The controller's charactersView and shopCamera are dereferenced here, so both must be set before
// this call.
void AddStage(GameObject& stage, CharactersController& controller) {
  CharactersView& view = *controller.charactersView;
  // Hung by its horizon, which belongs behind the rider's knees.
  GameObject& backdrop = Group(stage, "Backdrop", Fill(0, 0, 0, -8));
  // The backdrop picture is 1750 high, so the mask cuts it off at the stage's edges.
  backdrop.Add<RectMask>();
  Surface(backdrop, "backgrounds/stage", Bottom(0, -10, 750, 1750));
  UiImage& picture = CameraPicture(stage, *controller.shopCamera, Fill(40, -12, 40, -12));
  // The pan gesture sits on this picture, which therefore has to receive touches.
  picture.raycastTarget = true;
  view.panGestureRecognizer = picture.Object().Add<PanGesture>();
  view.shopCamera = controller.shopCamera->Object();

  auto& stats = Column(stage, TopLeft(96, 160, 150, 280), 6);
  // The indices tie each label to its look, so the order of kStatLooks matters here.
  view.speed = AddStat(stats, kStatLooks[0]);
  view.turn = AddStat(stats, kStatLooks[1]);
  view.boost = AddStat(stats, kStatLooks[2]);

  controller.arButton = IconButton(stage, "ARButton", "glyphs/camera", TopRight(70, 74, 96), Tone::Pink);
  Text(*controller.arButton, "AR", Bottom(0, -8, 90), Heading(28));
}

CharactersGroupSelectionButton& AddGroupButton(Node parent, ShopItemCategory category) {
  Button& button = BlankButton(parent, GetCategoryName(category) + "GroupButton", Sized(112, 92), Tone::Blue);
  Picture(button, IconOf(category), At(0, 7, 68));
  const BadgeParts badge = Badge(button, "", TopRight(12, 6, 42, 40), Tone::Green);
  auto& view = button.Object().Add<CharactersGroupSelectionButton>();
  view.clickArea = button;
  view.category = category;
  // The badge's body is the arrow that gets shown and hidden, and the count is the label within
  // it.
  view.arrow = Hidden(badge.body).Object();
  view.arrowCount = badge.label;
  return view;
}

CharactersGroupView& AddGroup(GameObject& list, ShopItemCategory category) {
  Label& heading = Divider(list, "", Sized(600, 54));
  auto& grid = Grid(list, {}, kItemTileSize, 4, 18);
  // Only the gap between rows changes, from 18 to 22; the columns stay 18 apart.
  grid.spacing.y = 22;
  grid.padding = Insets::All(6);
  grid.alignment = Anchor::kTopLeft;
  auto& view = grid.Object().Add<CharactersGroupView>();
  view.section = category;
  view.headerText = heading;
  view.header = RectTransform::Of(*heading.Object().Parent());
  // The builder keeps its own copy of the icon's name, because the pool holds on to it after this
  // function has returned.
  view.pool = {[icon = IconOf(category)](GameObject& root) -> auto& { return BuildItemTile(root, icon); },
               grid.Object()};
  return view;
}

void AddShelf(GameObject& shelf, CharactersController& controller) {
  // The panel reaches past the shelf at both sides and down behind the tab bar, so those edges
  // stay out of sight.
  DarkPanel(shelf, Fill(-30, -kTabBarHeight - 40, -30, 0));
  // The list ends above the raised tab of this screen, so that no tile is ever half behind it.
  const ScrollParts list =
      ScrollList(shelf, "ItemList", Fill(0, kRaisedTabHeight, 0, kGroupButtonsHeight + 6), 4, Insets{14, 30, 14, 0});
  controller.charactersView->scrollRect = list.view;
  Decal(shelf, "", TopBand(kGroupButtonsHeight + 3, 4), kInk);
  auto& buttons = Row(shelf, TopBand(8, 92), 10);
  // One pass adds both the button and the group, so the same index in sectionButtons and
  // groupViews means the same category.
  for (const ShopItemCategory category : GetCategories()) {
    controller.sectionButtons.emplace_back(AddGroupButton(buttons, category));
    controller.charactersView->groupViews.emplace_back(AddGroup(list.content, category));
  }
}

}  // namespace

// The rider's stage and the popups are children of the root beside the screen, so they don't
// switch on and off with it.
void BuildCharacters(GameObject& root) {
  auto& controller = root.Add<CharactersController>();
  BuildRiderStage(root.AddChild("RiderStage"), controller);
  BuildItemPopups(root.AddChild("Popups"), controller);

  GameObject& screen = root.AddChild("CharactersScreen");
  // The screen is switched off before its components are added and stays off when this returns.
  screen.SetActive(false);
  FullCanvas(screen, CanvasOrder::kScreen);
  controller.submenu = screen.Add<Submenu>();
  controller.submenu->time = kTabFadeSeconds;
  controller.charactersView = screen.Add<CharactersView>();

  GameObject& between = Group(screen, "BetweenBars", Fill(0, kTabBarHeight, 0, kTopBarHeight));
  // The stage and the shelf meet at kShelfShare: of a height of 1000, the shelf takes the lower
  // 550 and the stage the upper 450.
  AddStage(Group(between, "Stage", {{0, kShelfShare}, Anchor::kTopRight}), controller);
  AddShelf(Group(between, "Shelf", {Anchor::kBottomLeft, {1, kShelfShare}}), controller);
}

}  // namespace Pelmar::Scenes
