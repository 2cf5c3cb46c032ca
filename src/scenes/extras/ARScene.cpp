/*
 * Builds the scene in which a character is placed in a simulated room and photographed.
 * BuildRuntime creates the camera, the room logic and the preview, and BuildInterface adds the
 * buttons, so the ARController's references are complete only after both. Touches on a clear
 * full-screen area either turn the view or place the content, and a placement makes the controller
 * show the character. The entry point comes last and receives the room component, which has been
 * left disabled.
 */
#include "engine/assets/AssetSource.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Model.h"
#include "engine/render/Shapes.h"
#include "engine/render/Texture.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/gestures/PanGesture.h"
#include "game/extras/ar/ARController.h"
#include "game/extras/ar/EntryPoint.h"
#include "game/menu/endscreen/EndScreenCharacterPreview.h"
#include "scenes/CanvasOrder.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/track/TrackEffects.h"
#include "services/ar/SimulatedRoom.h"
#include "services/share/PicturesFolder.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using AR::ARController;
using Services::SimulatedRoom;

void BuildRoom(GameObject& root) {
  root.Add<Lighting>().atmosphere = {.towardsSun = {-0.4f, 0.8f, -0.55f},
                                     .sunlight = Color::Hex(0xFFFCF4),
                                     .skyFill = Color::Hex(0xC8BCC8),
                                     .groundFill = Color::Hex(0xD8BCA8)};
  AssetSource& builtin = AssetSource::Builtin();
  builtin.Load<Model>("models/room/shell.glb")->Instantiate(root);
  // Run while only the shell is below the root. Moving this after the furniture would take away
  // the furniture's shadows as well.
  for (Renderer* wall : root.GetAllInChildren<Renderer>(Inactive::Include)) wall->castShadows = false;
  builtin.Load<Model>("models/room/furniture.glb")->Instantiate(root);
}

void BuildIndicator(GameObject& root) {
  root.layer = ARController::kGuideLayer;
  root.SetActive(false);
  // The ring is a child so that its pulse changes its own scale and leaves that of the indicator
  // alone. It lies slightly above the floor to keep the two surfaces from flickering through each
  // other.
  GameObject& ring = root.AddChild("Ring");
  ring.SetLocalPosition({0, 0.05f, 0});
  ring.Add<MeshRenderer>(Shapes::Plane({1.3f, 1.3f}),
                         Material::Sprite(AssetSource::Builtin().Load<Texture>("art/ui/ring.png"), kYellow));
  // Grows from 1.3 to 1.56 across in 0.6 seconds and shrinks back in the same time, without end.
  Tweens::Scale(ring, 1.2f, 0.6f).SetEase(Ease::InOutSine).SetLoops(Tween::kForever, LoopType::Yoyo);
}

SimulatedRoom& BuildRuntime(GameObject& scene, ARController& controller) {
  GameObject& eye = scene.AddChild("AR camera");
  eye.tag = "MainCamera";
  // Looking down by 21 degrees from a height of 2.3, the middle of the view meets the floor about
  // 6 units ahead, near z 2.2.
  eye.SetLocalPosition({0, 2.3f, -3.8f});
  eye.SetLocalEulerAngles({21, 0, 0});
  auto& camera = eye.Add<Camera>();
  camera.fieldOfView = 62;
  camera.shadowDistance = 15;
  auto& room = eye.Add<SimulatedRoom>();
  room.SetEnabled(false);
  room.floor = {{-3.6f, -1.2f}, {3.4f, 4.2f}};
  room.indicator = scene.AddChild("Indicator");
  BuildIndicator(*room.indicator);
  room.content = scene.AddChild("Content");
  controller.preview = room.content->Add<EndScreen::EndScreenCharacterPreview>();
  controller.preview->characterPlacementSpot = room.content->AddChild("Spot");
  controller.preview->characterPlacementSpot->SetLocalPosition({0, 0.03f, 0});
  controller.arCamera = camera;
  controller.planeFinder = room;
  // The subscription ends with the controller, so the captured reference isn't used after the
  // controller is gone.
  room.ContentPlaced().Subscribe(controller.UntilDestroyed(), [&controller] {
    controller.SetCharacterVisible();
    PlaySound("Land");
  });
  return room;
}

