/*
 * Builds the screen that follows a run: a hidden, fading screen with the rider's picture above and
 * a docked panel of tabs, subviews and buttons below. BuildEndScreen makes the controller and the
 * 3D stage first, because BuildPicture takes the camera and its fog colour from them. BuildPicture
 * and BuildPanel then hand the widgets they make to the controller, the view and Fanfare. At run
 * time the view's Refreshed event starts Fanfare, which sets the verdict and lands the won stars,
 * while SlopeCover rests the slope's camera.
 */
#include "engine/render/Camera.h"
#include "engine/rx/Rx.h"
#include "engine/tween/Tweens.h"
#include "game/framework/Constants.h"
#include "game/framework/ui/CanvasGroupFader.h"
#include "game/menu/endscreen/EndScreenLivesBox.h"
#include "game/menu/endscreen/EndScreenView.h"
#include "game/menu/endscreen/EndScreenWatchAdView.h"
#include "game/run/GameEngine.h"
#include "game/shell/audio/AudioManager.h"
#include "scenes/CanvasOrder.h"
#include "scenes/kit/Confetti.h"
#include "scenes/kit/Kit.h"
#include "scenes/menu/Leaderboards.h"
#include "scenes/menu/MapBadges.h"
#include "scenes/menu/Objectives.h"
#include "scenes/results/EndScreenParts.h"
#include "scenes/results/ResultsScenes.h"
#include "scenes/shop/characters/CharactersParts.h"
#include "services/share/PicturesFolder.h"

namespace Pelmar::Scenes {

namespace {

using namespace Kit;
using namespace EndScreen;

constexpr float kPanelHeight = 650;
/// The rider's picture on the shortest screen (1334 high), whose framing a taller one keeps.
constexpr float kRiderPictureAspect = 750 / (1334 - (kPanelHeight - 20));
constexpr float kTabsTop = 58;
constexpr float kTabHeight = 88;
constexpr float kButtonsHeight = 162;
constexpr float kMargin = 36;
constexpr float kFadedInSeconds = 0.3f;

/// What is only there for the occasion: the verdict, stars that land one by one, confetti and sounds.
class Fanfare final : public Component {
 public:
  Ref<EndScreenView> view;
  Ref<Label> verdict;
  Ref<GameObject> rays;
  Ref<RectTransform> subview;
  Ref<ConfettiCannon> sparks;
  std::vector<Ref<ConfettiCannon>> cannons;

 private:
  void Awake() override {
    view->Refreshed().Subscribe(UntilDestroyed(), [this] { Play(); });
  }

  // Runs on every refresh of the view, and reads the model only then, so the model has to be
  // filled in before Refreshed fires.
  void Play() {
    static constexpr const char* kVerdicts[] = {"TRY AGAIN!", "WELL DONE!", "GREAT RUN!", "PERFECT!"};
    // The count indexes the verdicts, so the clamp keeps a stray value inside the table, which
    // needs an entry for each count from 0 to kStars.
    const int won = std::clamp(view->GetModel().Stars, 0, Map::Level::kStars);
    verdict->text = kVerdicts[won];
    ImageOf(*verdict->Object().Parent()).sprite = Sprite::Get(Toned("ribbon", won > 0 ? Tone::Pink : Tone::Blue));
    rays->SetActive(won > 0);
    // Without the global tab the subview's top inset drops from 150 to 66, so it takes over the
    // tabs' band and grows from 338 to 422 high.
    if (!view->GetModel().Tabs.Global) Fill(kMargin, kButtonsHeight, kMargin, kTabsTop + 8).ApplyTo(subview->Object());
    CanvasGroupFader::StartFadeOnObject(Object(), true, true);
    won > 0 ? LandStars(won) : AudioManager::Instance()->PlayFX("LevelFailed");
  }

