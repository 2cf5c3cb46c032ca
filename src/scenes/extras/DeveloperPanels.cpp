/*
 * Builds the overlay with which a developer changes speed, turning, effects, cheats and crash
 * settings during a run. The Build functions put a component on the root and its controls on a
 * shared panel, then link the two. The panel starts hidden, but the components sit on the root and
 * don't sleep with it. The buttons that must be reachable while it is closed, and the speed
 * readout, are on the root as well.
 */
#include "scenes/extras/DeveloperPanels.h"

#include "engine/rx/Rx.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/character/CharacterPuppet.h"
#include "game/extras/testrun/CharacterTweakers.h"
#include "game/extras/testrun/CheatPanels.h"
#include "game/extras/testrun/DeveloperTools.h"
#include "game/extras/testrun/FPSMeter.h"
#include "game/run/GameEngine.h"
#include "game/run/Messages.h"
#include "game/state/IStateHolder.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// Columns are centred at -226, 0 and 226. A stepper is 216 wide, which leaves 10 between
// neighbours.
constexpr float kColumn = 226;

/// A value over its buttons NAMEDown and NAMEUp.
Label& Stepper(Node parent, const std::string& name, Spot spot, const std::function<void(bool)>& step) {
  UiImage& well = DarkWell(parent, spot.OrSized({kColumn - 10, 150}));
  for (const bool up : {false, true}) {
    // Minus sits at -50 and passes false, plus sits at 50 and passes true. Each handler keeps its
    // own copy of `step`, as the caller's function object is gone by the time of a click.
    IconButton(well, name + (up ? "Up" : "Down"), up ? "glyphs/plus" : "glyphs/minus", Bottom(up ? 50 : -50, 42, 68))
        .Clicked()
        .Subscribe(well.UntilDestroyed(), [step, up] { step(up); });
  }
  return Text(well, "", TopBand(6, 64, 6), Pale(24));
}

/// The same, with a caption over the value.
Label& TitledStepper(Node parent, const std::string& name, const char* title, Spot spot,
                     const std::function<void(bool)>& step) {
  Label& value = Stepper(parent, name, spot, step);
  // The value's parent is the well, so the caption goes into the same box. The value then moves
  // from the band 6 to 70 into 36 to 70, below the caption's 6 to 38.
  Text(*value.Object().Parent(), title, TopBand(6, 32, 6), Pale(24));
  TopBand(36, 34, 6).ApplyTo(value.Object());
  return value;
}

void BuildFineTuning(GameObject& root, GameObject& panel) {
  auto& tweaker = root.Add<TestRun::CommonCharacterTweaker>();
  CanvasGroup& group = FadingGroup(panel, "Fine");
  tweaker.canvasGroup = group;
  // The functions refer to the component itself, which the root owns, so they still work after
  // this function has returned.
  tweaker.maxSpeedText = Stepper(group, "Speed", Top(-kColumn, 105), [&](bool up) { tweaker.maxSpeedAdjust(up); });
  tweaker.turnSpeedText = Stepper(group, "Turn", Top(0, 105), [&](bool up) { tweaker.turnSpeedAdjust(up); });
  tweaker.cakeBoostModifierText =
      Stepper(group, "Boost", Top(kColumn, 105), [&](bool up) { tweaker.boostModifierAdjust(up); });
  tweaker.eyecandySlider = SliderBar(group, "EyeCandySlider", Top(kColumn, 420, 170));
  tweaker.eyecandySlider->maxValue = 2;
  // With whole numbers up to 2 the slider has steps and no values in between.
  tweaker.eyecandySlider->wholeNumbers = true;
  // The caption is aligned right and ends at x 224, the value is aligned left and starts at 232,
  // so the pair stays together however long the value is.
  Text(group, "effects:", Top(kColumn - 52, 364, 100, 32), Pale(24).Right());
  tweaker.eyecandySliderLabel = Text(group, "", Top(kColumn + 56, 364, 100, 32), Pale(24).Left());
}

void BuildSwitches(GameObject& root, GameObject& panel) {
  auto& tweaker = root.Add<TestRun::TestRunCharacterTweaker>();
  const PlayerLocalData& settings = Hub().LocalData();
  Text(panel, "god mode", Top(-kColumn, 364, 200, 32), Pale(24));
  // The switches take the stored settings once, when they are built.
  tweaker.godModeToggle = Switch(panel, "GodModeSwitch", Top(-kColumn, 420), settings.IsGod.Value());
  Text(panel, "show triggers", Top(0, 364, 200, 32), Pale(24));
  tweaker.triggersToggle = Switch(panel, "TriggersSwitch", Top(0, 420), settings.ShowTriggers.Value());
}

