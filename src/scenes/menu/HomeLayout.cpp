/*
 * Builds the menu's frame: a backdrop, the village, the top panel and the tab bar. BuildHome
 * attaches one HomeScreenController, and the builders store their widgets in it and in its views.
 * Order matters, because BuildProfile and BuildBalances dereference home.topPanelView, and
 * BuildBottomPanel goes through home.menu to reach the Characters tab. On the way, the two top
 * panel builders collect the icons that BuildHome returns as BalanceTargets. TabScreen stands
 * apart and prepares a hidden canvas for a tab's screen.
 */
#include "scenes/menu/HomeLayout.h"

#include "engine/input/Screen.h"
#include "game/framework/ui/VillageController.h"
#include "game/menu/home/HomeScreenController.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {
namespace {

using namespace HomeScreen;
using namespace Kit;

struct TabLook {
  ButtonType type;
  const char* name;
  const char* title;
  const char* icon;
};
// BuildTab recognises the first tab by its address in this array, so it must be given references
// to these elements and not copies.
constexpr TabLook kTabs[] = {{ButtonType::Wheel, "WheelTab", "WHEEL", "icons/tab_wheel"},
                             {ButtonType::Characters, "CharactersTab", "CHARACTERS", "icons/tab_characters"},
                             {ButtonType::Mountains, "MountainsTab", "MOUNTAINS", "icons/tab_map"},
                             {ButtonType::Shop, "ShopTab", "SHOP", "icons/tab_shop"}};
// Both rows are measured from the panel's top to their middle. The portrait's 88 high button spans
// 2 to 90 and the 52 high balances 98 to 150, which keeps both within kTopBarHeight.
constexpr float kProfileRow = 46;
constexpr float kBalanceRow = 124;

/// A pill that is a button all over; its plus only says so.
PillParts Balance(Node bar, std::string name, std::string_view icon, Spot spot) {
  PillParts pill = Pill(bar, icon, "", spot);
  // Leaves 50 free on the left for the icon and on the right for the plus.
  pill.label.Rectangle().Stretch({50, 0, 50, 0});
  Picture(Picture(pill.body, "ui/round_green", Right(22, -1, 52, 54)), "glyphs/plus", At(0, 3, 30));
  // An invisible surface that reaches beyond the pill, to give fingers more room: 52 of height
  // become 52 + 18 + 10 = 80.
  Surface(pill.body, "", Fill(-8, -18, -8, -10), Color::Clear());
  // From here on, plus means the whole pill, and that is what BuildBalances stores as the buy
  // buttons.
  pill.plus = &Pressable(Named(std::move(name), pill.body));
  return pill;
}

void BuildProfile(Node bar, HomeScreenController& home, BalanceTargets& targets) {
  TopPanelView& view = *home.topPanelView;
  // The clear square takes the taps and is 88 wide, which is kSmallestTarget; the portrait drawn
  // inside it is only 76.
  UiImage& profile = Named("UserpicButton", Surface(bar, "", TopLeft(54, kProfileRow, 88, 88), Color::Clear()));
  view.userpic = Avatar(profile, Sized(76, 76));
  // Read before a player's picture can replace it, so this is the sprite that Avatar starts with.
  view.defaultUserpic = view.userpic->sprite;
  view.userpicButton = Pressable(profile);
  view.nameLabel = Text(bar, "", TopLeft(228, kProfileRow, 248, 50), Heading(30).Left().OneLine());

  GameObject& level = Group(bar, "PlayerLevel", TopRight(250, kProfileRow, 280, 70));
  const BarParts progress = Bar(level, Right(120, 0, 240, 40), Tone::Gold);
  // The bar starts at 280 - 240 = 40 and the emblem reaches 34 + 39 = 73, so the emblem covers the
  // bar's left end. The larger inset on that side moves the text away from it.
  progress.label.Rectangle().Stretch({28, -8, 8, -8});
  UiImage& emblem = Picture(level, "icons/player_level", Left(34, 1, 78));
  view.levelProgress = progress.fill;
  view.levelProgressLabel = progress.label;
  view.levelLabel = Text(emblem, "", At(0, 1, 60, 48), Heading(34).OneLine());
  home.progress = RectTransform::Of(level);
  home.settingsButton =
      IconButton(bar, "SettingsButton", "glyphs/settings", TopRight(54, kProfileRow, 70), Tone::Purple);
  targets.exp = emblem.Rectangle();
}

void BuildBalances(Node bar, HomeScreenController& home, BalanceTargets& targets) {
  TopPanelView& view = *home.topPanelView;
  const PillParts lives = Balance(bar, "BuyLivesButton", "icons/heart", TopLeft(130, kBalanceRow, 192, 52));
  const PillParts coins = Balance(bar, "BuyCoinsButton", "icons/coin", TopLeft(376, kBalanceRow, 220, 52));
  const PillParts gems = Balance(bar, "BuyGemsButton", "icons/gem", TopRight(122, kBalanceRow, 200, 52));
  view.buyLifesButton = lives.plus;
  view.buyCoinsButton = coins.plus;
  view.buyGemsButton = gems.plus;
  view.coinsLabel = coins.label;
  view.gemsLabel = gems.label;

  auto& lifes = lives.body.Object().Add<LifesView>();
  lifes.amountText = Text(lives.icon, "", At(0, 1, 52, 40), Heading(28).OneLine());
  lifes.timerText = lives.label;
  lifes.withTimerBackground = lives.label.Object();
  // Has the same insets as the timer's label, so the two lie in one place. LifesView gets the
  // object of each, to switch them separately.
  lifes.noTimerBackground = Text(lives.body, "FULL", Fill(50, 0, 50, 0), Heading(28).In(kGreen)).Object();
  home.lifesView = lifes;

  targets.lives = lives.icon.Rectangle();
  targets.coins = coins.icon.Rectangle();
  targets.gems = gems.icon.Rectangle();
}

/// A row whose children share its width.
LinearLayout& SharedRow(Node bar) {
  LinearLayout& row = Row(bar, Fill(), 0);
  row.controlWidth = row.fillAcross = true;
  return row;
}

// With no minimum or preferred width, a cell's width comes from its flexible share alone: four
// cells of weight 1 get a quarter of the row each, whatever their titles. A heavier cell takes its
// extra width from the others.
LayoutElement& Share(Node cell) {
  auto& share = cell.object.Add<LayoutElement>();
  share.minWidth = share.preferredWidth = 0;
  share.flexibleWidth = 1;
  return share;
}

// Makes a tab in two parallel rows: its delimiter under the highlight and its button above. Both
// cells get the same share, and the tab holds both layout elements, so a change of width has to be
// made to both or the line leaves the button's edge.
HomeScreenMenuButton& BuildTab(Node buttons, Node delimiters, const TabLook& look) {
  GameObject& delimiter = Group(delimiters, "Delimiter", Sized(100, kTabBarHeight));
  // The first tab has nothing on its left to be divided from. Its empty delimiter cell must still
  // exist, or the remaining lines would spread over the row and miss their tabs.
  if (&look != kTabs) Decal(delimiter, "", Left(0, -8, 3, 84), kInk.WithA(0.4f));

  GameObject& cell = Named(look.name, Surface(buttons, "", Sized(100, kTabBarHeight), Color::Clear())).Object();
  auto& tab = cell.Add<HomeScreenMenuButton>();
  tab.buttonType = look.type;
  tab.button = Pressable(cell);
  tab.layoutElement = Share(cell);
  tab.delimiterLayoutElement = Share(delimiter);
  // IconPlace holds the resting place and the icon sits at its centre, so lifting or scaling the
  // icon starts from a zero offset.
  tab.icon = Picture(Group(cell, "IconPlace", Bottom(0, 64, 90, 90)), look.icon, Sized(90, 90));
  tab.label = Text(cell, look.title, Bottom(0, 28, 230, 42), Heading(30).OneLine());
  return tab;
}

HomeScreenMenu& BuildTabBar(Node canvas) {
  UiImage& bar = Named("TabBar", Surface(canvas, "ui/tab_bar", BottomBand(0, kTabBarHeight)));
  auto& menu = bar.Object().Add<HomeScreenMenu>();
  menu.activeButtonIconScale = 1.4f;
  menu.activeButtonIconOffset = kActiveTabIconOffset;
  menu.transitionDuration = 0.3f;

  // Later children are drawn over earlier ones, hence the order: delimiters, highlight, buttons.
  LinearLayout& delimiters = SharedRow(bar);
  GameObject& highlight = Group(bar, "Highlight");
  // The width of the active cell: its weight over the sum of the weights, where the other three
  // tabs count 1 each. A weight of 1.5, for example, would give 1.5 / 4.5, a third of the screen.
  // It must agree with the weights from Share, or the highlight and its button would differ in
  // width.
  const float width = Screen::kWidth * menu.activeButtonWidth / (menu.activeButtonWidth + std::size(kTabs) - 1);
  RectTransform::Of(highlight).Dock(Anchor::kBottomLeft, {0, 0}, {width, kTabBarHeight + 12});
  menu.blueSnowMask = highlight.Add<BlueSnowMask>();
  menu.blueSnowMask->mask = highlight.Add<RectMask>();
  menu.blueSnowMask->clippable = Decal(highlight, "ui/tab_bar_active");

  LinearLayout& buttons = SharedRow(bar);
  for (const TabLook& look : kTabs) menu.menuButtons.emplace_back(BuildTab(buttons, delimiters, look));
  menu.defaultActiveButton = menu.GetMenuButton(ButtonType::Mountains);
  return menu;
}

void BuildBottomPanel(Node canvas, HomeScreenController& home) {
  GameObject& panel = Group(canvas, "BottomPanel");
  RectTransform::Of(panel).Dock(Anchor::kBottom, {0, 0}, {Screen::kWidth, kTabBarHeight});
  auto& view = panel.Add<BottomPanelView>();
  home.bottomPanelView = view;

  UiImage& tooltip = Named("FreeGiftTooltip", Decal(panel, "ui/bubble", BottomRight(82, kTabBarHeight + 20, 156, 66)));
  tooltip.borderScale = 0.6f;
  Picture(tooltip, "ui/bubble_tail", Bottom(0, -4, 26));
  // This size equals kSmallestText, so the text can't shrink any further to fit the bubble.
  Type type = Body(20);
  type.style.lineHeight = 1;
  view.greeGiftTimeLeftLabel = Text(tooltip, "", Fill(10, 8, 10, 6), type);
  Bob(tooltip, 5);
  home.greeGiftTooptip = tooltip.Object();

  // It belongs to the tab, which moves.
  UiImage& icon = *home.menu->GetMenuButton(ButtonType::Characters)->icon;
  view.upgradesArrow = Hidden(Picture(icon, "icons/arrow_green", TopRight(-2, 18, 54)));
  // A child of the arrow, so it is hidden and bobs along with it.
  view.upgradesCount = Text(*view.upgradesArrow, "", At(0, -4, 44, 34), Heading(24).OneLine());
  Bob(*view.upgradesArrow, 5, 1);
}

void BuildVillage(GameObject& root) {
  FullCanvas(root, CanvasOrder::kScreen);
  GameObject& screen = Hidden(Group(root, "VillageView"));
  Background(screen, "village");
  screen.Add<VillageView>();
  auto& submenu = screen.Add<Submenu>();
  submenu.time = kTabFadeSeconds;
  // The controller goes on the root, which stays active while the screen below it is hidden.
  root.Add<VillageController>().submenu = submenu;
}

}  // namespace