void BuildTouchArea(GameObject& root, SimulatedRoom& room) {
  UiImage& area = Named("RoomArea", Surface(root, "", Fill(), Color::Clear()));
  auto& pan = area.Object().Add<PanGesture>();
  pan.StateUpdated().Subscribe(room.UntilDestroyed(), [&room, &pan] {
    // Other states are ignored, so the small movements of a tap don't turn the view.
    if (pan.State() == GestureState::Began || pan.State() == GestureState::Executing) room.Turn(pan.Delta());
  });
  area.Events().Released().Subscribe(room.UntilDestroyed(), [&room, &pan] {
    for (const Touch& touch : World::Get<Input>().Touches()) {
      // Possible or Failed means that the touch never became a drag, so its release counts as a
      // tap. After a drag the state is a different one, and letting go places nothing. The
      // position comes from the touches that ended, as this handler is given none.
      const bool still = pan.State() == GestureState::Possible || pan.State() == GestureState::Failed;
      if (touch.phase == TouchPhase::Ended && still) room.Place(touch.position);
    }
  });
}

void BuildPhotoPanel(GameObject& root, ARController& controller) {
  GameObject& panel = Group(root, "PhotoPanel");
  controller.PreviewPanel = panel;
  // Catches touches, so that those beside the photo don't reach the room area behind the panel.
  Background(panel, "menu").raycastTarget = true;
  GameObject& print = Group(panel, "Print", At(0, 10, 460, 820));
  PopIn(print);
  // As high as the screen allows, and of its shape.
  const Vec2 screen = Screen::Size();
  // Leaves 540 of the height free and scales the width by the same factor. A screen of 1080 by
  // 1920 gives 0.71875, so 776.25 by 1380. The height must be more than 540 for a positive size.
  const Vec2 size = screen * ((screen.y - 540) / screen.y);
  // The extra 44 and 52 are the margins of the picture inside: 22 + 22 across and 30 + 22 down.
  // Change them together, or the photo loses the shape of the screen.
  UiImage& frame = Surface(print, "ui/card", Sized(size.x + 44, size.y + 52));
  frame.Object().SetLocalEulerAngles({0, 0, 2});
  controller.PreviewImg = Picture(frame, "", Fill(22, 30, 22, 22));
  Named("PhotoCloseButton", CloseButton(frame, TopRight(10, 10))).Clicked().Subscribe(panel.UntilDestroyed(), [&panel] {
    panel.SetActive(false);
  });
  TextButton(panel, "PhotoShareButton", "SHARE", Bottom(0, 140, 340, 116), Tone::Green, "glyphs/share")
      .Clicked()
      .Subscribe(controller.UntilDestroyed(), [&controller] { controller.ShareMedia(); });
}

void BuildInterface(GameObject& root, ARController& controller, SimulatedRoom& room) {
  FullCanvas(root, CanvasOrder::kScreen);
  // Built first, so that the buttons and the photo panel lie above it and get their touches before
  // it does.
  BuildTouchArea(root, room);
  controller.backButton = IconButton(root, "BackButton", "glyphs/back", TopLeft(72, 72, 96));
  UiImage& note = DarkWell(root, Top(50, 72, 540, 64));
  Text(note, "Simulated room: drag to look around", Fill(16, 4, 16, 4), Heading(28));
  controller.cameraButton = IconButton(root, "CameraButton", "glyphs/camera", Bottom(0, 130, 160), Tone::Green);
  controller.equipButton = TextButton(root, "EquipButton", "UNEQUIP", BottomLeft(150, 124, 236, 96), Tone::Blue);
  controller.equipButtonText = LabelOf(*controller.equipButton);
  BuildPhotoPanel(root, controller);
}

}  // namespace

void BuildARScene(GameObject& scene) {
  BuildRoom(scene.AddChild("Room"));
  auto& controller = scene.AddChild("Controller").Add<ARController>();
  // A plain pointer, so the service has to outlive the controller.
  controller.sharing = &World::Get<Services::PicturesFolder>();
  SimulatedRoom& room = BuildRuntime(scene, controller);
  BuildInterface(scene.AddChild("Interface"), controller, room);
  scene.AddChild("EntryPoint").Add<AR::EntryPoint>().arRuntimeBehaviour = room;
}

}  // namespace Pelmar::Scenes
