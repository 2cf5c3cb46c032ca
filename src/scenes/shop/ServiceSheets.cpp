/*
 * Builds two sheets that lie over the game, one for a purchase in the test store and one for the
 * house ad. Neither sheet opens or closes itself: it follows what its service reports, an offer
 * for the store and the showing state for the ad. The buttons only pass the player's choice on to
 * the service. The same ad service is also given to AdmobManager as its source of rewarded videos.
 */
#include "engine/ui/events/EventSystem.h"
#include "game/state/IStateHolder.h"
#include "game/store/AdmobManager.h"
#include "game/store/ShopDataManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScenes.h"
#include "services/ads/HouseAd.h"
#include "services/store/TestStore.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using Services::HouseAd;
using Services::TestStore;

/// Like a phone's own sheets, it takes touches even while the game has locked its input.
GameObject& Sheet(GameObject& root) {
  FullCanvas(root, CanvasOrder::kServiceSheet);
  GameObject& sheet = Hidden(Group(root, "Sheet"));
  sheet.Add<EventSystem>();
  return sheet;
}

void BuildStoreSheet(GameObject& root) {
  GameObject& sheet = Sheet(root);
  Dimmer(sheet);
  UiImage& panel = Surface(sheet, "ui/card", BottomBand(-40, 600));
  Picture(panel, "glyphs/cart", TopLeft(70, 66, 56));
  Text(panel, "Test store", TopLeft(320, 66, 400, 60), Body(42).Left());
  UiImage& row = Well(panel, TopBand(120, 170, 36));
  UiImage& picture = Picture(row, "", Left(95, 0, 140));
  Label& name = Text(row, "", Left(340, 0, 310, 130), Body(36).Left());
  Label& price = Text(row, "", Right(110, 0, 170, 60), Body(42).Right());
  // Both texts come from the offer at run time and not from this layout.
  name.literal = price.literal = true;
  Text(panel, "This is only a test: no money is charged.", TopBand(305, 60, 36), Caption(28));
  LinearLayout& buttons = Row(panel, BottomBand(95, 112), 24);

  TestStore& store = World::Get<TestStore>();
  // The subscriptions belong to the root and not to the sheet, since they must go on while the
  // sheet is hidden in order to show it again.
  const Owner owner = root.UntilDestroyed();
  TextButton(buttons, "StoreCancelButton", "Cancel", Sized(320, 112), Tone::White).Clicked().Subscribe(owner, [&store] {
    store.Cancel();
  });
  TextButton(buttons, "StoreBuyButton", "Buy", Sized(320, 112)).Clicked().Subscribe(owner, [&store] { store.Buy(); });
  // The captured references are to objects below the root, so they last as long as the
  // subscription. Without an offer the sheet is hidden, and the return keeps the lines below from
  // reading an empty optional.
  store.Offer().Changes().Subscribe(owner, [&](const std::optional<Services::Product>& offer) {
    sheet.SetActive(offer.has_value());
    if (!offer) return;
    // A product that the shop data doesn't know is shown by its id. A known one gets a second line
    // with its amount, such as "500 gems" for a Currency2Cost of 500.
    const ShopItemPtr item = ShopDataManager::Instance()->TryGetItem(offer->id);
    name.text = item ? item->Name + "\n" + std::to_string(item->Currency2Cost) + " gems" : offer->id;
    price.text = offer->localizedPriceString;
    picture.sprite = Hub().Portrait(offer->id);
    // Without a portrait the image is switched off, so that no blank square is drawn in its place.
    picture.SetEnabled(picture.sprite != nullptr);
  });
}

class AdCountdown final : public Component {
 public:
  Ref<Label> label;
  Ref<UiImage> bar;

 private:
  void Update() override {
    const float left = World::Get<HouseAd>().SecondsLeft();
    // Rounded up, so 4.2 seconds left reads as 5 and 0 appears only when the time is over. The bar
    // runs the other way: it is empty at the start, at 0.75 with a quarter of the time left and
    // full at the end.
    label->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left)));
    bar->fillAmount = 1 - left / HouseAd::kSeconds;
  }
};

void BuildAdSheet(GameObject& root) {
  GameObject& sheet = Sheet(root);
  Background(sheet, "loading").raycastTarget = true;
  Pulse(Picture(sheet, "title/logo", At(0, 330, 580, 380)), 0.04f, 1.6f);
  Bob(Picture(sheet, "title/rider", At(0, -90, 440)), 22, 1.1f);
  Text(sheet, "Three mountains.\nSix riders. No brakes!", At(0, -390, 680, 140), Heading(52));
  Badge(sheet, "HOUSE AD", TopLeft(125, 70, 190, 54), Tone::Gold);
  const BarParts bar = Bar(sheet, Bottom(0, 110, 560, 56), Tone::Gold);
  auto& countdown = sheet.Add<AdCountdown>();
  countdown.label = bar.label;
  countdown.bar = bar.fill;

  HouseAd& ad = World::Get<HouseAd>();
  const Owner owner = root.UntilDestroyed();
  Named("AdCloseButton", CloseButton(sheet, TopRight(70, 70))).Clicked().Subscribe(owner, [&ad] { ad.Close(); });
  // The sheet also holds the countdown, which therefore comes and goes with it.
  ad.Showing().Subscribe(owner, [&sheet](bool showing) { sheet.SetActive(showing); });
}

}  // namespace

void BuildStoreServices(GameObject& root) {
  // AdmobManager gets a pointer to the very object the ad sheet listens to, so a video started
  // there brings up this sheet. The World has to keep that object for as long as the pointer is in
  // use.
  root.Add<AdmobManager>().rewardBasedVideo = &World::Get<HouseAd>();
  BuildStoreSheet(root.AddChild("TestStore"));
  BuildAdSheet(root.AddChild("HouseAd"));
}

}  // namespace Pelmar::Scenes