void BuildMovementTweaks(GameObject& root, GameObject& panel) {
  auto& tweaks = root.Add<Run::MovementTweaks>();
  tweaks.ignoreme_tweakpan = panel;
  // On the root and not on the panel, since a button inside the hidden panel could never open it.
  // It passes the opposite of the panel's present state.
  IconButton(root, "TuningButton", "glyphs/wrench", BottomRight(64, 66), Tone::Purple)
      .Clicked()
      .Subscribe(root.UntilDestroyed(), [&] { tweaks.ignoreme_toggleDebug(!panel.ActiveSelf()); });
  tweaks.ignoreme_maxspedmodfierval = TitledStepper(panel, "CoarseSpeed", "speed by 0.1", Top(-kColumn, 265),
                                                    [&](bool up) { tweaks.ignoreme_ChangeMaxSpeedModifier(up); });
  tweaks.ignoreme_turnspeedval = TitledStepper(panel, "CoarseTurn", "turn by 0.1", Top(0, 265),
                                               [&](bool up) { tweaks.ignoreme_ChangeturnSpeed(up); });

  // Three lines of 30, at 8, 38 and 68, end at 98 and so fit the height of 108. The frame rate
  // shares the last line, on the right.
  UiImage& readout = Decal(root, "ui/rounded", BottomLeft(320, 66, 616, 108), kDim);
  const Type type = Pale(22).Left();
  tweaks.ignoreme_currentSpeedVal = Text(readout, "", TopBand(8, 30, 16), type);
  tweaks.ignoreme_joystickVal = Text(readout, "", TopBand(38, 30, 16), type);
  tweaks.ignoreme_turnspeedmodifier = Text(readout, "", TopBand(68, 30, 16), type);
  root.Add<Run::FPSMeter>().fpsText = Text(readout, "", BottomRight(86, 26, 140, 30), Pale(24).Right().In(kYellow));
}

/// It wakes with the run, whose start sets the turn speed.
void BuildKeptTurn(GameObject& root, GameObject& panel) {
  auto& modifier = root.Add<TurnModifier>();
  modifier.SetEnabled(false);
  modifier.turnValueText = TitledStepper(panel, "KeptTurn", "turn, kept", Top(kColumn, 265),
                                         [&](bool up) { up ? modifier.increaseRot() : modifier.decreseRot(); });
  // Until then, what the run will start with.
  const Ref<PersistValuesDev> kept = PersistValuesDev::Instance();
  // A kept turn counts when it is above 0. One of 3.5 is shown as "3.5", while 0 or a missing
  // store shows the PlayerControl value instead.
  modifier.turnValueText->text =
      fmt::format("{:g}", kept && kept->getTurn() > 0 ? kept->getTurn() : Hub().PlayerControl());
  Broker::Receive<Run::GameStartedMessage>().Subscribe(root.UntilDestroyed(), [&modifier] {
    // The puppet is set before the modifier is enabled, so it has one to work on from its first
    // moment. Until the message arrives the character may not exist.
    modifier.CP = ActiveCharacterManager::Instance()->CharacterPuppet();
    modifier.SetEnabled(true);
  });
}

void BuildCrashSettings(GameObject& root, GameObject& panel, const GameEngine& engine) {
  auto& settings = root.Add<CrashSettings>();
  // Taken from the engine once, so `deathCameraEffect` has to be set before the panels are built.
  settings.crash = engine.deathCameraEffect;
  // Fields are 167 apart and 156 wide, which leaves 11 between them. The last ends at 157, and the
  // button starts at 170.
  const auto field = [&panel](const char* name, const char* title, float x) -> TextField& {
    Text(panel, title, Top(x, 486, 160, 32), Pale(24));
    return InputBox(panel, name, "", Top(x, 544, 156, 72));
  };
  settings.CrashTime = field("CrashTimeField", "crash time", -255);
  settings.Zoom = field("CrashZoomField", "zoom", -88);
  settings.AngleToRotateTo = field("CrashAngleField", "angle", 79);
  // Typing has no handler here: the three values are applied together by this button.
  TextButton(panel, "CrashApplyButton", "APPLY", Top(252, 542, 164, 88))
      .Clicked()
      .Subscribe(root.UntilDestroyed(), [&settings] { settings.Apply(); });
}

}  // namespace

void BuildDeveloperPanels(GameObject& root, const GameEngine& engine) {
  FullCanvas(root, CanvasOrder::kResults);
  // Hidden before it is filled. The builders can still add to it, and the wrench button from
  // BuildMovementTweaks shows it.
  GameObject& panel = Hidden(DarkPanel(root, Top(0, 450, 730, 630))).Object();
  BuildFineTuning(root, panel);
  BuildSwitches(root, panel);
  BuildMovementTweaks(root, panel);
  BuildKeptTurn(root, panel);
  BuildCrashSettings(root, panel, engine);
  root.Add<Run::RunCheatPanel>().toggleButton = IconButton(root, "CheatsButton", "glyphs/sparkle", Left(60, 0));
}

}  // namespace Pelmar::Scenes
