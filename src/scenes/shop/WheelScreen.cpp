/*
 * Builds the fortune wheel tab and the popup that presents its prize. The disc with its pegs and
 * the swinging pointer share one planar physics space, while the slots, light and buttons are
 * plain UI. The controller and its view are created first, and the builders below then fill in
 * their references, so the order of the calls matters. When the prize popup is switched on, a
 * timed sequence darkens the screen and shakes a present until the view's portrait is due.
 */
#include "engine/audio/AudioSource.h"
#include "engine/physics/planar/HingeJoint2D.h"
#include "engine/physics/planar/Space2D.h"
#include "engine/render/animation/Animator.h"
#include "engine/ui/UiTweens.h"
#include "game/shell/audio/AudioManager.h"
#include "game/shop/currency/CurrencyAnimation.h"
#include "game/shop/wheel/ClickerCollider.h"
#include "game/shop/wheel/FortuneWheelController.h"
#include "game/shop/wheel/FortuneWheelMonstersView.h"
#include "game/shop/wheel/FortuneWheelPopupView.h"
#include "game/shop/wheel/FortuneWheelView.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/shop/ShopScenes.h"
#include "scenes/shop/WheelMonsters.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace FortuneWheel;

// These follow the wheel's picture.
constexpr float kSlotAngle = 360.0f / kSlotCount;
// Used for the slots and for the winner's light, so the light stays over the slot at the top.
constexpr float kSlotRadius = 182;
// The pegs' distance from the wheel's centre; it has to stay within the pointer's reach.
constexpr float kPegRadius = 282;
// Shared by the machine and the message ribbon, so the two move together.
constexpr float kWheelY = 95;

/// Turned so that its up points `degrees` clockwise from the top.
GameObject& Spoke(GameObject& wheel, float degrees) {
  // Positive angles turn anticlockwise, hence the minus. A child placed at (0, r) lands r from the
  // centre in the spoke's direction: at 90 degrees that is to the right.
  GameObject& spoke = Group(wheel, "Spoke");
  spoke.SetLocalEulerAngles({0, 0, -degrees});
  return spoke;
}

// The controller's view must be set before this call, since it is dereferenced here.
void BuildDisc(GameObject& machine, FortuneWheelController& controller) {
  GameObject& wheel = Named("Wheel", Picture(machine, "wheel/wheel", Fill())).Object();
  controller.view->fortuneWheelRotatingPanel = wheel;
  controller.itemsView = wheel.Add<FortuneWheelItemsView>();
  for (std::size_t i = 0; i < kSlotCount; ++i) {
    // The same angle places the slot and is stored as its spin offset, so the two can't drift
    // apart. Slot 0 is at the top and the rest follow clockwise.
    const float angle = controller.spinOffsets[i] = kSlotAngle * static_cast<float>(i);
    GameObject& slot = Group(Spoke(wheel, angle), "Slot", At(0, kSlotRadius, 132, 132));
    auto& item = slot.Add<FortuneWheelItemView>();
    item.image = Picture(slot, "", Fill());
    item.questionMark = Picture(slot, "icons/question", Fill(16)).Object();
    // Items and spin offsets share the index, so item i is the one that spinOffsets[i] belongs to.
    controller.itemsView->items[i] = item;

    // Half a slot further on, each peg stands on the border between two slots.
    GameObject& peg = Group(Spoke(wheel, angle + kSlotAngle / 2), "Peg", At(0, kPegRadius, 30, 30));
    peg.Add<Collider2D>().radius = 14;
    // The peg itself is solid, with a radius of 14. This child carries the tag and a trigger of
    // radius 18, so it is touched slightly before the peg and without pushing anything.
    GameObject& dot = peg.AddChild("Dot");
    dot.tag = ClickerCollider::kDotTag;
    auto& reach = dot.Add<Collider2D>();
    reach.radius = 18;
    reach.isTrigger = true;
  }
}

// The mount holds the pivot still while the pointer swings within it. The pivot is 300 above the
// wheel's centre and the pegs pass at 282, so a peg at the top is 18 from the pivot, well within
// the collider's length of 72.
GameObject& BuildPointer(GameObject& machine) {
  GameObject& pointer = Group(Group(machine, "Mount", At(0, 300, 10, 10)), "Pointer", At(0, 0, 10, 10));
  Picture(pointer, "wheel/pointer", At(0, 20, 84, 120)).Object().SetLocalEulerAngles({0, 0, 180});
  pointer.Add<Collider2D>().points = {{-18, 0}, {18, 0}, {0, 72}};
  pointer.Add<HingeJoint2D>().restAngle = FortuneWheelView::kPointerRest;
  pointer.Add<ClickerCollider>();
  return pointer;
}

