/*
 * Goes through the settings, the push question, the update and news popups and the rating prompt
 * as a player would, and checks that each choice takes effect and outlasts a restart. Failures are
 * brought about through the fault fields of the test store and the local push service, through the
 * network commands, or by configuring the backend in the same process. Waiting times of hours and
 * days are crossed with the clock command, which counts in seconds. Links are not followed but
 * collected, and compared as a list.
 */
#include <gmock/gmock.h>

#include "backend/Requests.h"
#include "base/Files.h"
#include "engine/audio/AudioSource.h"
#include "engine/input/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/menu/prompts/NewsPopupManager.h"
#include "game/menu/prompts/PushNotificationsManager.h"
#include "game/menu/settings/SettingsManager.h"
#include "game/run/GameEngine.h"
#include "game/run/segments/SegmentScript.h"
#include "game/shell/audio/AudioManager.h"
#include "game/state/statistics/SessionStatisticsV2.h"
#include "journeys/SettingsJourney.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "services/push/LocalPush.h"
#include "services/store/TestStore.h"

namespace Pelmar::Testing {
namespace {

using Services::LocalPush;
using ::testing::ElementsAre;

constexpr char kStore[] = "https://example.org/store";
const std::string kWithStore = std::string("--account veteran --set APPSTORE_LINK_ANDROID=") + kStore;

class InTheSettings : public SettingsJourney {
 protected:
  static SettingsManager& Manager() { return *SettingsManager::Instance(); }

  void Slide(Slider& slider, float share) {
    const Rect rect = RectTransform::Of(slider.Object()).ScreenRect();
    // Stays 2 pixels inside both ends so that a share of 0 or 1 still hits the slider: between x =
    // 100 and 304, a share of 0.5 taps at 202.
    const Vec2 place = Vec2(glm::mix(rect.min.x + 2, rect.max.x - 2, share), rect.Center().y) / Screen::Size();
    // The rectangle's y and the tap's y run in opposite directions, hence the 1 - y.
    GetDriver().Tap({place.x, 1 - place.y});
  }

  /// Of the tune that can be heard.
  static std::optional<float> MusicVolume() {
    // Empty when no channel plays the tune, which is how a mute shows here. That differs from a
    // tune playing at volume 0.
    for (const AudioSource* source : AudioManager::Instance()->Object().GetAllInChildren<AudioSource>()) {
      const AudioClipPtr& tune = AudioManager::Instance()->TryGetFx(Constants::HomeScreenMusic)->clip;
      if (source->IsPlaying() && source->clip == tune) return source->Volume();
    }
    return std::nullopt;
  }