  // Queues one sequence: a pause of 0.35 s, then 0.4 s for each star (0.16 to swell, 0.24 to
  // settle), then the cannons. With three stars the sounds fall at 0.35, 0.75 and 1.15 s, and each
  // cannon throws 42 pieces at 1.55 s. It ends with this component, whose stars it refers to.
  void LandStars(int won) {
    static constexpr const char* kSounds[] = {Constants::Star1Clip, Constants::Star2Clip, Constants::Star3Clip};
    const Sequence show = Sequence(UntilDestroyed()).AppendInterval(0.35f);
    for (int i = 0; i < won; ++i) {
      GameObject& star = view->stars[i]->Object();
      // At scale 0 the star can't be seen until its turn, and the empty one that BuildPicture laid
      // beneath it shows instead.
      star.SetLocalScale(0);
      show.AppendCallback([this, &star, i] {
            AudioManager::Instance()->PlayFX(kSounds[i]);
            sparks->Object().SetPosition(star.Position());
            sparks->Burst(12, 650);
          })
          .Append(Tweens::Scale(star, 1.55f, 0.16f).SetEase(Ease::OutQuad))
          .Append(Tweens::Scale(star, 1, 0.24f).SetEase(Ease::OutBack));
    }
    show.AppendCallback([this, won] {
      for (const auto& cannon : cannons) cannon->Burst(14 * won, 1500);
    });
  }
};

/// Nothing of the slope shows through the screen, so its camera rests for as long as the screen is up.
class SlopeCover final : public Component {
  void OnEnable() override {
    // The slope still shows through while the screen fades in, so its camera works on until then.
    // A screen that is disabled sooner drops the timer, which would otherwise switch the camera
    // off after OnDisable had switched it on.
    Rx::Timer(kFadedInSeconds).Subscribe(UntilDisabled(), [] { ShowSlope(false); });
  }
  void OnDisable() override { ShowSlope(true); }

  static void ShowSlope(bool shown) {
    // Either may be gone when the screen is disabled, for instance while the scene is torn down.
    const auto engine = GameEngine::Instance();
    if (engine && engine->GamePlayCamera) engine->GamePlayCamera->SetEnabled(shown);
  }
};

/// A tab is lit while it can't be chosen, which is while it is the chosen one.
class TabLight final : public Component {
 public:
  Ref<Button> button;
  Ref<GameObject> lit;

