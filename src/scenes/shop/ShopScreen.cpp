/*
 * Builds the shop tab: a scrolling list of sections, a bubble for the info buttons and the
 * animations that fly currency to and from the balances. A section is a header row, a grid and a
 * template that turns an empty object into a tile, and the sections are handed to the shop view as
 * data. The free gift and its countdown stand apart from that scheme as fixed rows in the list.
 * The controller on the root holds the finished view, bubble and animations.
 */
#include "game/menu/home/HomeScreenController.h"
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/currency/CurrencyExpenseAnimation.h"
#include "game/shop/screen/ShopController.h"
#include "game/shop/screen/ShopInfoIcon.h"
#include "game/shop/screen/ShopInfoPopup.h"
#include "game/state/IStateHolder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/shop/ShopScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Shop;
using SectionType = ShopView::SectionType;

// Three tiles and two gaps of 14 take 3 × 226 + 2 × 14 = 706 units, and the list's inset of 22 on
// either side brings that to 750. A wider tile needs a smaller gap or inset.
constexpr Vec2 kTile{226, 356};
constexpr float kGiftHeight = 230;

/// The lives' models have no picture, so their tiles look theirs up.
class LivesTile final : public ShopItemView {
 public:
  // Set by BuildLivesTile before the tile is returned; Refresh uses it without a check.
  Ref<UiImage> heart;

 protected:
  // The base class refreshes first, then the portrait is looked up by the model's short code. If
  // there is none, the heart keeps the sprite it has, which at first is the one given by
  // BuildLivesTile.
  void Refresh() override {
    ShopItemView::Refresh();
    if (SpritePtr portrait = Hub().Portrait(model.ShortCode)) heart->sprite = portrait;
  }
};

/// Takes the free gift's place while that isn't due.
class GiftCountdown final : public Component {
 public:
  Ref<GameObject> strip;
  Ref<Label> time;

 protected:
  // The subscription lasts until this component is destroyed. Each new value sets both the strip
  // and its text: 1 still shows the strip, while 0 or less hides it.
  void Start() override {
    Player().NextGiftIn.Subscribe(UntilDestroyed(), [this](int seconds) {
      strip->SetActive(seconds > 0);
      time->text = HomeScreen::HomeScreenController::FormatSecondsForGifts(seconds);
    });
  }
};

/// A card with a glow for the goods and a price tag; all of it is one button.
template <class View = ShopItemView>
View& BuildTile(GameObject& root, Tone tone, Tone tagTone) {
  // The view's type is a parameter so that a tile with its own Refresh, such as LivesTile, can
  // share this card. The caller adds the picture, header and amount.
  auto& tile = root.Add<View>();
  Sized(kTile.x, kTile.y).ApplyTo(root);
  root.Add<UiImage>(Sprite::Get(Toned("card", tone)));
  tile.clickArea = Pressable(root);
  tile.gemsDestination = Picture(root, "ui/glow", At(0, 16, 220), kWhite.WithA(0.7f)).Object();
  UiImage& tag = Decal(root, Toned("button", tagTone), BottomBand(22, 76, 16));
  tag.borderScale = 0.8f;
  // Set large and shrunk, since a gem price asks for its gem at size 70.
  tile.price = Text(tag, "", At(0, 5, 290, 100), Heading(58));
  tile.price->style.wrap = false;
  // At this scale the label's 290 × 100 box covers 174 × 60, which fits the tag's height of 76.
  tile.price->Object().SetLocalScale(0.6f);
  return tile;
}