  /// Whether the slope has shadows, and whether it has decoration.
  std::pair<bool, bool> LookOfARun() {
    Play("play LEVEL_FRESHSNOW_1_DLC");
    const auto segments = GameEngine::Instance()->Object().GetAllInChildren<SegmentScript>();
    // One decorated segment is enough. hasEyeCandy is asked first, so EYE_CANDY is touched just
    // where there is one.
    return {World::Get<RenderSystem>().showShadows, std::ranges::any_of(segments, [](const SegmentScript* segment) {
              return segment->hasEyeCandy && segment->EYE_CANDY->ActiveSelf();
            })};
  }
};

TEST_F(InTheSettings, ChoicesTakeEffectAndOutlastARestart) {
  Start("--account veteran");
  Play("until scene Menu");
  EXPECT_EQ(LookOfARun(), std::pair(true, true));

  // LookOfARun leaves the game in a run, and OpenSettings needs the menu.
  Restart();
  OpenSettings();
  ExpectTextsFit();
  EXPECT_EQ(MusicVolume(), 0.5f);
  Slide(*Manager().MusicSlider, 1);
  EXPECT_EQ(MusicVolume(), 1.0f);
  Slide(*Manager().SoundSlider, 0);
  // Half the slider gives the middle choice, Some; the left end, set next, gives None, which is
  // what the restart has to bring back.
  Slide(*Manager().eyeCandySlider, 0.5f);
  EXPECT_TRUE(Shows("Some"));
  Slide(*Manager().eyeCandySlider, 0);
  Play("tap object MuteButton \n tap object DisableShadowsButton \n tap object NextQualityButton");
  Play("tap object ParentalToggle");
  EXPECT_EQ(MusicVolume(), std::nullopt);

  Restart();
  OpenSettings();
  EXPECT_EQ(MusicVolume(), std::nullopt);
  EXPECT_TRUE(Shows("Low") && Shows("None") && Offers("EnableShadowsButton"));
  EXPECT_EQ(Manager().SoundSlider->Value(), 0);
  EXPECT_EQ(Manager().ParentalToggle->buttonImage->sprite, Manager().ParentalToggle->On);
  Play("tap object LastQualityButton \n until text High 1 \n tap object UnmuteButton \n wait 1");
  // The mute did not overwrite the chosen volume: unmuting brings back 1.0, not the 0.5 from the
  // beginning.
  EXPECT_EQ(MusicVolume(), 1.0f);
  Play("tap object SettingsCloseButton \n wait 0.4");
  EXPECT_EQ(LookOfARun(), std::pair(false, false));
}

TEST_F(InTheSettings, OnlyLinksWithAnAddressAreOffered) {
  // Just the e-mail and web addresses are set, so those two buttons are there while the other
  // entries stay hidden.
  StartInSettings(
      "--size 540x1260 --set SOCIAL_YOLNWORKS_EMAIL=hi@example.org --set SOCILA_YOLNWORKS_WEB=https://example.org");
  EXPECT_FALSE(Shows("Terms") || Shows("The music") || Shows("RESTORE"));
  Play("tap object ContactButton \n tap object MakerWebButton \n wait 1");
  // The subject is percent-encoded, %20 for a space and %3A for the colon, and reads "ANDROID APP:
  // Pelmar Ridge". The body is empty.
  EXPECT_THAT(OpenedLinks(), ElementsAre("mailto:hi@example.org?subject=ANDROID%20APP%3A%20Pelmar%20Ridge&body=",
                                         "https://example.org"));
}

TEST_F(InTheSettings, ARestoreSaysHowItWent) {
  StartInSettings();
  Manager().RestoreMyPurchasesBtnClick();
  Play("until text Success! 2 \n wait 0.5 \n tap object RestoreCloseButton");
  World::Get<Services::TestStore>().fault = Services::TestStore::Fault::RestoreFails;
  Manager().RestoreMyPurchasesBtnClick();
  Play("until text Failed! 2");
}

TEST_F(InTheSettings, ARestoreWithoutAStoreFails) {
  Start("--account veteran");
  // Set before the menu is awaited, so the store is already unavailable while the game starts up.
  // The error this logs has to be announced beforehand.
  World::Get<Services::TestStore>().fault = Services::TestStore::Fault::Unavailable;
  ExpectError("PurchasingUnavailable");
  OpenSettings();
  Manager().RestoreMyPurchasesBtnClick();
  Play("until text Failed! 2 \n wait 0.5 \n tap object RestoreCloseButton");
}

class PushMessages : public SettingsJourney {
 protected:
  // Takes one push question from opening to closing. The answer gets 15 s, which leaves room for a
  // service that stalls, and the prompt must be closable whatever the outcome.
  void Answer(const std::string& opener, const std::string& button, const std::string& outcome) {
    Play("tap object " + opener + "\n wait 1");
    ExpectTextsFit();
    Play("tap object " + button + "\n until text " + outcome + " 15 \n tap object PushCloseButton \n wait 0.6");
  }
  // Finds out by delivering a message, so it tests the actual subscription and not what the
  // settings say.
  static bool Listens() { return World::Get<LocalPush>().Deliver({"test", "hello"}); }
  // Each call is itself a start and counts as one towards the next question.
  bool AsksAtNextStart() {
    Restart();
    Play("until scene Menu \n wait 1");
    return Offers("PushOptInButton");
  }
};

TEST_F(PushMessages, GoOnOutlastARestartAndGoOff) {
  StartInSettings();
  EXPECT_FALSE(Listens());
  // Opting in must succeed in spite of this fault, unlike those in
  // EveryFailureEndsInAnErrorThatCanBeClosed.
  World::Get<LocalPush>().fault = LocalPush::Fault::NeedsRepair;
  Answer("EnablePushButton", "PushOptInButton", "success!");
  EXPECT_TRUE(Offers("DisablePushButton"));

  Restart();
  OpenSettings();
  EXPECT_TRUE(Listens());
  Play("network down");
  // A failed opt-out leaves push switched on, so DisablePushButton is still there for the second
  // try.
  Answer("DisablePushButton", "PushOptOutButton", "error!");
  Play("network up \n wait 5");
  Answer("DisablePushButton", "PushOptOutButton", "success!");
  EXPECT_FALSE(Listens());
  Restart();
  OpenSettings();
  EXPECT_TRUE(Offers("EnablePushButton"));
}

TEST_F(PushMessages, EveryFailureEndsInAnErrorThatCanBeClosed) {
  using enum LocalPush::Fault;
  StartInSettings();
  for (const LocalPush::Fault fault : {Unavailable, Stalls, NoToken, None}) {
    World::Get<LocalPush>().fault = fault;
    // None comes last: the push service works in that round and the failure comes from the
    // network, which stays down for the rest of the test.
    if (fault == None) Play("network down");
    Answer("EnablePushButton", "PushOptInButton", "error!");
    // After a failure no registration may be kept, or the game would take push for switched on.
    EXPECT_EQ(StateHolder::Instance()->PushRegistrationID(), "");
  }
  // An answer that comes at once is not covered up by the wait.
  PushNotificationsManager& prompt = StateHolder::Instance()->PushPopupManager();
  prompt.optOut();
  EXPECT_EQ(prompt.textmsg->text, "error");
}

TEST_F(PushMessages, AreOfferedAfterTheTutorialAndThenAfterThreeStartsAndADay) {
  Start("--account veteran");
  Play("until scene Menu \n wait 1");
  EXPECT_FALSE(Offers("PushOptInButton"));
  SessionStatisticsV2::Instance().PersistentStorage().SetBool(
      Constants::SessionStats::Tutorial::CompletedDuringLastSession, true);
  ASSERT_TRUE(AsksAtNextStart());
  Play("tap object PushNotNowButton \n wait 1");
  Hub().RefreshPlayerRemoteData();
  Play("wait 2");
  EXPECT_FALSE(Offers("PushOptInButton"));

  // 25 hours, so the day is over and just the starts are lacking: the first two do not ask, the
  // third does.
  Play("clock 90000");
  EXPECT_FALSE(AsksAtNextStart());
  EXPECT_FALSE(AsksAtNextStart());
  ASSERT_TRUE(AsksAtNextStart());
  Play("tap object PushNotNowButton \n clock 3600");
  // Now the starts are there but only an hour has passed. Another 86,400 s complete the day, and
  // the next start asks.
  for (int start = 0; start < 3; ++start) EXPECT_FALSE(AsksAtNextStart());
  Play("clock 86400");
  EXPECT_TRUE(AsksAtNextStart());
}

class Prompts : public SettingsJourney {
 protected:
  void StartAgainst(const Backend::Settings& backend, const std::string& options = {}) {
    Start(kWithStore + " " + options);
    // Follows the start directly, before any time is played, so that the game's check for updates
    // meets these settings.
    Services::BackendConsole(World::Get<Services::BackendConnection>()).Configure(backend);
    Play("wait 8");
  }
};

TEST_F(Prompts, AnOptionalUpdateRestsForItsIntervalOnceClosed) {
  StartAgainst({.latestBuild = Constants::GAME_BUILD_VERSION});
  EXPECT_FALSE(Offers("UpdateButton"));

  const Backend::Settings newer{.latestBuild = Constants::GAME_BUILD_VERSION + 1, .updateIntervalSeconds = 600};
  // The stored time of the last prompt is not a proper number. That must not keep the prompt from
  // showing.
  StartAgainst(newer, "--pref UPDATE_APP_CTA_SHOWN=12x");
  EXPECT_TRUE(Shows("big bugs") && GetDriver().IsLoading());
  ExpectTextsFit();
  Play("tap object UpdateCloseButton \n until scene Menu \n clock 500");
  StartAgainst(newer, "--size 540x1260");
  EXPECT_FALSE(Offers("UpdateButton"));
  OpenSettings();
  EXPECT_TRUE(Shows(fmt::format("[{}]", Hub().UpdateRelatedData().BACKEND_VERSION)));
  // 500 + 100 seconds make up the interval of 600, so the prompt is due again at the next start.
  Play("clock 100");
  StartAgainst(newer);
  EXPECT_TRUE(Offers("UpdateButton"));
}

TEST_F(Prompts, AForcedUpdateOnlyLeadsToTheStore) {
  const int next = Constants::GAME_BUILD_VERSION + 1;
  // With the minimum above the installed build the prompt has no close button, and the game stays
  // on the loading screen even after the store was opened.
  StartAgainst({.latestBuild = next, .minimumBuild = next});
  EXPECT_FALSE(Offers("UpdateCloseButton"));
  ExpectTextsFit();
  Play("tap object UpdateButton \n wait 5");
  EXPECT_THAT(OpenedLinks(), ElementsAre(kStore));
  EXPECT_TRUE(Shows("You need to update") && GetDriver().IsLoading());
}

TEST_F(Prompts, NewsShowsUntilItIsClosed) {
  Start("--account veteran --set NEWS_TEXT=Unicorns!");
  Play("until text Unicorns!");
  // The news was seen but not closed, so it must come back. Going to the shop through it counts as
  // closing.
  Restart();
  Play("until text Unicorns! \n wait 1 \n tap object NewsShopButton \n wait 2");
  EXPECT_TRUE(Offers("GearGroupButton"));
  Restart();
  Play("until scene Menu \n wait 2");
  EXPECT_FALSE(Shows("Unicorns!"));
}

TEST_F(Prompts, NewsWaitsForTheQuestionAboutNotifications) {
  const auto newsIsUp = [] {
    // Looks at the popup object itself and includes inactive ones, since the popup is expected to
    // be hidden when this is asked.
    return ActiveScene().GetAllInChildren<NewsPopupManager>(Inactive::Include).at(0)->newsPopup->ActiveSelf();
  };
  Start("--account veteran --set NEWS_TEXT=Unicorns!");
  Play("until text Unicorns!");
  SessionStatisticsV2::Instance().PersistentStorage().SetBool(
      Constants::SessionStats::Tutorial::CompletedDuringLastSession, true);
  Restart();
  Play("until scene Menu \n wait 2");
  EXPECT_TRUE(Offers("PushOptInButton"));
  EXPECT_FALSE(newsIsUp());
  Play("tap object PushNotNowButton \n until text Unicorns! 2 \n wait 1");
  EXPECT_TRUE(Offers("NewsShopButton"));
}

TEST_F(Prompts, TheSixthWinAsksForARating) {
  constexpr char kLevel[] = "LEVEL_FRESHSNOW_3_DLC";
  const Backend::Rules rules = Backend::Rules::Load(Files::BakedContentFolder() / "rules");
  Start(kWithStore);
  Play("until scene Menu");
  Services::BackendConsole console(World::Get<Services::BackendConnection>());
  // Stops one win short, so that the ride below is the one that brings the prompt: with a rule of
  // 6, five wins are reported here.
  for (int win = 1; win < rules.runs.winsBeforeRatePrompt; ++win) {
    // Reports a win with one star straight to the backend, which saves riding the level each time.
    // The lives are set to 5 again after each.
    BackendClient().Send(RunEnd(*rules.FindLevel(kLevel), 1));
    Play("wait 1");
    console.Arrange({.lives = 5});
  }
  Play(fmt::format("play {} \n ride \n until text \"HAVING FUN?\" 15 \n wait 1", kLevel));
  ExpectTextsFit();
  Play("tap object RateButton \n wait 1");
  EXPECT_THAT(OpenedLinks(), ElementsAre(kStore));
  EXPECT_FALSE(Shows("HAVING FUN?"));
}

}  // namespace
}  // namespace Pelmar::Testing
