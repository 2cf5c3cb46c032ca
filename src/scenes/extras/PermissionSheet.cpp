/*
 * Builds a hidden sheet on its own canvas and ties it to the shared PermissionQuestion. The
 * question decides when the sheet shows: a non-empty text from Asked() switches it on, an empty
 * one switches it off. The buttons only send back true or false and leave the sheet as it is, so
 * it closes once an empty text arrives.
 */
#include "engine/core/World.h"
#include "engine/ui/events/EventSystem.h"
#include "scenes/CanvasOrder.h"
#include "scenes/extras/ExtraScenes.h"
#include "scenes/kit/Kit.h"
#include "services/permissions/PermissionQuestion.h"

namespace Pelmar::Scenes {

void BuildPermissionSheet(GameObject& root) {
  using namespace Kit;
  FullCanvas(root, CanvasOrder::kServiceSheet);
  GameObject& sheet = Hidden(Group(root, "Sheet"));
  sheet.Add<EventSystem>();
  Dimmer(sheet);
  UiImage& panel = Surface(sheet, "ui/card", Sized(640, 560));
  PopIn(panel);
  Picture(Picture(panel, "ui/circle", Top(0, 100, 130), kSky), "glyphs/camera", Sized(84, 84));
  Text(panel, "Allow Pelmar Ridge to take pictures?", TopBand(175, 104, 70), Body(40));
  Text(panel, "No real camera is used here: your rider poses in a simulated room.", TopBand(290, 84, 56), Caption(28));

  auto& question = World::Get<Services::PermissionQuestion>();
  const Owner owner = root.UntilDestroyed();
  LinearLayout& buttons = Row(panel, BottomBand(44, 108), 24);
  TextButton(buttons, "PermissionDenyButton", "Deny", Sized(260, 108), Tone::White)
      .Clicked()
      .Subscribe(owner, [&question] { question.Answer(false); });
  TextButton(buttons, "PermissionAllowButton", "Allow", Sized(260, 108)).Clicked().Subscribe(owner, [&question] {
    question.Answer(true);
  });
  // Only whether the text is empty matters; the wording on the sheet is fixed above.
  question.Asked().Subscribe(owner, [&sheet](const std::string& asked) { sheet.SetActive(!asked.empty()); });
}

}  // namespace Pelmar::Scenes