// The returned function keeps its own copies of the tones and the flag, because the section stores
// it and calls it after this one has returned. With an amount, the picture shrinks from 176 to 150
// and moves up from 8 to 24 to make room for the label. Without one, the tile's amount reference
// is left unset.
Template<ShopItemView> PackTemplate(Tone tone, Tone tagTone, bool hasAmount) {
  return [=](GameObject& root) -> ShopItemView& {
    ShopItemView& tile = BuildTile(root, tone, tagTone);
    tile.image = Picture(root, "", hasAmount ? At(0, 24, 150) : At(0, 8, 176));
    tile.header = Text(root, "", TopBand(14, 70, 14), Heading(28));
    tile.header->style.lineHeight = 1;
    if (hasAmount) tile.amount = Text(root, "", BottomBand(98, 52, 14), Heading(42));
    return tile;
  };
}

// It has the shape of a tile template, so it is passed to AddSection directly. Header and amount
// stand side by side in one row here, where the packs put them at opposite ends of the card.
ShopItemView& BuildLivesTile(GameObject& root) {
  auto& tile = BuildTile<LivesTile>(root, Tone::Green, Tone::Blue);
  tile.heart = Picture(root, "portraits/LIVES", At(0, 6, 166));
  LinearLayout& line = Row(root, TopBand(18, 70, 12), 8);
  line.controlWidth = true;
  tile.header = Text(line, "", Sized(40, 70), Heading(48));
  tile.amount = Text(line, "", Sized(120, 70), Heading(48).OneLine());
  return tile;
}

// It takes the parent and makes its own card, unlike the templates, which fill an object they are
// given. The view gets nothing but its click area, since the picture and texts are fixed.
ShopItemView& BuildFreeGift(GameObject& parent) {
  UiImage& card = Named("FreeGift", Card(parent, Sized(700, kGiftHeight), Tone::Gold));
  auto& tile = card.Object().Add<ShopItemView>();
  tile.clickArea = Pressable(card);
  Sunburst(card, Left(150, 4, 270), kWhite);
  Pulse(Picture(card, "portraits/PRESENT_FREE", Left(150, 8, 190)));
  Text(card, "FREE GIFT!", At(120, 52, 400, 80), Heading(62));
  UiImage& tag = Decal(card, "ui/button_green", At(120, -40, 310, 92));
  Picture(tag, "glyphs/video", Left(58, 6, 54));
  Text(tag, "Watch Ad", Fill(90, 14, 20, 2), Heading(38));
  return tile;
}

void BuildGiftCountdown(GameObject& screen, GameObject& parent) {
  UiImage& strip = Hidden(DarkWell(parent, Sized(700, 130)));
  Picture(strip, "portraits/PRESENT_FREE", Left(90, 2, 104));
  Text(strip, "Next free gift in", Left(310, 0, 300, 60), Heading(34).Left());
  // The component sits on the screen and not on the strip, so hiding the strip doesn't switch off
  // the code that has to show it again.
  auto& countdown = screen.Add<GiftCountdown>();
  countdown.strip = strip.Object();
  countdown.time = Text(strip, "", Right(140, 0, 220, 60), Heading(44).In(kYellow).Right());
}

// The row is returned so that AddSection can place the grid beside it and the view can find the
// header. The info text moves into the button's ShopInfoIcon.
RectTransform& BuildHeader(GameObject& list, const std::string& title, Tone tone, std::string info) {
  GameObject& row = Group(list, title, Sized(700, 116));
  Ribbon(row, title, At(0, -8, 480, 96), tone);
  IconButton(row, title + " info", "glyphs/info", Right(52, 0, 64)).Object().Add<ShopInfoIcon>().message =
      std::move(info);
  return RectTransform::Of(row);
}

// The grid goes under the header's own parent. The header is an argument, so its row is already in
// the list when this runs, and the grid follows it.
void AddSection(ShopView& view, SectionType type, RectTransform& header, Template<ShopItemView> tile) {
  GameObject& grid = Grid(*header.Object().Parent(), {}, kTile, 3, 14).Object();
  view.sections.push_back({type, header, grid, std::move(tile)});
}

