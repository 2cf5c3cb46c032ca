/*
 * Builds the map tab: a wide scroll with the panorama, the sky and a container for badges, and
 * above it the mountain titles and an income badge that don't scroll. No level badge is made here;
 * MapView gets the two templates and the container instead. The MapController on the root ties
 * together the view, the character's badge and the Submenu for the tab's fade.
 */
#include "scenes/menu/MapLayout.h"

#include "game/menu/map/MapController.h"
#include "game/menu/map/MapScrolling.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/HomeLayout.h"
#include "scenes/menu/MapBadges.h"

namespace Pelmar::Scenes {
namespace {

using namespace Kit;
using namespace Map;

constexpr int kTiles = 8;
constexpr Vec2 kTileSize{750, 1750};
/// Keeps the lowest rewards clear of the tab bar, which hides the gap.
constexpr float kLift = 124;

struct MountainSign {
  const char* shortCode;
  Tone tone;
};
// The codes also serve as keys of MapView's mountainTitles, so they have to match the codes it is
// asked for.
constexpr MountainSign kSigns[] = {{"FRESHSNOW", Tone::Pink}, {"SUNBEACH", Tone::Gold}, {"STARFALL", Tone::Purple}};

void BuildPanorama(GameObject& content) {
  for (int tile = 0; tile < kTiles; ++tile) {
    // Left takes the middle of a tile, hence the half: tile 0 is centred at 375 and covers 0 to
    // 750, and tile 7 at 5625 ends at 6000, the content's full width.
    const float x = (static_cast<float>(tile) + 0.5f) * kTileSize.x;
    Decal(content, fmt::format("map/panorama_{}", tile), Left(x, 0, kTileSize.x, kTileSize.y));
  }
}

/// Birds and a balloon, which move against the picture and so give it depth.
void BuildSky(const ScrollParts& scroll) {
  GameObject& birds = Group(scroll.content, "Birds", Left(0, 0, 10, 10));
  auto& parallax = birds.Add<HomeScreen::MapParallax>();
  parallax.referenceTransform = scroll.view.content;
  parallax.factor = -0.3f;  // on top of the map's own movement
  // Places count from the Birds group, so the parallax only has to move that group, while each
  // bird bobs within it.
  for (const Vec2& place : {Vec2(660, 280), Vec2(1100, 370), Vec2(1450, 290), Vec2(2150, 350)}) {
    Bob(Picture(birds, "map/birds", At(place.x, place.y)), 10, 3);
  }

  GameObject& balloon = Group(scroll.content, "Balloon", TopLeft(90, kTopBarHeight + 210, 10, 10));
  // The picture bobs inside the group that carries WeeklyChallangeBadge, which keeps the two
  // movements on separate transforms.
  Bob(Picture(balloon, "map/balloon"), 16, 4);
  auto& scrolling = scroll.view.Object().Add<MapScrolling>();
  scrolling.scrollRect = scroll.view;
  scrolling.weeklyChallangeBadge = balloon.Add<WeeklyChallangeBadge>();
  scrolling.weeklyChallangeBadge->offset = 285;
  scrolling.weeklyChallangeBadge->transitionDuration = 2.5f;
}

CharacterBadgeView& BuildCharacterBadge(GameObject& content) {
  auto& view = Group(content, "CharacterBadge", Left(0, 0, 104, 124)).Add<CharacterBadgeView>();
  UiImage& pin = Picture(view, "map/character_pin", Sized(114, 136));
  view.badge = Picture(pin, "", At(0, 16, 88));
  // Moves the pin and not the view, so the view's own position is left to mark a place on the map.
  // The portrait is the pin's child and bobs with it.
  Bob(pin, 12, 1.4f);
  return view;
}

}  // namespace

void BuildMap(GameObject& root) {
  FullCanvas(root, CanvasOrder::kScreen);
  GameObject& screen = Hidden(Group(root, "MapView"));
  const ScrollParts scroll =
      ScrollArea(screen, "MapScroll", Fill(0, kLift, 0, 0), ScrollView::Axes::Horizontal, kTiles * kTileSize.x);
  // Without the elastic pull the map stops dead at its first and last tile, and no gap shows
  // beyond them.
  scroll.view.elastic = false;
  // Filled from back to front: panorama, sky, badges, and the character's badge last of all.
  BuildPanorama(scroll.content);
  BuildSky(scroll);

  auto& view = screen.Add<MapView>();
  view.mapScroll = scroll.view;
  view.levelBadgesContainer = Group(scroll.content, "Badges");
  // Above the map rather than on it, so that a title is never cut by the screen's edge.
  GameObject& titles = Group(screen, "MountainTitles", Top(0, kTopBarHeight + 74, 420, 96));
  for (const MountainSign& sign : kSigns) {
    GameObject& title = Group(titles, sign.shortCode, Fill());
    auto& group = title.Add<CanvasGroup>();
    group.alpha = 0;
    // The titles share one rectangle and start transparent. Unless they let touches through, even
    // an unseen title would block dragging and tapping the map below.
    group.blocksRaycasts = false;
    view.mountainTitles[sign.shortCode] = {Ribbon(title, "", Sized(420, 96), sign.tone), group};
  }
  view.badgeTemplate = LevelBadgeTemplate;
  view.lockedBadgeTemplate = LockedBadgeTemplate;

  auto& controller = root.Add<MapController>();
  controller.view = view;
  controller.characterBadgeView = BuildCharacterBadge(scroll.content);
  controller.submenu = screen.Add<Submenu>();
  controller.submenu->time = kTabFadeSeconds;

  LevelRewardBadgeView& income = Named("IncomeBadge", BuildRewardBadge(screen, Sized(150, 150)));
  // A new child would be drawn over the reward, so the rays move to the very back.
  Sunburst(income, Sized(400, 400)).SetSiblingIndex(0);
  income.canvasGroup->alpha = 0;
  // Transparent but active over the middle of the map, so it must not catch touches either.
  income.canvasGroup->blocksRaycasts = false;
  view.rewardIncomeBadge = income;
}

}  // namespace Pelmar::Scenes
