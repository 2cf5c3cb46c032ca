/*
 * Builds the layer for skipping ahead: static noise, an offer card that slides in from the side,
 * and a prompt to tap once the skip is done. They share one canvas and are made in the order in
 * which they should cover each other. The presenters sit on hidden objects, while their Instance
 * components go on the root, which stays active. The builders only wire the parts; the presenters
 * decide when they show.
 */
#include "game/run/skip/SkipDistancePresenter.h"
#include "game/run/skip/SkipDistanceResumePresenter.h"
#include "game/run/skip/SkipDistanceViews.h"
#include "game/run/skip/SkipLevelDistanceAnimatorManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/hud/DistanceLines.h"
#include "scenes/run/hud/RunInterface.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Run;

// A row starts with three blue stars and holds both sprites, so that its presenter can swap them.
// The stars are 42 wide and 38 apart, which makes neighbours overlap by 4.
SkipDistanceObjectivePresenter& ObjectiveRow(Node parent, Spot spot) {
  auto& row = Well(parent, spot).Object().Add<SkipDistanceObjectivePresenter>();
  row.goldStar = Sprite::Get("icons/star_gold");
  row.blueStar = Sprite::Get("icons/star_blue");
  for (const float x : {30.0f, 68.0f, 106.0f}) row.stars.emplace_back(Picture(row, "icons/star_blue", Left(x, 1, 42)));
  row.checkmark = Picture(row, "icons/check", Right(30, 0, 40));
  return row;
}

SkipDistanceButtonPresenter& BuyButton(Node parent, Spot spot) {
  auto& view = Group(parent, "Buy", spot).Add<SkipDistanceButtonPresenter>();
  // The hint is made first and lies beneath the button, to be seen when the button is hidden.
  view.hint = Text(view, "Win 2 stars\nto skip ahead", Fill(4), Body(26)).Object();
  view.button = BlankButton(view, "SkipButton", Fill(), Tone::Green);
  GameObject& face = FaceOf(*view.button);
  LinearLayout& target = Row(face, At(0, 21, 190, 40), 0);
  Text(target, "SKIP TO", Sized(108, 40), Heading(26).OneLine());
  // Counts from 1, so the row has one star fewer than a level: the first star is no target to skip
  // to.
  for (int i = 1; i < Map::Level::kStars; ++i)
    view.stars.emplace_back(Picture(target, "icons/star_gold", Sized(34, 34)));
  Picture(face, "icons/coin", At(-26, -20, 42));
  view.coins = Text(face, "", At(42, -20, 80, 44), Heading(36).Left().OneLine());
  return view;
}

void BuildOffer(GameObject& root) {
  auto& offer = Hidden(Group(root, "SkipOffer")).Add<SkipDistancePresenter>();
  offer.panel = RectTransform::Of(Group(offer, "Slide"));
  // Just this holder slides. The card inside keeps its place relative to the corner, so the slide
  // needs to know nothing of the layout.
  offer.panel->SetAnchoredPosition({SkipDistancePresenter::kHiddenX, 0});
  // Low enough for a thumb, and clear of the way ahead.
  GameObject& card = Group(*offer.panel, "Card", BottomRight(140, 330, 264, 350));
  // A finger may land on it to steer.
  CanvasGroup& face = FadingGroup(card, "Face");
  face.blocksRaycasts = false;
  Panel(face, Fill());
  for (const float y : {52.0f, 108.0f, 164.0f}) {
    offer.objectivePresenters.emplace_back(ObjectiveRow(face, Top(0, y, 208, 50)));
  }
  // A child of the card and not of the face, whose group lets touches through. Moved into the
  // face, the button would no longer take a tap.
  offer.buttonPresenter = BuyButton(card, Bottom(0, 88, 216, 124));
  root.Add<SkipDistancePresenterInstance>();
}

void BuildResumePrompt(GameObject& root) {
  CanvasGroup& group = Hidden(FadingGroup(root, "SkipResume"));
  group.alpha = 0;
  auto& prompt = group.Object().Add<SkipDistanceResumePresenter>();
  // The builder itself is handed over, not a line, so the line can be made when it is needed. The
  // green material stands apart from the golden one that the builder gives it.
  prompt.lineTemplate = BuildSkipLine;
  prompt.material = LineMaterial(Color::Hex(0x39C96B));
  // Invisible but as large as the screen, so a tap anywhere will do.
  prompt.touchArea = Named("SkipResumeArea", Surface(prompt, "", Fill(), Color::Clear()));
  Pulse(Text(prompt, "TAP TO CONTINUE", At(0, 150, 640, 90), Heading(52)));
  Bob(Picture(prompt, "mascot/hand_right", BottomRight(130, 190, 180, 270)), 24, 1);
  root.Add<SkipDistanceResumePresenterInstance>();
}

}  // namespace

void BuildSkipDistance(GameObject& root) {
  FullCanvas(root, CanvasOrder::kScreen + 1);
  // Made first, so that the offer and the prompt lie over the noise.
  UiImage& noise = Named("StaticNoise", Hidden(Decal(root, "ui/static_noise")));
  noise.Object().Add<SkipLevelDistanceAnimatorManager>().staticNoiseImage = noise;
  BuildOffer(root);
  BuildResumePrompt(root);
}

}  // namespace Pelmar::Scenes
