/*
 * Builds the popup in which a present is opened, its rewards appear one after another and all of
 * them are laid out in a grid at the end. The builders store the parts and durations in a
 * ChestPopupView, and a ChestPopupController on the root gets that view along with the sprites it
 * chooses from. Celebration listens to the view's events and adds headings, confetti and sounds
 * around them. The popup starts hidden, and Celebration sets its own parts back each time it is
 * enabled.
 */
#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/chest/ChestPopupController.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/shop/ShopScenes.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace ChestPopup;

constexpr Vec2 kGridCard{196, 232};
constexpr float kPresentY = -330;
// Shared by the confetti and the current item's destination, so that the burst comes from where
// the card lands.
constexpr Vec2 kLanding{0, 370};

// Measures are mostly shares of the size, so one recipe serves both the grid cards and the larger
// current item. The tag takes 24% of the height: a card 340 high gets a tag of 81.6 with figures
// of about 57. The icon and the quantity stay empty until a reward is put in.
ChestPopupItemView& BuildCard(GameObject& root, Vec2 size) {
  root.name = "RewardCard";
  Sized(size.x, size.y).ApplyTo(root);
  auto& card = root.Add<ChestPopupItemView>();
  Decal(root, "ui/rounded", Fill(-1));
  card.background = Decal(root, "ui/item_background", Fill(6));
  Picture(root, "ui/glow", At(0, size.y * 0.08f, size.x * 0.95f), kWhite.WithA(0.8f));
  card.icon = Picture(root, "", At(0, size.y * 0.08f, size.x * 0.8f));
  card.bracket = Decal(root, "ui/item_bracket", Fill(-4));
  const float height = size.y * 0.24f;
  UiImage& tag = Decal(root, "ui/capsule", Bottom(0, height * 0.3f, size.x * 0.66f, height));
  // Lies 4 units inside the first capsule, which stays visible around it as a rim.
  UiImage& face = Decal(tag, "ui/capsule", Fill(4), Color::Hex(0x0E1B40));
  card.quantity = Text(face, "", Fill(8, 0, 8, 0), Pale(height * 0.7f));
  return card;
}

ChestPopupItemInfoView& BuildInfo(GameObject& parent) {
  UiImage& panel = Hidden(Named("Info", Decal(parent, "ui/panel", At(0, 30, 560, 250))));
  auto& info = panel.Object().Add<ChestPopupItemInfoView>();
  LinearLayout& lines = Column(panel, Top(0, 88, 480, 110), 0);
  info.title = Text(lines, "", Sized(480, 62), Body(48).OneLine());
  info.rarity = Text(lines, "", Sized(480, 44), Heading(34));
  // The title is filled in at run time, unlike the fixed text further down.
  info.title->literal = true;
  const BarParts bar = Bar(panel, Bottom(0, 72, 420, 52), Tone::Blue);
  info.progress = bar.track.Object();
  info.progressBar = bar.fill;
  info.progressText = bar.label;
  // The group holds the place on the bar and the picture sits in its middle, so the arrow can be
  // moved without losing that place.
  info.arrow = Picture(Group(bar.track, "Arrow", Left(0, 4, 10, 10)), "", At(0, 0, 76));
  info.upgradeAvailable = Text(panel, "UPGRADE AVAILABLE!", Bottom(0, -34, 460, 52), Heading(38).In(kGreen));
  info.fillDuration = 0.5f;
  info.upgradeShakeDuration = info.arrowShakeDuration = 0.35f;
  return info;
}

void BuildPresent(GameObject& stage, ChestPopupView& view) {
  GameObject& place = Group(stage, "Present", At(0, kPresentY, 380, 380));
  Picture(place, "ui/glow", Sized(640, 640), kYellow.WithA(0.55f));
  Picture(place, "ui/podium", At(0, -160, 460, 164));
  // Box and lid have a group of their own, apart from the glow, the podium and the counter.
  // BuildRewardReveal reaches the whole place as the parent of this group, so keep it a direct
  // child.
  GameObject& present = Group(place, "Foreground");
  view.presentForeground = present;
  view.presentBox = Picture(present, "", Fill());
  view.presentTop = Picture(present, "", Fill());
  view.currentItemSource = place;
  view.counter = Badge(place, "", At(150, -110, 84, 78)).label;
  // The list takes its type from the first element, which is why only that one is spelt out as a
  // pair. The second value is part of the sprite names: PRESENT_2 gets "presents/2_box" and
  // "presents/2_lid".
  for (const auto& [code, art] : {std::pair("", "free"), {"PRESENT_1", "1"}, {"PRESENT_2", "2"}, {"PRESENT_3", "3"}}) {
    const std::string name = std::string("presents/") + art;
    view.wrappings[code] = {Sprite::Get(name + "_box"), Sprite::Get(name + "_lid")};
  }
  view.presentTopDuration = 0.25f;
  view.presentPulseDuration = 0.35f;
  view.presentPulseScale = 1.07f;
}

