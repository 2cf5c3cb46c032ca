/*
 * Checks how the service treats requests as such: repeated, simultaneous, damaged, forged, sent
 * from another device or met by a failing database. Wrap puts a request into an envelope with a
 * device's secret, SignedText signs it and turns it into text, and Post delivers that text. Tests
 * keep the text when they need a true repeat, because the same text gets the stored reply, while
 * calling Send twice makes two separate requests. Restart and direct access to backend.sqlite show
 * what is really stored. The last tests cover opening a database of a later schema and loading
 * rules with errors in them.
 */
#include <gmock/gmock.h>

#include <thread>

#include "backend/BackendTest.h"
#include "base/Files.h"

namespace Pelmar::Testing {
namespace {

using namespace Backend;
using namespace Services;
using testing::AllOf;
using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

using ServiceTest = BackendTest;

TEST_F(ServiceTest, EveryRequestIsAnsweredAndARepeatGetsTheFirstReplyEvenAfterARestart) {
  Arrange(WellOff(rules));
  // Copied by value because the secret of the current device is filled in below. The requests run
  // on one account, so later ones meet the effects of earlier ones.
  for (Protocol::Envelope request : EveryRequest(rules)) {
    SCOPED_TRACE(request.type + request.data.Dump());
    request.secret = secret;
    const Json first = Post(SignedText(request));
    // Restoring purchases is the one request here that is expected to be answered with an error.
    EXPECT_EQ(first.Has("error"), Text(request.data["eventKey"]) == "PLAYER_RESTORE_PURCHASE") << first.Dump();
    const std::string after = Everything();
    // Restarting before the repeat means that the first reply has to come from the database and
    // not from memory.
    Restart();
    EXPECT_EQ(Post(SignedText(request)).Dump(), first.Dump());
    EXPECT_EQ(Everything(), after);
  }
}

// A refusal is remembered like any other reply. If it were worked out again, the same text would
// suddenly buy the pack once there are gems.
TEST_F(ServiceTest, ALateCopyOfARefusedPurchaseStaysRefused) {
  Arrange({.gems = 0});
  const std::string purchase = SignedText(Wrap(Special("COINS", "COINS_PACK_1"), secret));
  Post(purchase);
  Arrange({.gems = 1000});
  EXPECT_EQ(ErrorText(Post(purchase)), "Not enough gems");
}

TEST_F(ServiceTest, ALongHistoryKeepsOnlyEachDevicesLatestReplies) {
  const std::string gift = SignedText(Wrap(LogEventRequest("V2_GET_FREE_TIMED_GIFT_EVT"), secret));
  const Json first = Post(gift);
  NewDevice();
  std::vector<std::string> runs;
  // Each run loses but brings one coin, so the balance shows how many of them were counted.
  for (int count = 0; count < 1400; ++count) Post(runs.emplace_back(SignedText(Wrap(RunEnd(path[0], 0, 1), secret))));
  Restart();
  // A repeat with 999 newer runs after it must still not be paid again, hence exactly 1400 coins
  // above the start.
  Post(runs[400]);
  EXPECT_EQ(Coins(), rules.start.coins + 1400);
  // The gift belongs to the first device, whose secret is inside the text. Its reply must survive
  // the many runs of the second device.
  EXPECT_EQ(Post(gift).Dump(), first.Dump());
  // Skipping 1300 rows and finding none means that at most 1300 replies are kept, although more
  // than 1400 requests were answered.
  EXPECT_FALSE(Database(folder / "backend.sqlite").Query("SELECT 1 FROM replies LIMIT 1 OFFSET 1300").Next());
}

TEST_F(ServiceTest, RequestsThatShareACommitStayApart) {
  const Pack& pack = rules.coinPacks[0];
  // The clients try 80 purchases with gems for 50, so 30 must be refused without any gem being
  // spent twice.
  Arrange({.coins = 0, .gems = 50 * pack.gems});
  std::vector<std::jthread> clients;
  clients.reserve(8);
  for (int client = 0; client < 8; ++client) {
    clients.emplace_back([&] {
      for (int turn = 0; turn < 10; ++turn) {
        // The reply is not checked, because which client runs out of gems depends on timing; the
        // totals at the end are what count.
        Send(Special("COINS", pack.code));
        EXPECT_EQ(ErrorCode(Send(Special("COINS", "NOTHING"))), "badRequest");
      }
    });
  }
  // Destroying a jthread joins it, so the balances are read only after the last client is done.
  clients.clear();
  EXPECT_EQ(std::pair(Coins(), Gems()), std::pair(50 * pack.amount, 0));
}

TEST_F(ServiceTest, BadInputGetsAClearErrorAndChangesNothing) {
  Arrange(Arrangement::Veteran());
  const std::string before = Everything();
  for (const auto& [request, error] : BadInputs(secret, path[0])) {
    EXPECT_THAT(ErrorText(Post(request)), HasSubstr(error)) << request.substr(0, 200);
  }
  EXPECT_EQ(Everything(), before);
}

TEST_F(ServiceTest, TheIntegrityValueCoversTheKeyTheIdTheAttributesAndTheResult) {
  const Protocol::Envelope plain = Wrap(RunEnd(path[0], 0), secret);
  Protocol::Envelope honest = plain;
  Protocol::Sign(honest);
  // Changes one attribute and leaves the integrity value as it was. The attributes are copied
  // first because Set works in place.
  const auto altered = [&](std::string_view key, Json value) {
    Protocol::Envelope request = honest;
    request.data.Set("attributes", Json(request.data["attributes"]).Set(key, std::move(value)));
    return request;
  };
  const std::string value = Text(honest.data["attributes"]["HAXXOR_ATTR"]);
  Protocol::Envelope replayed = honest, borrowed = plain;
  replayed.id = Protocol::RandomHex(Protocol::kIdBytes);
  borrowed.secret = Protocol::RandomHex(Protocol::kSecretBytes);
  Protocol::Sign(borrowed);
  // The envelope names the right device again, while its integrity value was computed with another
  // device's secret.
  borrowed.secret = secret;

  for (const auto& forged : {plain, replayed, borrowed, altered("COINS_COLLECTED_ATTR", 9), altered("HAXXOR_ATTR", {}),
                             altered("HAXXOR_ATTR", "success" + value.substr(value.find(':')))}) {
    // Posts the envelope as it stands; SignedText would sign it afresh and so undo the forgery.
    EXPECT_EQ(ErrorText(Post(ToJson(forged).Dump())), "The integrity value is wrong");
  }
  // Most of the forgeries carry this same id, so their refusals must not have been stored as the
  // reply to it.
  EXPECT_EQ(ErrorText(Post(ToJson(honest).Dump())), "");
}

TEST_F(ServiceTest, ADeviceActsOnlyOnItsOwnAccountAndItsSecretIsNotKept) {
  const std::string owner = secret;
  const Protocol::Envelope registration = Wrap(PushRegistrationRequest{"FCM", "token"}, secret);
  const std::string id = Text(Post(SignedText(registration))["registrationId"]);
  const auto optOut = LogEventRequest("PUSH_NOTIFICATIONS_OPT_OUT_EVT").SetEventAttribute("REGID_ATTR", id);

  NewDevice();
  // The same id under another secret is a new request. Were replies looked up by id alone, this
  // device would receive the owner's registration.
  Protocol::Envelope sameId = registration;
  sameId.secret = secret;
  EXPECT_NE(Text(Post(SignedText(sameId))["registrationId"]), id);
  EXPECT_EQ(ErrorText(Send(optOut)), "Not your registration");
  secret = owner;
  Event(optOut);

  // Ends the service first, so that the file is closed before it is read as a whole and opened by
  // another Store.
  service.reset();
  EXPECT_THAT(Files::Read(folder / "backend.sqlite"), Not(HasSubstr(owner)));
  EXPECT_FALSE(Store(folder / "backend.sqlite").FindPush(id));
}

TEST_F(ServiceTest, ALoginCarriesItsAccountToOtherDevices) {
  Arrange({.coins = 77});
  const Json linked = Send(Connect(0));
  EXPECT_EQ(Text(linked["displayName"]), "Alva Frost");

  NewDevice();
  SocialConnectRequest withoutSwitch = Connect(0);
  withoutSwitch.switchIfPossible = false;
  EXPECT_EQ(ErrorCode(Send(withoutSwitch)), "refused");
  EXPECT_EQ(Send(Connect(0))["userId"], linked["userId"]);
  EXPECT_TRUE(Send(DeviceAuthenticationRequest{})["scriptData"].Has("FB_LOGGEDIN"));
  EXPECT_EQ(Text(Details()["externalIds"]["FB"]), "1001");

  EXPECT_NE(Send(Connect(1))["userId"], linked["userId"]);  // another person does not take the account over
  Send(Connect(0));
  // Logging out removes the login but leaves the device on the account, as the 77 coins show.
  Send(SocialDisconnectRequest{"FB"});
  EXPECT_FALSE(Send(DeviceAuthenticationRequest{})["scriptData"].Has("FB_LOGGEDIN"));
  EXPECT_EQ(Coins(), 77);
}

TEST_F(ServiceTest, SessionsAreCounted) {
  EXPECT_FALSE(Details()["scriptData"].Has("sessionNum"));
  // A sent number above the kept one raises the count by one and is not taken over: 1,000,000,000
  // after 1 gives 2. A lower number changes nothing.
  for (const auto [sent, kept] : {std::pair{0, 0}, {1, 1}, {0, 1}, {1'000'000'000, 2}}) {
    Event(LogEventRequest("V2_SESSION_STATS_EVT").SetEventAttribute("SESSION_NUM", sent));
    EXPECT_EQ(Int(Details()["scriptData"]["sessionNum"]), kept);
  }
}

TEST_F(ServiceTest, AStorageFailureIsNoAnswerAndTheRequestMayComeAgain) {
  const std::string run = SignedText(Wrap(RunEnd(path[0], 1), secret));
  const std::string before = Everything();
  Database other(folder / "backend.sqlite");
  // Makes storing a reply fail and rolls back the whole transaction, so the run's rewards must
  // vanish together with its reply.
  other.Run("CREATE TRIGGER broken BEFORE INSERT ON replies BEGIN SELECT RAISE(ROLLBACK, ''); END");
  EXPECT_EQ(ErrorCode(Post(run)), "unavailable");
  EXPECT_EQ(Everything(), before);
  other.Run("DROP TRIGGER broken");
  // The failure was not kept as an answer, so the same text now runs for the first time and pays
  // the path reward.
  EXPECT_TRUE(Post(run)["scriptData"]["endRewards"].Has("pathReward"));
}

TEST_F(ServiceTest, ADatabaseOfALaterSchemaIsLeftAlone) {
  Database(folder / "backend.sqlite").Run("PRAGMA user_version = 99");
  EXPECT_THAT([this] { Restart(); }, ThrowsMessage<DatabaseError>(HasSubstr("schema version 99")));
}

TEST_F(ServiceTest, BrokenRulesAreRefusedByFileAndReason) {
  const std::string level = "levels/" + path[0].code + ".json";
  // Each case replaces one key of one file and names a part of the expected message. The last pack
  // is alone in its list, so its code clashes with one from another list: codes must be unique
  // across all of them.
  const struct {
    std::string file, key, value, reason;
  } cases[] = {
      {level, "stars", "[30, 20, 10]", "each star is harder"},
      {level, "length", "1", "finish line"},
      {level, "kind", "\"Slalom\"", "\"kind\" must be one of"},
      {"economy.json", "lives", "{}", "\"max\""},
      {"economy.json", "playerLevels", "[0, 1000000]", "cannot unlock"},
      {"economy.json", "coinPacks", R"([{"code": "PRESENT_1", "name": "", "gems": 1, "amount": 1}])", "occurs twice"},
  };
  std::filesystem::copy(SourceFolder() / "content/levels", folder / "levels");
  std::filesystem::copy(SourceFolder() / "content/economy.json", folder.Path());
  for (const auto& [file, key, value, reason] : cases) {
    const std::string sound = Files::Read(folder / file);
    Files::Save(folder / file, Json::Parse(sound, true).Set(key, Json::Parse(value)).Dump());
    EXPECT_THAT([this] { Rules::Load(folder.Path()); },
                ThrowsMessage<std::runtime_error>(AllOf(HasSubstr(file), HasSubstr(reason))));
    // Puts the file back, so that the next case has a single error to report.
    Files::Save(folder / file, sound);
  }
}

}  // namespace
}  // namespace Pelmar::Testing
