/*
 * Plays logging in and out with a test login service: from the settings, from the leaderboard and
 * from the player's picture. The service can be given a fault, and each failure has to leave the
 * player with a usable screen and unchanged progress. Two of the helpers stand for a second device
 * and a won run, so that progress can travel between devices through a separate server process.
 * The last test covers the stored profile pictures.
 */
#include <gmock/gmock.h>

#include "backend/Requests.h"
#include "base/Files.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Sprite.h"
#include "game/menu/leaderboards/LeaderboardEntryView.h"
#include "game/menu/map/MapController.h"
#include "journeys/SettingsJourney.h"
#include "services/login/TestLogin.h"
#include "support/ServerProcess.h"

namespace Pelmar::Testing {
namespace {

namespace fs = std::filesystem;
using Services::TestLogin;

constexpr char kFirst[] = "LEVEL_FRESHSNOW_1_DLC";

class Login : public SettingsJourney {
 protected:
  // The game returns to the menu after a login, so the settings have to be opened again
  // afterwards.
  void LogInFromSettings(const std::string& profile) {
    Play("tap object LoginButton \n until text \"Test login\" 2 \n tap object Profile" + profile);
    Play("wait 1 \n until scene Menu \n wait 1");
  }

  /// With an empty data folder, past the tutorial.
  void StartOnANewDevice(const ServerProcess& server) {
    // The old game has to be gone before its folder is emptied, or it could write into it again.
    Quit();
    for (const auto& entry : fs::directory_iterator(DataFolder())) fs::remove_all(entry);
    Start(
        "--pref OnboardStage1=1 --pref OnboardStage2=1 --pref OnboardStage3=1 --pref OnboardStage4=1 "
        "--pref Tutorial=0 --backend " +
        server.Url());
    Play("until scene Menu \n wait 1");
  }

  // Reports the end of a run straight to the backend, without riding the level.
  void Win(int stars) {
    BackendClient().Send(RunEnd(*rules.FindLevel(kFirst), stars, 7));
    Play("wait 1");
  }

  static bool Linked() { return Player().isFbAuthenticated.Value(); }
  static std::string OwnPicture() { return Hub().UserPic()->Value()->Name(); }