// Only the new child is hidden, not `parent`, so components on the parent stay active while the
// tab is closed. The canvas, the Submenu and the backdrop share that child and appear together.
Submenu& TabScreen(GameObject& parent, const std::string& name, std::string_view backdrop) {
  GameObject& screen = Hidden(parent.AddChild(name));
  FullCanvas(screen, CanvasOrder::kScreen);
  auto& submenu = screen.Add<Submenu>();
  submenu.time = kTabFadeSeconds;
  Background(screen, backdrop);
  return submenu;
}

BalanceTargets BuildHome(GameObject& root) {
  // Seen only between two tabs' screens.
  Surface(FullCanvas(root.AddChild("Backdrop"), CanvasOrder::kScreen - 1), "", Fill(), kDeepBlue);
  BuildVillage(root.AddChild("Village"));

  Canvas& frame = FullCanvas(root.AddChild("Frame"), CanvasOrder::kFrame);
  auto& home = root.Add<HomeScreenController>();
  // The picture reaches 6 below kTopBarHeight, the height that other layouts reckon with.
  UiImage& bar = Named("TopPanel", Surface(frame, "ui/top_bar", TopBand(0, kTopBarHeight + 6)));
  home.topPanelView = bar.Object().Add<TopPanelView>();
  BalanceTargets targets;
  BuildProfile(bar, home, targets);
  BuildBalances(bar, home, targets);
  home.menu = BuildTabBar(frame);
  BuildBottomPanel(frame, home);
  return targets;
}

}  // namespace Pelmar::Scenes