/// What is only there for the occasion: headings, confetti and sounds.
class Celebration final : public Component {
 public:
  Ref<ChestPopupView> view;
  Ref<GameObject> invitation, summary, present;
  Ref<ConfettiCannon> confetti;

 protected:
  // An earlier showing leaves the invitation off, the summary on and the present at scale 0, so
  // all three are set back first. The subscriptions end when the popup is disabled and are made
  // anew here, so they don't pile up from one showing to the next.
  void OnEnable() override {
    invitation->SetActive(true);
    summary->SetActive(false);
    present->SetLocalScale(1);
    AudioManager::Instance()->PlayFX("PresentFall");
    view->Revealing().Subscribe(UntilDisabled(), [this] {
      invitation->SetActive(false);
      // Half the item's duration, 0.2 seconds with the 0.4 set below, puts the burst in the middle
      // of the card's move. If the popup is closed before that, the timer ends with it.
      Rx::Timer(view->currentItemDuration / 2).Subscribe(UntilDisabled(), [this] { confetti->Burst(36); });
    });
    view->Expanding().Subscribe(UntilDisabled(), [this] {
      invitation->SetActive(false);
      summary->SetActive(true);
      // InBack swells a little before it shrinks. The scale stays at 0 until the next OnEnable.
      Tweens::Scale(*present, 0, 0.25f).SetEase(Ease::InBack).OwnedBy(UntilDisabled());
      confetti->Burst(70, 1900);
      AudioManager::Instance()->PlayFX("EndRewardStep");
    });
  }
};

}  // namespace

void BuildRewardReveal(GameObject& root) {
  FullCanvas(root, CanvasOrder::kReward);
  // Hidden before Celebration is added, so that its OnEnable doesn't run until the references it
  // uses are set.
  GameObject& popup = Hidden(FadingGroup(root, "Popup")).Object();
  auto& view = popup.Add<ChestPopupView>();
  auto& celebration = popup.Add<Celebration>();
  celebration.view = view;
  Background(popup, "reward").raycastTarget = true;
  GameObject& stage = Group(popup, "Stage", Sized(750, 1334));

  celebration.invitation = Text(stage, "A present\nfor you!", At(0, 270, 680, 300), Title(104).In(kYellow)).Object();
  PopIn(*celebration.invitation);
  celebration.summary = Ribbon(stage, "YOU GOT", At(0, 480, 600, 128), Tone::Gold).Object().Parent();
  PopIn(*celebration.summary);
  celebration.confetti = Confetti(stage, At(kLanding.x, kLanding.y));

  GameObject& card = Group(stage, "CurrentItem");
  Sunburst(card, Sized(680, 680));
  view.currentItem = BuildCard(card, {290, 340});
  view.currentItemDestination = Group(stage, "Landing", At(kLanding.x, kLanding.y));
  view.currentItemDuration = 0.4f;
  BuildPresent(stage, view);
  // Needs BuildPresent to have run. This is the whole place, so shrinking it also takes away the
  // glow, the podium, the counter and the tap hint that is added below.
  celebration.present = view.presentForeground->Parent();
  view.itemInfoView = BuildInfo(stage);

  LinearLayout& middle = Column(stage, At(0, 10, 700, 760));
  view.itemViewsContainer = Grid(middle, {}, kGridCard, 3, 36).Object();
  // Must build cards of the size the grid is given above, hence the shared constant.
  view.itemTemplate = [](GameObject& cell) -> ChestPopupItemView& { return BuildCard(cell, kGridCard); };
  view.itemScaleInDuration = 0.16f;

  // Drawn in a clear color over the whole popup, so that a tap needn't hit the present itself.
  view.clickArea = Named("PresentTapArea", Surface(popup, "", Fill(), Color::Clear()));
  Pulse(Text(*view.presentForeground->Parent(), "TAP TO OPEN", At(0, -280, 500, 60), Heading(40)));
  view.closeButton = TextButton(Group(stage, "Close", At(0, -480)), "RewardCloseButton", "COLLECT", Sized(380, 112));

  // On the root and not in the popup, so the controller stays active while the popup is hidden.
  auto& controller = root.Add<ChestPopupController>();
  controller.view = view;
  controller.blueProgress = Sprite::Get("ui/bar_blue");
  controller.greenProgress = Sprite::Get("ui/bar_green");
  controller.goldProgress = Sprite::Get("ui/bar_gold");
  controller.blueArrow = Sprite::Get("icons/arrow_blue");
  controller.greeArrow = Sprite::Get("icons/arrow_green");
}

}  // namespace Pelmar::Scenes