// It hangs on the machine and not on the wheel, so it stays at the top while the disc turns. Its
// confetti starts when the light is switched on.
GameObject& BuildWinnerLight(GameObject& machine) {
  GameObject& light = Hidden(Group(machine, "WinnerLight", At(0, kSlotRadius, 10, 10)));
  Pulse(Picture(light, "particles/ring", At(0, 0, 200), kYellow), 0.14f, 0.45f);
  Confetti(light).onEnable = true;
  return light;
}

void BuildButtons(GameObject& screen, GameObject& stage, FortuneWheelView& view) {
  // Both spin buttons take this same place, so they cover each other if both are visible.
  const Spot place = At(0, -418, 400, 120);
  view.alternativeSpinButton = TextButton(stage, "FreeSpinButton", "FREE SPIN", place, Tone::Green, "icons/ticket");
  view.spinButton = TextButton(stage, "SpinButton", "SPIN " + Inline("coins"), place, Tone::Gold);
  GameObject& face = FaceOf(*view.spinButton);
  // The cost is a label of its own in a row with the button's caption, so the view can change the
  // price and leave the caption alone.
  face.Add<LinearLayout>(LinearLayout::Direction::Horizontal, 8).controlWidth = true;
  LabelOf(face).Rectangle().Place(Anchor::kCenter, {0, 0}, {200, 90});
  view.spinCostLabel = Text(face, "", Sized(100, 90), Heading(48).OneLine());
  view.backButton = IconButton(screen, "WheelBackButton", "glyphs/back", TopLeft(66, kTopBarHeight + 64));
  view.coinsAmountLabel = Pill(screen, "icons/coin", "", TopRight(115, kTopBarHeight + 56, 190)).label;

  view.messageFlagText = Ribbon(stage, "", At(0, kWheelY - 10, 660, 124), Tone::Pink);
  view.messageFlagText->literal = true;
  // The flag is the label's parent, so hiding it takes the ribbon away along with the text.
  view.messageFlag = view.messageFlagText->Object().Parent();
}

// Later children are drawn over earlier ones. The podium, the stand and the top monster therefore
// lie behind the wheel, and the side monsters and buttons in front of it.
void BuildStage(GameObject& screen, FortuneWheelController& controller) {
  FortuneWheelView& view = *controller.view;
  GameObject& stage = Group(screen, "Stage", Fill(0, kTabBarHeight, 0, kTopBarHeight));
  auto& monsters = stage.Add<FortuneWheelMonstersView>();
  view.monstersView = monsters;
  Picture(stage, "ui/podium", At(0, -345, 740, 130)).preserveAspect = false;
  Picture(stage, "wheel/stand", At(0, -215));
  GameObject& perch = Group(stage, "Perch", At(-148, 402, 10, 10));
  // The tilt is on the perch, which leaves the monster's own transform to its builder and clips.
  perch.SetLocalEulerAngles({0, 0, 24});
  monsters.topMonster = BuildWheelMonster(perch, "pink", Sized(170, 170));

  GameObject& machine = Group(stage, "Machine", At(0, kWheelY, 620, 620));
  // The pegs and the pointer are both built beneath this object, so they belong to the same space.
  machine.Add<Space2D>();
  BuildDisc(machine, controller);
  // Added after the disc and before the light and pointer, so it covers the wheel's middle but
  // neither of those.
  Picture(machine, "wheel/hub");
  view.winnerLight = BuildWinnerLight(machine);
  view.fortuneClicker = BuildPointer(machine);
  monsters.leftMonster = BuildWheelMonster(stage, "mint", At(-262, -242, 210, 210));
  monsters.rightMonster = BuildWheelMonster(stage, "yeti", At(258, -230, 236, 236), true);
  BuildButtons(screen, stage, view);
}

/// Fills the wait for the prize: the screen darkens, and a present shakes until it bursts.
class Suspense final : public Component {
 public:
  Ref<CanvasGroup> shade;
  Ref<GameObject> present;

 protected:
  // Runs each time the popup is enabled and resets the shade and the present first, so a second
  // prize starts like the first. The shade fades in from 1.2 to 1.6 seconds, while the shaking
  // goes on until kBurst. Disabling the popup ends the sequence.
  void OnEnable() override {
    constexpr float kStart = 1.2f;
    constexpr float kBurst = FortuneWheelPopupView::kPortraitAt;
    shade->alpha = 0;
    present->SetLocalScale(0);
    Sequence(UntilDisabled())
        .Insert(kStart, Tweens::Fade(*shade, 1, 0.4f))
        .InsertCallback(kStart, [] { AudioManager::Instance()->PlayFX("PresentFall"); })
        .Insert(kStart, Tween::Progress(UntilDisabled(), kBurst - kStart, [this](float t) { Shake(t); }))
        .InsertCallback(kBurst, [this] {
          // The present vanishes at the moment the view's portrait is due, while the shade stays
          // dark.
          present->SetLocalScale(0);
          AudioManager::Instance()->PlayFX("PresentOpen");
        });
  }

