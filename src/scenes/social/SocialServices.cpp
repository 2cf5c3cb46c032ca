/*
 * Gives the hub the login and push services that World holds, and builds the interface that goes
 * with them. The login's sheet has no state of its own: it shows and hides as Asking changes,
 * while its rows and cancel button do no more than call Choose and Cancel. BuildLoginSheet and
 * BuildPushPrompt each get a fresh child of the hub's object as their root.
 */
#include "engine/ui/Sprite.h"
#include "engine/ui/events/EventSystem.h"
#include "game/state/StateHolder.h"
#include "protocol/TestLogin.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/social/SocialScenes.h"
#include "services/login/TestLogin.h"
#include "services/push/LocalPush.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using Services::TestLogin;

Button& ProfileRow(Node list, const Protocol::TestProfile& profile) {
  // The id names both the object and its picture: "7" would give "Profile7" and "profiles/7".
  const std::string id(profile.id);
  UiImage& row = Named("Profile" + id, Well(list, Sized(678, 120)));
  Avatar(row, Left(70, 0, 96, 96)).sprite = Sprite::Get("profiles/" + id);
  Text(row, std::string(profile.name), Left(360, 0, 440, 70), Body(38).Left());
  Picture(row, "glyphs/next", Right(56, 0, 48));
  return Pressable(row);
}

void BuildLoginSheet(GameObject& root, TestLogin& login) {
  FullCanvas(root, CanvasOrder::kServiceSheet);
  // Only this child is switched on and off, not the root, which carries the canvas and owns the
  // subscriptions.
  GameObject& sheet = Hidden(Group(root, "Sheet"));
  // Like a phone's own sheets, it takes touches even while the game has locked its input.
  sheet.Add<EventSystem>();
  Dimmer(sheet);
  UiImage& panel = Surface(sheet, "ui/card", BottomBand(-40, 960));
  Picture(panel, "glyphs/user", TopLeft(70, 66, 56));
  Text(panel, "Test login", TopLeft(320, 66, 400, 60), Body(42).Left());
  Text(panel, "Pick a test profile. They are all friends of each other, and no real network is involved.",
       TopBand(108, 84, 44), Caption(28).Left());

  const Owner owner = root.UntilDestroyed();
  LinearLayout& list = Column(panel, TopBand(204, 530, 36), 14);
  for (const Protocol::TestProfile& profile : Protocol::kTestProfiles) {
    // The handler has its own copy of id but only a reference to login, so login has to outlive
    // this root.
    ProfileRow(list, profile).Clicked().Subscribe(owner, [&login, id = profile.id] { login.Choose(id); });
  }
  Button& cancel = TextButton(panel, "LoginCancelButton", "Cancel", Bottom(0, 140, 320, 112), Tone::White);
  cancel.Clicked().Subscribe(owner, [&login] { login.Cancel(); });
  login.Asking().Changes().Subscribe(owner, [&sheet](bool asking) { sheet.SetActive(asking); });
}

}  // namespace

void BuildSocialServices(StateHolder& hub) {
  TestLogin& login = World::Get<TestLogin>();
  hub.Social().login = &login;
  hub.Push().service = &World::Get<Services::LocalPush>();
  BuildLoginSheet(hub.Object().AddChild("TestLogin"), login);
  BuildPushPrompt(hub.Object().AddChild("PushPrompt"), hub);
}

}  // namespace Pelmar::Scenes
