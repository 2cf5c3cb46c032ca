/*
 * Drives the UI as a player would: each test builds a few controls under the canvas, queues
 * touches, keys or text into the input, runs frames and then looks at what the controls made of
 * it. Nothing calls a control's handlers directly, so hit testing, masks and the event system are
 * tested along with the controls. Clicks are gathered in one string, whose order shows which
 * button took which tap. Later taps build on the state that earlier ones left, so the steps of a
 * test can't be reordered.
 */
#include "engine/ui/Inspector.h"
#include "engine/ui/Modifiers.h"
#include "engine/ui/UiTest.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/TextField.h"
#include "engine/ui/controls/Toggle.h"
#include "engine/ui/gestures/Joystick.h"

namespace Pelmar::Engine {
namespace {

using testing::HasSubstr;

class TouchTest : public UiTest {
 protected:
  /// A viewport over y 200 to 700, with 2000 of content.
  ScrollView& AddList() {
    GameObject& view = Node(root, {375, 450}, {750, 500});
    view.Add<UiImage>();
    view.Add<RectMask>();
    ScrollView& list = view.Add<ScrollView>();
    // Docked to the top, the content reaches from y 700 down to -1300, so a child at 1600 in it
    // appears at y 300 on the screen.
    list.content = RectTransform::Of(view.AddChild()).Dock(Anchor::kTop, {}, {750, 2000});
    return list;
  }
};

TEST_F(TouchTest, AButtonClicksWhenPressedAndReleasedOnIt) {
  Button& button = AddButton(root, {300, 300}, "A");
  input.QueueTouchDown(0, Place({300, 300}));  // both within one frame
  input.QueueTouchUp(0, Place({300, 300}));
  Frames(3);
  EXPECT_EQ(clicks, "A");

  // Three ways to press without clicking: let go at x 600, outside the button's 200 to 400; have
  // the touch cancelled; or press a button that isn't interactable. The string must still hold
  // only the first click.
  Press({300, 300});
  DragTo({600, 300});
  Release();
  Press({300, 300});
  input.QueueCancel();
  Frames(2);
  button.interactable = false;
  Tap({300, 300});
  EXPECT_EQ(clicks, "A");
}

TEST_F(TouchTest, ABoundButtonFollowsItsCommand) {
  const Subject<bool> allowed;
  const ReactiveCommand<std::string> command(bag, allowed);
  command.Subscribe(bag, [this](const std::string& parameter) { clicks += parameter; });
  AddButton(root, {300, 300}, "A").Bind(bag, command, "!");
  Tap({300, 300});
  // Once the command is disallowed the button itself stops clicking, since not even the "A" from
  // AddButton is added a second time.
  allowed.OnNext(false);
  Tap({300, 300});
  EXPECT_EQ(clicks, "A!");
}

TEST_F(TouchTest, TheForemostGraphicTakesTheTouchUnlessItLetsItThrough) {
  struct LeftHalf : Component, RaycastFilter {
    bool IsRaycastLocationValid(Vec2 point) override { return point.x < 300; }
  };
  GameObject& front = AddButton(root, {300, 300}, "F").Object();
  // B is added later and so lies in front of F at the same place. The first tap goes to B until F
  // gets a canvas of its own.
  AddButton(root, {300, 300}, "B");
  Tap({300, 300});
  front.Add<Canvas>(1);
  Tap({300, 300});
  front.Add<LeftHalf>();
  Tap({250, 300});
  // The filter refuses x 350, so this touch falls through to B, while the one at 250 stayed with
  // F.
  Tap({350, 300});
  front.Add<CanvasGroup>().blocksRaycasts = false;
  Tap({250, 300});
  EXPECT_EQ(clicks, "BFFBB");
}

TEST_F(TouchTest, TheLockStopsClicksAndLeavesNothingHeld) {
  Button& button = AddButton(root, {300, 300}, "A");
  Press({300, 300});
  // The lock comes while the finger is down. The release must not click, and the button must not
  // stay held when the lock is lifted.
  events.SetEnabled(false);
  Release();
  Tap({300, 300});
  events.SetEnabled(true);
  Frames();
  EXPECT_EQ(clicks, "");
  EXPECT_FALSE(button.IsHeld());

  // The handler destroys the button in the middle of its own click. AddButton's handler was
  // subscribed first and has noted the "A"; the second tap finds nothing there.
  button.Clicked().Subscribe(bag, [&] { Destroy(button.Object()); });
  Tap({300, 300});
  Tap({300, 300});
  EXPECT_EQ(clicks, "A");
}

TEST_F(TouchTest, AListTakesDragsFromItsButtonsCoastsAndSpringsBack) {
  ScrollView& list = AddList();
  AddButton(list.content->Object(), {375, 1600}, "A");
  // At 1400 this button appears at y 100, below the viewport's lower edge of 200, so the mask must
  // keep the tap from it.
  AddButton(list.content->Object(), {375, 1400}, "Masked");
  Tap({375, 100});
  Tap({375, 300});
  // The press lands on button A, but the list takes over the drag: the content moves by the
  // finger's 200 and the release adds no click.
  Press({375, 300});
  DragTo({375, 500});
  EXPECT_THAT(list.content->AnchoredPosition(), IsAt(0, 200));
  Release();
  EXPECT_EQ(clicks, "A");
  RunFor(3);
  EXPECT_GT(list.content->AnchoredPosition().y, 500);
  EXPECT_EQ(list.Velocity(), Vec2(0));

  list.SetVerticalPosition(1);
  Press({375, 600});
  DragTo({375, 200});
  // Pulled 400 past its top end, the content gives way by only 20 to 150, and springs back once
  // let go.
  EXPECT_THAT(list.content->AnchoredPosition().y, testing::AllOf(testing::Lt(-20), testing::Gt(-150)));
  Release();
  RunFor(1.5);
  EXPECT_EQ(list.NormalizedPosition().y, 1);

  input.QueueWheel(Place({375, 400}), {0, -100});
  RunFor(1);
  // The end of the list is at 2000 of content less 500 of viewport, so the wheel can't take it
  // past 1500.
  EXPECT_THAT(list.content->AnchoredPosition(), IsAt(0, 1500));
}

TEST_F(TouchTest, SlidersTogglesAndFieldsTakeValues) {
  const auto panel = [this](float y) -> GameObject& { return Node(root, {300, y}, {400, 80}).Add<UiImage>().Object(); };
  Slider& slider = panel(100).Add<Slider>();
  Toggle& toggle = panel(300).Add<Toggle>();
  TextField& field = panel(500).Add<TextField>();

  Press({200, 100});
  // The slider spans x 100 to 500, so 200 is a quarter of the way. The drag then leaves it on the
  // right, and the value stops at 1.
  EXPECT_NEAR(slider.Value(), 0.25f, 1e-4f);
  DragTo({700, 400});
  Release();
  EXPECT_EQ(slider.Value(), 1);

  Tap({300, 500});
  input.QueueText("aöc");
  // The caret moves to between "ö" and "c", and Backspace removes the whole "ö", though it is two
  // bytes in UTF-8. The tap on the toggle then takes the focus away, so "lost" reaches no field.
  input.QueueKey(Key::Left, true);
  input.QueueKey(Key::Backspace, true);
  Tap({300, 300});
  input.QueueText("lost");
  Frames();
  EXPECT_EQ(field.Text(), "ac");
  EXPECT_TRUE(toggle.IsOn());
}

TEST_F(TouchTest, TheJoystickComesToAFingerThatNoControlTakes) {
  Joystick& stick = Node(root, {}, {100, 100}).Add<Joystick>();
  // A plain image with no control on it: a finger here is free for the joystick, unlike one on the
  // button.
  Node(root, {500, 600}, {300, 300}).Add<UiImage>();
  AddButton(root, {300, 1200}, "Pause");
  Press({300, 1200});
  EXPECT_EQ(stick.Pan().State(), GestureState::Possible);
  Release();

  Press({500, 600});
  EXPECT_EQ(stick.Pan().State(), GestureState::Began);
  EXPECT_THAT(Vec2(stick.Object().Position()), IsAt(500, 600));
  Frames();
  EXPECT_EQ(stick.Pan().State(), GestureState::Executing);
  DragTo({200, 600});
  // The finger is 300 to the left of a stick only 100 wide, and the value is held to a length of
  // 1.
  EXPECT_THAT(stick.Value(), IsAt(-1, 0));
  Release();
  EXPECT_EQ(stick.Pan().State(), GestureState::Ended);
  EXPECT_EQ(stick.Value(), Vec2(0));
  Frames();
  EXPECT_EQ(stick.Pan().State(), GestureState::Possible);
}

TEST_F(TouchTest, APanIsNotStartedThroughAPopup) {
  Node(root, {300, 300}, {600, 600}).Add<UiImage>();
  PanGesture& pan = Node(root, {300, 300}, {600, 600}).Add<PanGesture>();
  // The popup covers y 400 to 600, so the drag at 500 must leave the pan alone and the one at 100
  // must start it.
  Node(root, {300, 500}, {600, 200}).Add<UiImage>();
  for (const auto& [y, state] : {std::pair(500, GestureState::Possible), {100, GestureState::Executing}}) {
    Press({100, y});
    DragTo({300, y});
    EXPECT_EQ(pan.State(), state);
    Release();
  }
  // DragTo covers 200 in 10 frames, which is 20 a frame or 1200 a second at 60 frames. The speed
  // must outlast the release.
  EXPECT_NEAR(pan.Velocity().x, 1200, 50);
}

TEST_F(TouchTest, KeysEaseTheAxes) {
  input.QueueKey(Key::A, true);
  RunFor(0.1);
  EXPECT_NEAR(input.GetAxis(Input::Axis::Horizontal), -0.4f, 0.01f);
  // No key-up is queued: the cancel alone must let go of the key, after which the axis eases back
  // to 0.
  input.QueueCancel();
  RunFor(0.2);
  EXPECT_EQ(input.GetAxis(Input::Axis::Horizontal), 0);
}

TEST_F(TouchTest, TheInspectorReportsWhatAPlayerCanSeeAndReach) {
  AddButton(root, {375, 1000}, "Play");
  AddButton(root, {375, 300}, "Dimmed");
  AddButton(root, {375, 100}, "Covered");
  AddButton(root, {375, 700}, "Faded").Object().Add<CanvasGroup>().alpha = 0;
  // Half transparent, the veil leaves "Dimmed" readable but takes its touches. The opaque image on
  // the next line hides "Covered" altogether.
  Node(root, {375, 300}, {750, 150}, "Veil").Add<UiImage>().color = {0, 0, 0, 0.5f};
  Node(root, {375, 100}, {750, 150}).Add<UiImage>();
  Node(root, {375, 1200}, {100, 30}).Add<Label>("<b>Far</b> too long for this");

  const Inspector screen;
  std::string texts;
  for (const auto& text : screen.Texts()) texts += text.text + (text.overflows ? "!" : ",");
  EXPECT_EQ(texts, "Play,Dimmed,Far too long for this!");
  ASSERT_EQ(screen.Targets().size(), 1);
  EXPECT_EQ(screen.Targets()[0].name, "Play");
  // Aims are fractions of the screen with y from the top, as the input takes them: y 1000 is three
  // quarters of the way up, hence 0.25.
  EXPECT_THAT(screen.AimAtText("Play").point.value(), IsAt(0.5, 0.25));
  EXPECT_THAT(screen.AimAtObject("Play").point.value(), IsAt(0.5, 0.25));
  EXPECT_THAT(screen.AimAtText("Dimmed").error, HasSubstr("Veil would take"));
  EXPECT_THAT(screen.AimAtText("Covered").error, HasSubstr("not visible"));
  events.SetEnabled(false);
  EXPECT_THAT(Inspector().AimAtText("Play").error, HasSubstr("locked"));
}

}  // namespace
}  // namespace Pelmar::Engine