// The order of the calls is the order of the rows from top to bottom. The gift and its countdown
// therefore lie between the daily deals and the presents.
ShopView& BuildList(GameObject& screen) {
  // The list's upper edge reaches 20 units beneath the top bar.
  const auto [scroll, list] =
      ScrollList(screen, "ShopList", Fill(0, kTabBarHeight, 0, kTopBarHeight - 20), 8, Insets::All(22));
  auto& view = screen.Add<ShopView>();
  view.scrollRect = scroll;

  AddSection(
      view, SectionType::DailyDeals,
      BuildHeader(list, "DAILY DEALS", Tone::Pink, "A free gift comes every few hours. Watch a video to open it!"),
      PackTemplate(Tone::Gold, Tone::Green, true));
  view.freeGiftItem = BuildFreeGift(list);
  BuildGiftCountdown(screen, list);
  AddSection(view, SectionType::Presents,
             BuildHeader(list, "PRESENTS", Tone::Pink,
                         "Presents hold coins and cards. Collect cards to upgrade your riders and gear."),
             PackTemplate(Tone::Purple, Tone::Blue, false));
  AddSection(view, SectionType::Gems,
             BuildHeader(list, "GEMS", Tone::Blue, "Gems buy presents, coins, lives and the rarest riders."),
             PackTemplate(Tone::Blue, Tone::Green, true));
  AddSection(view, SectionType::Coins,
             BuildHeader(list, "COINS", Tone::Gold, "Coins pay for gear, upgrades and spins of the wheel."),
             PackTemplate(Tone::Gold, Tone::Blue, true));
  AddSection(
      view, SectionType::Lives,
      BuildHeader(list, "LIVES", Tone::Green, "You need a life to ride. Lives come back by themselves, given time."),
      BuildLivesTile);
  // An empty row that leaves space below the last section.
  Group(list, "End", Sized(700, 30));
  return view;
}

ShopInfoPopup& BuildInfoPopup(GameObject& screen) {
  CanvasGroup& group = Hidden(FadingGroup(screen, "InfoPopup"));
  group.alpha = 0;
  FullCanvas(group, CanvasOrder::kPopup);
  auto& info = group.Object().Add<ShopInfoPopup>();
  info.background = Named("InfoBackground", Surface(group, "", Fill(), kDim.WithA(0.35f)));
  // The popup moves by this small anchor and the bubble hangs off it. Centred 345 to the left and
  // 580 wide, the bubble ends 345 - 290 = 55 units left of the anchor's centre, which leaves room
  // for the tail and the icon.
  GameObject& anchor = Group(group, "Anchor", Sized(10, 10));
  info.popup = RectTransform::Of(anchor);
  // Beside the icon, where it fits however the list is scrolled.
  UiImage& bubble = Decal(anchor, "ui/bubble", At(-345, 0, 580, 140));
  // The quarter turn brings the tail's lower side round to the right, towards the anchor.
  Picture(bubble, "ui/bubble_tail", Right(-9, 2)).Object().SetLocalEulerAngles({0, 0, 90});
  info.messageText = Text(bubble, "", Fill(28, 18, 28, 12), Body(30));
  return info;
}

}  // namespace

// The coins, gems and lives targets are dereferenced here, so they must be set before the call.
// The animations hang on the root and not on the tab's screen, so they don't depend on the screen
// being shown.
void BuildShopScreen(GameObject& root, const BalanceTargets& balances) {
  auto& shop = root.Add<ShopController>();
  shop.submenu = TabScreen(root, "Screen", "shop");
  GameObject& screen = shop.submenu->Object();
  shop.view = BuildList(screen);
  shop.infoPopup = BuildInfoPopup(screen);
  shop.coinAnimation = BuildFlyIn(root, "icons/coin", *balances.coins);
  shop.gemsAnimation = BuildFlyIn(root, "icons/gem", *balances.gems);
  shop.livesAnimation = BuildFlyIn(root, "icons/heart", *balances.lives);
  shop.gemsExpenseAnimation = BuildFlyOut(root, "icons/gem", *balances.gems);
}

}  // namespace Pelmar::Scenes
