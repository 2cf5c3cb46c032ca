/*
 * Tests the driver that the other journeys rely on: its commands, its options, its virtual clock
 * and the way Journey treats logged errors. Most tests run the small showcase scene, where a
 * button counts cheers, and the last ones turn to accounts, the backend and settings. Data stays
 * in the test's folder between starts, so several tests start the game twice to see what is kept
 * and what is replaced.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "base/Files.h"
#include "engine/assets/Preferences.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/host/Application.h"
#include "journeys/Journey.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"

namespace Pelmar::Testing {
namespace {

using Engine::World;
using testing::HasSubstr;

class Driving : public Journey {
 protected:
  void StartShowcase(const std::string& options = {}) {
    Start("--showcase --size 135x240 " + options);
    Play("until scene Showcase");
  }
  static Services::BackendConsole Console() {
    return Services::BackendConsole(World::Get<Services::BackendConnection>());
  }
};

TEST_F(Driving, TouchesReachButtonsAndWhatIsSavedOutlastsARestart) {
  StartShowcase("--pref ShowcaseCheers=40");
  // The count starts at 40, and the button is tapped by caption, by name and by position, which
  // makes 43.
  Play(R"(tap text "CHEER"  # by its caption
          tap object CheerButton
          press 0.32 0.89
          release
          until text "Cheers 43" 1)");
  // The second "background" changes nothing, so a single pause is counted.
  Play("press 0.32 0.89 \n background \n background \n foreground \n release");
  EXPECT_TRUE(Shows("Cheers 43")) << "going to the background lifts the finger without a click";
  EXPECT_TRUE(Shows("pauses 1"));

  const double before = Engine::Time::Wall();
  // An hour is skipped and the 44th cheer given before the restart. Restart leaves out --pref,
  // which would otherwise put the count back to 40.
  Play("clock 3600 \n tap object CheerButton");
  Restart();
  Play("until text \"Cheers 44\" 1");
  EXPECT_NEAR(Engine::Time::Wall() - before, 3600, 1);
}

TEST_F(Driving, BadCommandsFailWithAReasonAndTheGameGoesOn) {
  StartShowcase();
  // Each command comes with a word that its error has to contain, so that a failure for some other
  // reason doesn't pass.
  for (const auto& [command, reason] : {std::pair("dance", "dance"),
                                        {"wait soon", "soon"},
                                        {"wait -1", "backwards"},
                                        {"wait 1 2", "2"},
                                        {"tap 270 480", "fractions"},
                                        {"tap text \"Nowhere\"", "Nowhere"},
                                        {"until scene Menu 0.5", "Showcase"},
                                        {"release", "not down"},
                                        {"shot /dev/null/shot.png", "shot.png"}}) {
    EXPECT_THAT(Refused(command), HasSubstr(reason));
  }
  // After all these failures the game still takes a tap.
  Play("tap text CHEER");
}

TEST_F(Driving, TheSeedAloneDecidesTheGameWhetherOrNotItIsDrawn) {
  // Every call starts a new game in the same folder. Setting the cheers to 0 keeps the previous
  // run's saved count out of the hash.
  const auto hashOf = [this](const std::string& options, const std::string& more = {}) {
    StartShowcase("--pref ShowcaseCheers=0 " + options);
    return Play("tap text CHEER \n" + more + "\n wait 0.2 \n hash")["hash"].Dump();
  };
  const std::string shot = DataFolder() / "shot.png";
  const std::string plain = hashOf("--seed 5");
  // Drawing and taking a picture must leave the game's state as it was.
  EXPECT_EQ(hashOf("--seed 5 --draw", "shot " + shot), plain);
  const Json stats = Play("stats");
  EXPECT_GT(stats["triangles"].AsInt(), 1000);
  EXPECT_GT(stats["frames"].AsInt(), 12);
  // The frames are counted from the previous "stats", and 0.1 seconds at 60 frames a second make
  // 6.
  EXPECT_EQ(Play("wait 0.1 \n stats")["frames"].AsInt(), 6);
  EXPECT_NE(hashOf("--seed 6"), plain);

  const Engine::Image picture = Engine::Image::Load(shot);
  ASSERT_EQ(picture.height, 240);
  // Channel 2 is blue and channel 0 red. A picture stored upside down would not have the blue sky
  // in its top corner.
  EXPECT_GT(picture.At(2, 2)[2], picture.At(2, 2)[0] + 50) << "the sky is at the top";
}

TEST_F(Driving, TheMonkeyNoticesAGameThatNoLongerAnswers) {
  StartShowcase();
  // The monkey's taps bring the showcase to a point where it stays locked, and the error names the
  // 60 seconds without an answer.
  EXPECT_THAT(Refused("monkey 200"), HasSubstr("60 s"));
  EXPECT_EQ(Play("screen")["locked"], Json(true));
  Refused("tap text CHEER");
}

TEST_F(Driving, ALoggedErrorFailsAJourneyUnlessItIsExpected) {
  // The failure that Journey adds for the error is caught here, so this test itself passes.
  EXPECT_NONFATAL_FAILURE(Engine::Log::Error("surprise"), "surprise");
  Files::Save(DataFolder() / "preferences.json", "{\"Showcase");
  // Announced before the start, because the damaged file is reported while the game starts.
  ExpectError("preferences.json");
  StartShowcase();
}

TEST_F(Driving, AVeteranIsMadeOnlyInAnEmptyFolder) {
  Start("--account veteran");
  EXPECT_EQ(Console().Stored()["coins"].AsInt(), 10'000);
  EXPECT_TRUE(World::Get<Engine::Preferences>().HasKey("OnboardStage4"));
  Console().Arrange({.coins = 7});
  // The same options are used again, "--account veteran" included, but the folder is no longer
  // empty, so the 7 coins stay.
  Restart();
  EXPECT_EQ(Console().Stored()["coins"].AsInt(), 7);
}

TEST_F(Driving, TheBackendFollowsTheClockAndTheNetwork) {
  Start();
  Console().Arrange({.lives = 1});
  // The skipped 1,210 seconds have to bring back two lives, although the game didn't run through
  // them.
  Play("clock 1210");
  EXPECT_EQ(Console().Stored()["lives"].AsInt(), 3);

  Services::BackendClient& client = World::Get<Services::BackendConnection>().Client();
  client.Start();
  // The client needs some time to notice that the network has gone, and again that it is back.
  Play("network down \n wait 12");
  EXPECT_FALSE(client.IsAvailable());
  Play("network up \n wait 12");
  EXPECT_TRUE(client.IsAvailable());
}

TEST_F(Driving, OptionsWinOverTheSettingsFileAndOnlyWebLinksOpen) {
  Files::Save(DataFolder() / "settings.json", R"({"APP_TNC": "https://example.org/terms", "NEWS_TEXT": "old"})");
  StartShowcase("--set NEWS_TEXT=new");
  auto& application = World::Get<Engine::Application>();
  EXPECT_EQ(application.settings.Get("NEWS_TEXT"), "new");
  // A file, something that looks like an option and an empty address must all be ignored.
  for (const char* url : {"file:///bin/sh", "--help", ""}) application.OpenUrl(url);
  application.OpenUrl(application.settings.Get("APP_TNC"));
  EXPECT_THAT(application.openedLinks, testing::ElementsAre("https://example.org/terms"));

  // Damaged settings stop the start with an exception that names the file, whereas damaged
  // preferences only log an error.
  Files::Save(DataFolder() / "settings.json", "{");
  EXPECT_THAT([this] { Restart(); }, testing::ThrowsMessage<std::runtime_error>(HasSubstr("settings.json")));
}

}  // namespace
}  // namespace Pelmar::Testing
