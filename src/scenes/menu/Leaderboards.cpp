/*
 * Builds the friends' and the global leaderboard as two hidden lists in the same rectangle, under
 * one controller. BuildList makes no rows: it gives its view the functions EntryTemplate and
 * DividerTemplate, which turn a bare object into a row or a divider. Only the friends' list gets
 * the panel that asks the player to connect.
 */
#include "scenes/menu/Leaderboards.h"

#include "scenes/kit/Kit.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Leaderboars;

LeaderboardEntryView& EntryTemplate(GameObject& root) {
  Sized(520, 76).ApplyTo(root);
  auto& view = root.Add<LeaderboardEntryView>();
  view.background = Decal(root, "ui/rounded");
  // Rank and medal are centred on the same point, so showing both at once would print one over the
  // other.
  view.rank = Text(root, "", Left(46, 0, 84, 50), Body(28).In(kDeepBlue).OneLine());
  view.medal = Picture(root, "", Left(46, 0, 62));
  view.medals = {Sprite::Get("icons/medal_1"), Sprite::Get("icons/medal_2"), Sprite::Get("icons/medal_3")};

  // A player's own picture covers the default one.
  const Spot portrait = Left(122, 0, 62, 62);
  Avatar(root, portrait);
  view.userpic = Avatar(root, portrait);
  // The object around the upper picture, so that hiding it can uncover the default portrait.
  view.userpicContainer = view.userpic->Object().Parent();

  // The portrait ends at 122 + 31 = 153 and the score begins 76 + 60 = 136 from the right, so
  // these insets keep a long name off both.
  view.name = Text(root, "", Fill(166, 0, 140, 0), Body(28).Left().Name());
  Type score = Body(30).Right();
  score.style.lineHeight = 1;
  view.score = Text(root, "", Right(76, 0, 120, 72), score);
  return view;
}

FullWidthTextDivider& DividerTemplate(GameObject& root) {
  Sized(520, 38).ApplyTo(root);
  auto& divider = root.Add<FullWidthTextDivider>();
  // Anchored to both sides, so the line is 16 narrower than the divider at any width. The plate
  // comes later and covers its middle.
  Decal(root, "", {Anchor::kLeft, Anchor::kRight, {0, 0}, {-16, 4}}, kDeepBlue.WithA(0.35f));
  const BadgeParts plate = Badge(root, "", Sized(200, 38), Tone::Blue);
  divider.textfield = plate.label;
  divider.textRectTransform = plate.body.Rectangle();
  return divider;
}

LeaderboardView& BuildList(Node parent, std::string name) {
  UiImage& well = Hidden(Named(std::move(name), Well(parent, Fill(0, 6, 0, 6))));
  auto& view = well.Object().Add<LeaderboardView>();
  const ScrollParts list = ScrollList(well, "Ranks", Fill(4), 6);
  view.scroll = list.view;
  view.entriesContainer = list.content;
  view.entryTemplate = EntryTemplate;
  view.dividerTemplate = DividerTemplate;
  // Outside the scroll's content, so the message neither scrolls nor counts as a row.
  view.statusText = Text(well, "", Fill(30), Body(32));
  return view;
}

void BuildConnectPanel(LeaderboardView& view) {
  // Lies inside the list's own hidden well, so it shows only when both are active.
  GameObject& panel = Hidden(Group(view, "Connect", Sized(500, 280)));
  view.connectToFacebookView = panel;
  Picture(panel, "mascot/mint_wave", TopLeft(90, 84, 180));
  Text(panel, "Connect to race your friends down the mountain!", TopRight(156, 84, 310, 150), Body(30));
  view.facebookConnectButton =
      TextButton(panel, "ConnectButton", "CONNECT", Bottom(0, 48, 320, 92), Tone::Blue, "glyphs/friends");
}

}  // namespace

LeaderboardsController& BuildLeaderboards(Node parent, Spot spot) {
  auto& controller = Group(parent, "Leaderboards", spot.OrSized({560, 380})).Add<LeaderboardsController>();
  controller.socialLeaderboardView = BuildList(controller, "FriendsLeaderboard");
  controller.globalLeaderboardView = BuildList(controller, "GlobalLeaderboard");
  BuildConnectPanel(*controller.socialLeaderboardView);
  return controller;
}

}  // namespace Pelmar::Scenes
