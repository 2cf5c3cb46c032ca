/*
 * Builds the tutorial's screen on one canvas and joins it to the scene engine and its teacher.
 * Presses on the turn area go to the engine as turns; what the teacher says comes back as events
 * that change the mascot, the sound and the tap hint. Several widgets are handed to the engine,
 * the teacher or the bubble as they are made. The engine must already have its teacher, as the
 * builders reach through it.
 */
#include "engine/ui/UiTweens.h"
#include "engine/ui/events/EventSystem.h"
#include "game/extras/testrun/FPSMeter.h"
#include "game/extras/tutorial/TutorialBubble.h"
#include "game/extras/tutorial/TutorialSceneEngine.h"
#include "game/extras/tutorial/TutorialTeacher.h"
#include "scenes/CanvasOrder.h"
#include "scenes/extras/TutorialParts.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/track/TrackEffects.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// Any event not named here gets the sad yeti, so a new step needs a case of its own to look
// friendly.
const char* MoodFor(TutorialEvents event) {
  switch (event) {
    case TutorialEvents::STEP_1: return "mascot/yeti_wave";
    case TutorialEvents::STEP_2: return "mascot/yeti_idle";
    case TutorialEvents::COMPLETE: return "mascot/yeti_cheer";
    default: return "mascot/yeti_sad";
  }
}

void BuildBubble(GameObject& root, TutorialTeacher& teacher) {
  auto& bubble = root.Add<TutorialBubble>();
  teacher.bubble = bubble;
  GameObject& popup = Group(Group(root, "BubblePlace", Top(0, 244, 10, 10)), "Popup", Sized(10, 10));
  bubble.popup = popup;
  // The teacher has said nothing yet, so the mascot starts with the picture for the first step.
  UiImage& mascot = Picture(popup, MoodFor(TutorialEvents::STEP_1), At(0, 108, 230));
  Bob(mascot, 5);
  GameObject& outer = Group(popup, "Outer", Sized(TutorialBubble::kSize.x, TutorialBubble::kSize.y));
  bubble.speechBubbleOuter = RectTransform::Of(outer);
  UiImage& body = Decal(outer, "ui/bubble", BottomBand(0, 186));
  GameObject& inner = Group(body, "Inner", Fill(18, 22, 18, 16));
  bubble.speechBubbleInner = inner;
  bubble.RedBackgroundForText = Hidden(Decal(inner, "ui/rounded", Fill(), Color::Hex(0xFF9AA8)));
  bubble.popupText = Text(inner, "", Fill(14, 6, 14, 6), Body(40));
  teacher.Said().Subscribe(root.UntilDestroyed(), [&mascot](TutorialEvents event) {
    mascot.sprite = Sprite::Get(MoodFor(event));
    PlaySound(event == TutorialEvents::COMPLETE ? "ObjectiveDone" : "SpeechBubble");
  });
}

/// Shows how, from the first objective until the player has tried.
void BuildPaw(GameObject& root, const TutorialTeacher& teacher, const Stream<>& taps) {
  GameObject& hint = Hidden(Group(root, "TapHint", BottomRight(170, 290, 10, 10)));
  PopIn(hint);
  Pulse(Picture(hint, "ui/ring", At(-16, 62, 120), kSky), 0.25f, 0.9f);
  UiImage& paw = Picture(hint, "mascot/paw", At(0, -10, 150, 170));
  Bob(paw, 14, 0.9f);
  // Every event but STEP_1 hides the hint again, so it goes away even if the player never taps.
  teacher.Said().Subscribe(root.UntilDestroyed(),
                           [&hint](TutorialEvents event) { hint.SetActive(event == TutorialEvents::STEP_1); });
  taps.Subscribe(root.UntilDestroyed(), [&hint] { hint.SetActive(false); });
}

void BuildButtons(GameObject& root, TutorialSceneEngine& engine) {
  // Measured from the middle, NOT YET spans -330 to -70 and the ready button -40 to 330, which
  // leaves a gap of 30 within the 700.
  GameObject& choice = Group(root, "Choice", Bottom(0, 170, 700, 130));
  PopIn(choice);
  Confetti(choice).onEnable = true;
  engine.teacher->IamReadyBtnGO = choice;
  const Owner owner = engine.UntilDestroyed();
  TextButton(choice, "NotYetButton", "NOT YET", At(-200, 0, 260, 104), Tone::Blue)
      .Clicked()
      .Subscribe(owner, [&engine] { engine.NotYetBtnClicked(); });
  GameObject& ready = Group(choice, "Ready", At(145, 0, 370, 124));
  Pulse(ready, 0.04f);
  // I'M READY! and SKIP share this one handler, so the engine cannot tell from the call which was
  // pressed.
  const auto leave = [&engine] { engine.ReadyBtnClicked(false); };
  TextButton(ready, "ReadyButton", "I'M READY!", Sized(370, 124)).Clicked().Subscribe(owner, leave);

  engine.skipTutorialText = FadingGroup(root, "Skip", TopRight(112, 66, 190, 88));
  engine.SkipTutorialBtn =
      TextButton(*engine.skipTutorialText, "SkipTutorialButton", "SKIP", Sized(190, 88), Tone::Blue, "glyphs/skip");
  engine.SkipTutorialBtn->Clicked().Subscribe(owner, leave);
}

/// Greets the player while the slope fades in, and leaves before the bubble comes.
void BuildLogo(GameObject& root) {
  CanvasGroup& logo = FadingGroup(root, "Logo", Top(0, 260, 600, 394));
  PopIn(Picture(logo, "title/logo", Fill()));
  // The fade starts after 1.7 seconds and takes 0.35, so the logo is switched off about 2.05
  // seconds after it is built.
  Tweens::Fade(logo, 0, 0.35f).SetDelay(1.7f).OnComplete([&logo] { logo.Object().SetActive(false); });
}

}  // namespace

void BuildTutorialInterface(GameObject& root, TutorialSceneEngine& engine) {
  FullCanvas(root, CanvasOrder::kScreen);
  root.Add<EventSystem>();
  // On the press: a turn that waited for the finger to lift would feel late.
  const Stream<> taps = ImageOf(TapArea(root, "TurnArea")).Events().Pressed().AsUnit();
  taps.Subscribe(engine.UntilDestroyed(), [&engine] { engine.toggleDirectionMobile(); });
  // The paw listens to the same stream of presses as the engine, so the first turn also hides the
  // hint.
  BuildPaw(root, *engine.teacher, taps);
  BuildBubble(root, *engine.teacher);
  BuildButtons(root, engine);
  root.Add<Run::FPSMeter>().fpsText =
      Text(root, "", BottomLeft(96, 28, 160, 32), Caption(20).Left().In(kInk.WithA(0.45f)));
  // A Decal, so that it does not swallow the presses meant for the widgets beneath it.
  engine.faderImage = Decal(Group(root, "Fader"), "", Fill(), Color::Hex(0x000000));
  BuildLogo(root);
}

}  // namespace Pelmar::Scenes
