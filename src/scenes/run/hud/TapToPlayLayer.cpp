/*
 * Builds what covers the slope until the rider starts: full-screen touch areas, a tutorial text, a
 * card of objectives with wings, and a pair of hands. The controller sits on the fading layer and
 * holds the areas, the text and the card. The hands are a separate group beside that layer, so
 * fading it doesn't take them along. Touches on the card's face fall through to the areas below,
 * which therefore have to be made before the card.
 */
#include "game/run/taptoplay/TapToPlayController.h"
#include "game/run/taptoplay/TapToPlayHands.h"
#include "game/run/taptoplay/TapToPlayObjectives.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/PlatedText.h"
#include "scenes/menu/Objectives.h"
#include "scenes/run/hud/RunInterface.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Run::TapToPlay;

// Drawn in a clear colour: there is nothing to see, but it fills its parent and can take a touch.
UiImage& TouchArea(Node parent, std::string name) {
  return Named(std::move(name), Surface(parent, "", Fill(), Color::Clear()));
}

/// `side` is -1 for the left one. It turns about its shoulder, which is behind the card.
RectTransform& Wing(Node card, float side) {
  // The holder is what turns, not the picture. For the left wing the shoulder is at x = -224 and
  // the picture 62 further out, at -286; the scale of -1 mirrors the sprite.
  GameObject& shoulder = Group(card, "Wing", At(side * 224, 20, 10, 10));
  Picture(shoulder, "ui/wing", At(side * 62, 52, 156, 180)).Object().SetLocalScale({side, 1, 1});
  return RectTransform::Of(shoulder);
}

TapToPlayObjectives& BuildObjectivesCard(Node layer) {
  // Used for the card and for its off-screen target alike, so the card starts exactly where it
  // later slides back to.
  const Spot away = Top(0, -300, 540, 420);
  auto& card = Hidden(Group(layer, "Objectives", away)).Add<TapToPlayObjectives>();
  card.onScreenTarget = RectTransform::Of(Group(layer, "OnScreen", Top(0, 300, 10, 10)));
  card.offScreenTarget = RectTransform::Of(Group(layer, "OffScreen", away));
  // Before the face, so that the wings come out from behind it.
  card.leftWing = Wing(card, -1);
  card.rightWing = Wing(card, 1);

  // A tap on the card starts the run like any other.
  CanvasGroup& face = FadingGroup(card, "Face");
  face.blocksRaycasts = false;
  Panel(face, Fill());
  Ribbon(face, "OBJECTIVES", Top(0, 0, 420, 92));
  const auto row = [&](float index) -> LevelDetails::LevelObjectivesStarView& {
    // Rows are 110 apart and 102 high, which leaves a gap of 8: they sit at 112, 222 and 332.
    auto& view = BuildObjectiveRow(face, Top(0, 112 + 110 * index, 484, 102));
    view.text->style.size = 27;
    return view;
  };
  card.star1 = row(0);
  card.star2 = row(1);
  card.star3 = row(2);
  // On the card rather than the face, or the face's group would let its taps through too.
  card.closeButton = Named("ObjectivesCloseButton", CloseButton(card, TopRight(14, 14)));
  return card;
}

void BuildHands(GameObject& root) {
  CanvasGroup& group = FadingGroup(root, "Hands");
  group.alpha = 0;
  auto& hands = group.Object().Add<TapToPlayHands>();
  hands.canvasGroup = group;
  hands.pivot = RectTransform::Of(Group(hands, "Pivot", BottomBand(50, 280)));
  const auto hand = [&](std::string_view sprite, Spot spot) -> UiImage& {
    UiImage& image = Picture(*hands.pivot, sprite, spot);
    // A pivot near the lower edge makes a hand swing from the wrist instead of spinning about its
    // middle.
    image.Rectangle().SetPivot({0.5f, 0.1f});
    return image;
  };
  hands.leftHand = hand("mascot/hand_left", BottomLeft(120, 28, 180, 270));
  hands.rightHand = hand("mascot/hand_right", BottomRight(120, 28, 180, 270));
  root.Add<TapToPlayHandsInstance>();
}

}  // namespace

void BuildTapToPlay(GameObject& root) {
  FullCanvas(root, CanvasOrder::kScreen + 1);
  // The hands stay when the layer goes: the first runs go on using them.
  BuildHands(root);
  auto& layer = FadingGroup(root, "TapToPlay").Object().Add<TapToPlayController>();
  // Later areas lie over earlier ones: when several are active, the tutorial's skip area is on
  // top, then the one that starts the run.
  layer.tutorialTextSkipCountArea = TouchArea(layer, "TutorialCountArea");
  layer.playTouchArea = TouchArea(layer, "PlayTouchArea");
  layer.tutorialTextSkipArea = TouchArea(layer, "TutorialSkipArea");
  layer.SetTutorialTextSkipLock(true);
  layer.tutorialText = Hidden(PlatedText(layer, Top(0, 250, 620, 260), Heading(50)));
  layer.objectives = BuildObjectivesCard(layer);
  root.Add<TapToPlayControllerInstance>();
}

}  // namespace Pelmar::Scenes