 private:
  void LateUpdate() override { lit->SetActive(!button->interactable); }
};

Button& Wire(const TabParts& tab, std::string name) {
  // The chosen tab is the one that can't be pressed, so greying it out would make it look
  // unavailable instead of lit.
  tab.button.greysOut = false;
  auto& light = tab.button.Object().Add<TabLight>();
  light.button = tab.button;
  light.lit = tab.selected.Object();
  return Named(std::move(name), tab.button);
}

// The gift's tab spans the last third of the row, from 2/3 to the right edge, which fits exactly
// over the last of three equal tabs. Another number of tabs needs another fraction. The two
// buttons overlap, so no more than one of them should be active at a time.
void BuildTabs(Node panel, EndScreenView& view) {
  const Spot spot = TopBand(kTabsTop, kTabHeight, kMargin);
  const auto tabs = Tabs(panel, {"FRIENDS", "GLOBAL", "OBJECTIVES"}, spot);
  view.friendsButton = Wire(tabs[0], "FriendsTab");
  view.globalButton = Wire(tabs[1], "GlobalTab");
  view.objectivesButton = Wire(tabs[2], "ObjectivesTab");
  // The gift takes the objectives' place.
  GameObject& third = Group(*tabs[2].button.Object().Parent(), "GiftPlace", {{2.0f / 3, 0}, Anchor::kTopRight});
  view.rewardButton = Wire(Tabs(third, {"GIFT"}, Fill())[0], "GiftTab");
}

// Share, one replay button and continue take 100 + 204 + 254 and two gaps of 14, which is 586 of
// the panel's 750. The watch button brings that to 700. Both replay buttons at once would not fit.
void BuildButtons(Node panel, EndScreenView& view) {
  LinearLayout& row = Named("Buttons", Row(panel, BottomBand(30, 116), 14));
  view.shareButton = IconButton(row, "ShareButton", "glyphs/share", Sized(100, 100), Tone::Purple);
  view.watchButton = Hidden(IconButton(row, "WatchButton", "glyphs/video", Sized(100, 100), Tone::Purple));
  view.replayButton = TextButton(row, "ReplayButton", "REPLAY", Sized(204, 104), Tone::Blue);
  view.noLivesReplayButton = TextButton(row, "NoLivesReplayButton", "REPLAY", Sized(204, 104), Tone::Pink);
  Picture(*view.noLivesReplayButton, "icons/video", TopRight(14, 4, 62));
  view.continueButton = TextButton(row, "ContinueButton", "CONTINUE", Sized(254, 104));
}

void BuildPanel(Node screen, EndScreenController& controller, Fanfare& fanfare) {
  EndScreenView& view = *controller.endScreenView;
  GameObject& anchor = Group(screen, "ResultPanel");
  view.anchor = RectTransform::Of(anchor).Dock(Anchor::kBottom, {0, 0}, {750, kPanelHeight});
  // Reaches 20 past the sides and 60 below the anchor, so the panel's lower edge lies beneath the
  // bottom of the screen.
  Panel(anchor, Fill(-20, -60, -20, 0));
  fanfare.verdict = Ribbon(anchor, "", Top(0, -6));
  BuildTabs(anchor, view);

  // Leaves 650 - 162 - 150 = 338 in height, above the 300 that the objectives need. The three
  // subviews share this place.
  GameObject& subview = Group(anchor, "Subview", Fill(kMargin, kButtonsHeight, kMargin, kTabsTop + kTabHeight + 4));
  fanfare.subview = RectTransform::Of(subview);
  controller.objectivesController = BuildObjectives(subview, Fill());
  controller.leaderboardsController = BuildLeaderboards(subview, Fill());
  controller.watchAdView = BuildGiftTab(subview, Fill());
  BuildButtons(anchor, view);
}

EndScreenLivesBox& BuildLivesBox(Node parent) {
  const PillParts pill = Pill(parent, "icons/heart", "", TopRight(100, 52, 156, 56), "AddLivesButton");
  auto& box = pill.body.Object().Add<EndScreenLivesBox>();
  box.livesIcon = pill.icon;
  box.livesAmount = pill.label;
  box.livesAddButton = pill.plus;
  return box;
}

void BuildPicture(Node screen, EndScreenController& controller, Fanfare& fanfare) {
  EndScreenView& view = *controller.endScreenView;
  Camera& camera = *controller.characterPreview->characterCamera;
  // Needs the camera's atmosphere to be set, which BuildResultStage does. The fog's colour lies
  // behind everything, so distant, fogged scenery blends into it.
  Surface(screen, "", Fill(), camera.atmosphere->fogColor);
  // The lowest 20 of the picture lie behind the panel, so no gap shows at the panel's upper edge.
  GameObject& picture = Group(screen, "Picture", Fill(0, kPanelHeight - 20, 0, 0));
  BuildResultBackdrop(picture);
  constexpr Vec2 kBehindRider{0.5f, 0.45f};
  // Made before the camera's picture, so that the rays lie behind the rider, and after the
  // backdrop, so that they cover it.
  fanfare.rays = Sunburst(picture, {kBehindRider, kBehindRider, {0, 0}, {900, 900}}, kYellow.WithA(0.7f));
  CameraPicture(picture, camera, Fill(), kRiderPictureAspect);

  Stars(picture, kResultStarsPlace, kResultStarSize, 0, StarShape::Arch);  // for the won ones to land in
  view.stars = Stars(picture, kResultStarsPlace, kResultStarSize, 0, StarShape::Arch);
  view.fullStar = Sprite::Get("icons/star_gold");
  view.emptyStar = Sprite::Get("icons/star_empty");
  controller.skinContainer = Group(picture, "SkinContainer");

  CanvasGroup& badge = FadingGroup(picture, "BadgePlace", TopLeft(84, 112, 128, 128));
  // The badge is there to be looked at, and must not catch taps meant for what lies under it.
  badge.blocksRaycasts = false;
  badge.Object().SetLocalScale(0.86f);
  view.levelBadgeView = BuildLevelBadge(badge);
  controller.livesContainer = BuildLivesBox(picture);
}

}  // namespace

void BuildEndScreen(GameObject& root) {
  auto& controller = root.Add<EndScreenController>();
  controller.characterPreview = BuildResultStage(root.AddChild("Stage"));
  // The controller keeps a plain pointer, so the service has to outlive this screen.
  controller.sharing = &World::Get<Services::PicturesFolder>();
  FillSkins(controller);

  GameObject& canvas = root.AddChild("Canvas");
  FullCanvas(canvas, CanvasOrder::kResults);
  // Hidden before its components are added: Fanfare's Awake uses view, which is set only after Add
  // returns, and SlopeCover's OnEnable would rest the slope's camera during the run.
  GameObject& screen = Hidden(FadingGroup(canvas, "EndScreenView")).Object();
  controller.endScreenView = screen.Add<EndScreenView>();
  screen.Add<SlopeCover>();
  auto& fanfare = screen.Add<Fanfare>();
  fanfare.view = controller.endScreenView;
  BuildPicture(screen, controller, fanfare);
  BuildPanel(screen, controller, fanfare);
  // One cannon is moved from star to star, while the two others stay 120 above the panel, near the
  // sides. They come last, so that their confetti flies over the picture and the panel.
  fanfare.sparks = Confetti(Group(screen, "Sparks"));
  fanfare.cannons = {Confetti(screen, BottomLeft(120, kPanelHeight + 120)),
                     Confetti(screen, BottomRight(120, kPanelHeight + 120))};
}

}  // namespace Pelmar::Scenes
