/*
 * Builds the panel over the replay as a stack of pages on one canvas: the replay's title, the
 * choice to make a video, sharing, and the progress of rendering. The RecPanelManager holds every
 * page and switches between them. It and the record camera point at each other, and that link has
 * to be made before the pages, because the rendering page puts its clock text into the camera.
 */
#include "game/extras/replay/RecPanelManager.h"
#include "game/extras/replay/RecordCamera.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/run/replay/ReplayScene.h"
#include "services/share/PicturesFolder.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;

// Shared by the video and share buttons, so that one takes the other's place from page to page.
constexpr float kButtonY = 80;

/// Little lies over the replay, and nothing where the rider comes down. The message keeps clear of the card that
/// tells where a shared video went.
void BuildChoice(GameObject& page, RecPanelManager& panel) {
  panel.message = Text(page, "", Top(0, 254, 660, 84), Heading(34));
  panel.renderButton =
      TextButton(page, "MakeVideoButton", "MAKE VIDEO", Bottom(0, kButtonY, 420, 100), Tone::Green, "glyphs/video");
}

void BuildRendering(GameObject& page, RecPanelManager& panel) {
  Ribbon(page, "MAKING YOUR VIDEO", Top(0, 84, 520, 108), Tone::Purple);
  // Starts without a sprite, as the monitor's picture is supplied while rendering. The inset of 26
  // leaves a dark frame around it.
  panel.monitor = Picture(DarkPanel(page, Fill(120, 280, 120, 166)), "", Fill(26));
  panel.RecCam->TimeTaken = Text(page, "", Bottom(0, 210, 600, 64), Heading(44));
  panel.progressBar = Bar(page, Bottom(0, 130, 560, 48)).fill;
}

}  // namespace

RecPanelManager& BuildReplayPanel(GameObject& root, GameObject& recordCamera) {
  auto& panel = root.Add<RecPanelManager>();
  panel.sharing = &World::Get<Services::PicturesFolder>();
  panel.RecCam = recordCamera.Get<Run::RecordCamera>();
  // The way back from the camera to the panel. `recordCamera` must already carry its RecordCamera
  // when it is passed in.
  panel.RecCam->RecPanelMan = panel;

  GameObject& canvas = root.AddChild("Canvas");
  FullCanvas(canvas, CanvasOrder::kResults + 2);
  panel.canvas = Hidden(canvas);
  panel.InGameReplayScreen = Group(canvas, "Replay");
  Ribbon(*panel.InGameReplayScreen, "INSTANT REPLAY", Top(0, 84, 520, 108));
  panel.ShareChoiceMenu = Group(canvas, "Choice");
  BuildChoice(*panel.ShareChoiceMenu, panel);
  panel.SharingMenu = Group(canvas, "Sharing");
  panel.shareButton = TextButton(*panel.SharingMenu, "ShareVideoButton", "SHARE", Bottom(0, kButtonY, 420, 100),
                                 Tone::Green, "glyphs/share");
  // Its place in the stack matters: over the replay, choice and sharing pages, but under the
  // rendering page, which needs it as a backdrop.
  panel.StaticScreen = Background(canvas, "wheel").Object();
  panel.RenderingMenu = Group(canvas, "Rendering");
  BuildRendering(*panel.RenderingMenu, panel);
  // Made last, so that no page can cover it.
  panel.closeButtons = {Named("CloseReplayButton", CloseButton(canvas, TopRight(60, 76)))};
  return panel;
}

}  // namespace Pelmar::Scenes