 private:
  // t runs from 0 to 1. The pop-in is over at t = 0.25, after which the squared term swells the
  // present to 1.3 at the end. The tilt widens to 14 degrees, and as the sine's argument grows
  // with t², the swings get faster too.
  void Shake(float t) {
    present->SetLocalScale(Eased(Ease::OutBack, std::min(t * 4, 1.0f)) + 0.3f * t * t);
    present->SetLocalEulerAngles({0, 0, 14 * t * std::sin(60 * t * t)});
  }
};

// Suspense sits on the root, so showing the root starts it. The view sits on the inner popup but
// gets the root as its canvas.
FortuneWheelPopupView& BuildPrizePopup(GameObject& root) {
  FullCanvas(Hidden(root), CanvasOrder::kPopup);
  auto& suspense = root.Add<Suspense>();
  suspense.shade = FadingGroup(root, "Shade");
  // The backdrop catches touches, so they don't reach the screen behind.
  Background(*suspense.shade, "reward").raycastTarget = true;
  GameObject& stage = Group(root, "Stage", At(0, -130, 750, 1000));
  suspense.present = Picture(stage, "portraits/PRESENT_3", At(0, 60, 340)).Object();

  GameObject& portrait = Group(stage, "Portrait", Sized(560, 560));
  Sunburst(portrait, Sized(980, 980));
  GameObject& popup = Group(stage, "Popup", Sized(640, 500));
  auto& view = popup.Add<FortuneWheelPopupView>();
  view.canvas = root;
  view.portrait = portrait;
  view.image = Picture(portrait, "", Fill());
  Confetti(portrait).onEnable = true;

  auto& monsters = popup.Add<FortuneWheelMonstersView>();
  view.monstersView = monsters;
  UiImage& panel = Panel(popup, At(0, 0, 640, 480));
  Ribbon(panel, "YOU WON!", TopBand(-36, 108, 66), Tone::Gold);
  view.title = Text(panel, "", TopBand(90, 80, 40), Body(54).OneLine());
  view.description = Text(panel, "", TopBand(170, 110, 50), Caption(32));
  view.title->literal = view.description->literal = true;
  view.selectButton = TextButton(panel, "PrizeSelectButton", "Select", Bottom(0, 112, 360, 116));
  view.closeButton = Named("PrizeCloseButton", CloseButton(panel, TopRight(20, 24)));
  monsters.leftMonster = BuildWheelMonster(popup, "mint", At(-220, -350, 190, 190));
  monsters.topMonster = BuildWheelMonster(popup, "pink", At(0, -360, 170, 170));
  monsters.rightMonster = BuildWheelMonster(popup, "yeti", At(220, -345, 200, 200), true);
  return view;
}

}  // namespace

// The coins target must be set, as it is dereferenced. The view has to exist before BuildStage,
// which fills it.
void BuildFortuneWheel(GameObject& root, const BalanceTargets& balances) {
  auto& controller = root.Add<FortuneWheelController>();
  controller.submenu = TabScreen(root, "Screen", "wheel");
  GameObject& screen = controller.submenu->Object();
  controller.view = screen.Add<FortuneWheelView>();
  BuildStage(screen, controller);
  controller.popupView = BuildPrizePopup(root.AddChild("Prize"));

  controller.coinAnimation = BuildFlyIn(root, "icons/coin", *balances.coins);
  // The coins arrive with the refund's sound.
  controller.coinAnimation->delay = 2.4f;
  controller.wheelSpinningAudio = root.Add<AudioSource>();
  // If the sound isn't found, the source stays without a clip and keeps its own volume.
  if (const AudioElement* rattle = AudioManager::Instance()->TryGetFx("WheelSpin")) {
    controller.wheelSpinningAudio->clip = rattle->clip;
    controller.wheelSpinningAudio->SetVolume(rattle->VolumeScale);
  }
  controller.refundSound = "WheelRefund";
  controller.errorSound = "Error";
  controller.winSound = "WheelWin";
  controller.refund25Sprite = Sprite::Get("portraits/COINS_PACK_1");
  controller.refund50Sprite = Sprite::Get("portraits/COINS_PACK_2");
}

}  // namespace Pelmar::Scenes