  const Backend::Rules rules = Backend::Rules::Load(Files::BakedContentFolder() / "rules");
};

TEST_F(Login, ALinkOutlastsARestartAndUnlinkingKeepsTheProgress) {
  StartInSettings();
  // Kept as text, to be compared with the whole player after unlinking.
  const std::string progress = ExpectShownIsStored().Dump();
  LogInFromSettings("1001");
  EXPECT_TRUE(Shows("Alva Frost"));

  Restart();
  OpenSettings();
  EXPECT_TRUE(Linked());
  EXPECT_EQ(OwnPicture(), "1001");
  // Keeping the link at first must leave everything as it was, so the button can be used a second
  // time.
  Play("tap object UnlinkButton \n wait 0.5 \n tap object KeepLinkButton \n tap object UnlinkButton \n wait 0.5");
  ExpectTextsFit();
  // The player is unlinked even if the service fails to log out.
  World::Get<TestLogin>().fault = TestLogin::Fault::LogOutFails;
  Play("tap object ConfirmUnlinkButton \n wait 1");
  OpenSettings();
  EXPECT_TRUE(Offers("LoginButton"));
  EXPECT_NE(OwnPicture(), "1001");
  EXPECT_EQ(ExpectShownIsStored().Dump(), progress);
}

TEST_F(Login, NoFailureLeavesTheScreenWaiting) {
  using enum TestLogin::Fault;
  StartInSettings();
  // Each fault comes with what the player does about it: nothing, wait, cancel or choose a
  // profile. All of them have to end on the settings screen with the login offered again.
  const std::pair<TestLogin::Fault, std::string> cases[] = {{Unavailable, ""},
                                                            {Stalls, "wait 10"},
                                                            {None, "tap object LoginCancelButton"},
                                                            {Refuses, "tap object Profile1002"},
                                                            {BadToken, "tap object Profile1002"}};
  for (const auto& [fault, answer] : cases) {
    World::Get<TestLogin>().fault = fault;
    Play("tap object LoginButton \n wait 0.5 \n" + answer + "\n wait 1");
    EXPECT_TRUE(Offers("SettingsCloseButton") && Offers("LoginButton")) << static_cast<int>(fault);
    EXPECT_FALSE(Linked() || Hub().LocalData().FacebookLogged.Value());
  }
}

TEST_F(Login, AServiceThatStallsAtTheStartDoesNotKeepThePlayerOut) {
  StartInSettings();
  LogInFromSettings("1001");
  Restart();
  // Set right after the restart, before the game gets to the menu. The player comes in without the
  // link but with the saved progress.
  World::Get<TestLogin>().fault = TestLogin::Fault::Stalls;
  Play("until scene Menu");
  EXPECT_FALSE(Linked());
  EXPECT_EQ(ExpectShownIsStored()["gems"].AsInt(), 1000);
}

TEST_F(Login, AProfileBringsItsProgressToASecondDeviceAndItsFriendsToTheLeaderboard) {
  // Declared before the server, so that the folder outlives the process that uses it.
  const TempFolder serverData;
  const ServerProcess server(serverData.Path());
  StartOnANewDevice(server);
  Win(3);
  OpenSettings();
  LogInFromSettings("1001");
  const Json progress = ExpectShownIsStored();

  // The picture's button doesn't ask for a restart, but another account needs one.
  StartOnANewDevice(server);
  // Refers to the guest's state. It turns false once the login has replaced that state with the
  // profile's.
  const Ref<StateHolder> guest = StateHolder::Instance();
  Play(fmt::format("tap object {} \n wait 0.4 \n tap object FriendsTab \n tap object ConnectButton", kFirst));
  Play("wait 0.5 \n tap object LoginCancelButton \n tap object CloseButton \n wait 1");
  Play("tap object UserpicButton \n wait 0.5 \n tap object Profile1001 \n wait 1 \n until scene Menu \n wait 1");
  EXPECT_FALSE(guest);
  // The empty device now has exactly what the first one stored.
  EXPECT_EQ(ExpectShownIsStored().Dump(), progress.Dump());

  // A third device with a weaker result: 1 star against the 3 of profile 1001, so that the order
  // on the leaderboard is certain.
  StartOnANewDevice(server);
  Win(1);
  Play(fmt::format("tap object {} \n wait 0.4 \n tap object FriendsTab \n tap object ConnectButton", kFirst));
  Play("wait 0.5 \n tap object Profile1003 \n until text \"Alva Frost\" 5 \n wait 1");
  std::vector<std::string> pictures;
  for (const auto* row : ActiveScene().GetAllInChildren<Leaderboars::LeaderboardEntryView>()) {
    // Rows without a visible picture are left out, which leaves the two friends, the better one
    // first.
    if (row->userpicContainer->ActiveSelf()) pictures.push_back(row->userpic->sprite->Name());
  }
  EXPECT_THAT(pictures, ::testing::ElementsAre("1001", "1003"));
}

TEST_F(Login, PicturesAreKeptAndFetchedAgainWhenDamaged) {
  Start("--account veteran");
  Play("until scene Menu");
  const fs::path folder = DataFolder() / ProfilePictures::kFolder;
  const auto fetch = [this](const std::string& id, int size) {
    const ReactiveSprite picture = Hub().GetUserProfilePic(id, size);
    Play("wait 0.2");
    return picture->Value();
  };
  // An empty id, paths and an unknown profile give no picture, and none of them may even create
  // the folder.
  for (const char* id : {"", "..", "1001/../1002", "9999"}) EXPECT_FALSE(fetch(id, 128)) << id;
  EXPECT_FALSE(fs::exists(folder));

  ExpectError("issue laoding img");
  // The file's name is made of the id and the size. Its content can't be decoded, so the picture
  // is fetched again and the file replaced.
  Files::Save(folder / "1002_256", "no picture");
  EXPECT_TRUE(fetch("1002", 256));
  Play("network down");
  // Offline, the repaired file has to be enough. The other size was never stored, so it can't be
  // had.
  EXPECT_TRUE(fetch("1002", 256));
  EXPECT_FALSE(fetch("1002", 128));
}

}  // namespace
}  // namespace Pelmar::Testing
