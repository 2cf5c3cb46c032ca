/*
 * Checks what the game can rely on from its backend client: durable requests that survive outages
 * and restarts, the order of replies, time limits, damaged files and the choice of address. Some
 * tests repeat over three transports, while the others run on the embedded backend in lockstep.
 * The plain fixture starts nothing by itself, so a test first changes `options` or lays out files
 * and then calls Restart, which reads them.
 */
#include <gmock/gmock.h>

#include "services/backend/ClientTest.h"

namespace Pelmar::Testing {
namespace {

namespace fs = std::filesystem;
using namespace Services;
using testing::ElementsAre;
using testing::HasSubstr;

class TransportTest : public ClientTest, public testing::WithParamInterface<std::string> {
 protected:
  // Host and the options come before Restart, because the connection is built from them.
  // "Lockstep" matches neither case and keeps the fixture's defaults. Each test begins with an
  // authenticated device.
  TransportTest() {
    if (GetParam() == "Hosted") Host();
    if (GetParam() == "Threaded") options.lockstep = false;
    Restart();
    Ask(DeviceAuthenticationRequest{});
  }
};
INSTANTIATE_TEST_SUITE_P(, TransportTest, testing::Values("Lockstep", "Threaded", "Hosted"),
                         [](const auto& entry) { return entry.param; });

TEST_P(TransportTest, ADeviceKeepsItsAccountAndItsSecretToItself) {
  EXPECT_TRUE(Client().IsAvailable() && Client().IsAuthenticated());
  const Json id = Ask(AccountDetailsRequest{})["userId"];
  Restart();
  EXPECT_FALSE(Client().IsAuthenticated());
  EXPECT_EQ(Ask(DeviceAuthenticationRequest{})["userId"], id);

  // With the network down the receipt can't leave, so its file stays in the queue. Together with
  // the secret that makes the two private files counted below.
  Console().SetNetwork(NetworkMode::Down);
  Client().Send(Receipt("GEMS_PACK_1"));
  int privateFiles = 0;
  for (const fs::path& file : fs::recursive_directory_iterator(options.dataFolder)) {
    if (file.filename() != "secret" && file.parent_path().filename() != "queue") continue;
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    ++privateFiles;
  }
  EXPECT_EQ(privateFiles, 2);
  EXPECT_EQ(log, "");
}

TEST_P(TransportTest, DurableRequestsOutliveAnOutageAndRestartsInOrder) {
  const auto& path = rules.mountains[0].levels;
  for (const Backend::Level& next : path) {  // each is open only once the one before has arrived
    Restart();
    // Each restart makes a fresh connection, so the outage has to be set again before anything is
    // sent.
    Console().SetNetwork(NetworkMode::Down);
    Client().Send(RunEnd(next, 1));
    Client().Send(RunEnd(next, 2));
    // Jumps far beyond any ordinary request's time limit, and the durable ones must still be
    // waiting.
    seconds += 1000;
    Frame();
    EXPECT_FALSE(Client().IsIdle());
  }
  // No outage is set on this connection, so the whole backlog drains. Levels open one after
  // another, so a run delivered out of order would leave its level without its 2 stars.
  Restart();
  Settle();
  const Json stars = Console().Stored()["stars"];
  for (const Backend::Level& passed : path) EXPECT_EQ(stars[passed.code].AsInt(), 2) << passed.code;
  // A second restart reads the queue from disk again, which shows that delivered requests were
  // removed there as well.
  Restart();
  EXPECT_TRUE(Client().IsIdle());
}

TEST_P(TransportTest, ALossyNetworkAppliesEachRequestOnce) {
  Console().SetNetwork(NetworkMode::Lossy);
  // Outside lockstep each frame sleeps for real, so fewer rounds keep the test short.
  const int rounds = options.lockstep ? 100 : 5;
  int replies = 0;
  const auto count = [&](const BackendResponse& reply) { replies += !reply.HasErrors(); };
  for (int round = 0; round < rounds; ++round) {
    Client().Send(Receipt("GEMS_PACK_1"), count);
    Client().Send(RunEnd(level, 0, 3), count);
    Settle();
    Client().Send(Special("COINS", "COINS_PACK_1"), count);
    Settle();
  }
  Wait(1);
  EXPECT_EQ(replies, 3 * rounds);
  // Each round earns 3 coins from the run plus one coin pack, so 5 rounds must add 15 coins and
  // five packs. A request applied twice or lost would break the sum, even if its reply count were
  // right.
  EXPECT_EQ(Stored("coins"), rules.start.coins + rounds * (3 + rules.coinPacks[0].amount));
  EXPECT_EQ(Stored("gems"), rules.start.gems + rounds * (rules.gemPacks[0].amount - rules.coinPacks[0].gems));
}

TEST_P(TransportTest, AnOversizedRequestFailsWithoutBlockingTheQueue) {
  const Json reply = Ask(RunEnd(level, 1).SetEventAttribute("SEGMENT_NAME_ATTR", std::string(100'000, 'x')));
  EXPECT_EQ(reply["error"]["code"].AsString(), "badRequest");
  EXPECT_FALSE(Ask(RunEnd(level, 1)).Has("error"));
}

TEST_F(ClientTest, InLockstepRepliesComeOnTheNextFrameInOrder) {
  Restart();
  std::string heard;
  Client().Send(DeviceAuthenticationRequest{}, [&](auto&) {
    heard += "a";
    // Sent from within a reply, this waits for the following frame and does not join the one in
    // progress, hence "ab" first and "abc" after.
    Client().Send(AccountDetailsRequest{}, [&](auto&) { heard += "c"; });
  });
  Client().Send(AccountDetailsRequest{}, [&](auto&) { heard += "b"; });
  EXPECT_EQ(heard, "");
  Frame();
  EXPECT_EQ(heard, "ab");
  Frame();
  EXPECT_EQ(heard, "abc");
}

TEST_F(ClientTest, OtherRequestsEndWithinTenSecondsAndListenersHearOfTheOutage) {
  Restart();
  std::vector<bool> notices;
  Client().AddAvailabilityListener([&](bool available) { notices.push_back(available); });
  Ask(DeviceAuthenticationRequest{});
  Console().SetNetwork(NetworkMode::Down);
  std::vector<std::string> ended;
  // A run is durable and outlasts the outage. The coin pack below is not, and must end with an
  // error.
  Client().Send(RunEnd(level, 0), [&](auto&) { ended.push_back("run"); });
  Client().Send(Special("COINS", "COINS_PACK_1"), [&](auto& reply) { ended.push_back(reply.Errors()["code"].Dump()); });
  Wait(9.9);
  EXPECT_THAT(ended, ElementsAre("\"unavailable\""));

  Console().SetNetwork(NetworkMode::Up);
  Wait(1);
  EXPECT_THAT(ended, ElementsAre("\"unavailable\"", "run"));
  // One notice for each change: available at first, lost with the outage, then back.
  EXPECT_THAT(notices, ElementsAre(true, false, true));
  EXPECT_EQ(Stored("gems"), rules.start.gems);
}

TEST_F(ClientTest, AResetDropsCallbacksButNotDurableRequests) {
  Restart();
  Client().Send(DeviceAuthenticationRequest{}, [&](auto&) {
    // Already queued when Reset is called, so the run still arrives and earns its 3 coins,
    // although its callback must never be heard.
    Client().Send(RunEnd(level, 0, 3), [](auto&) { ADD_FAILURE(); });
    Client().AddAvailabilityListener([](bool) { ADD_FAILURE(); });
    Client().Reset();
  });
  Client().Send(AccountDetailsRequest{}, [](auto&) { ADD_FAILURE(); });
  Settle();
  EXPECT_FALSE(Client().IsAuthenticated());
  EXPECT_EQ(Stored("coins"), rules.start.coins + 3);
}

TEST_F(ClientTest, ACallbackThatThrowsLosesNoOtherReply) {
  Restart();
  bool heard = false;
  Client().Send(DeviceAuthenticationRequest{}, [](auto&) { throw std::logic_error("a fault in the game"); });
  Client().Send(AccountDetailsRequest{}, [&](auto&) { heard = true; });
  // The exception leaves through Update, and the reply behind it must still be delivered by the
  // next frame.
  EXPECT_THROW(Frame(), std::logic_error);
  Frame();
  EXPECT_TRUE(heard);
}

TEST_F(ClientTest, UnreadableFilesAreSetAside) {
  const fs::path home = options.dataFolder / "backend";
  // Written before the first start, so the client finds them in place of its own files.
  for (const char* file : {"backend.sqlite", "secret", "queue/1.json"}) Files::Save(home / file, std::string(999, '?'));
  Restart();
  EXPECT_FALSE(Ask(DeviceAuthenticationRequest{}).Has("error"));
  for (const char* file : {"backend.sqlite", "secret", "1.json"}) EXPECT_THAT(log, HasSubstr(file));
  EXPECT_TRUE(fs::exists(home / "backend.sqlite.damaged"));
}

TEST_F(ClientTest, AFolderInPlaceOfARequestIsPassedOverAndOneInPlaceOfTheDatabaseIsNamed) {
  const fs::path home = options.dataFolder / "backend";
  fs::create_directories(home / "queue" / "1.json" / "inside");
  Restart();
  EXPECT_FALSE(Ask(DeviceAuthenticationRequest{}).Has("error"));
  EXPECT_THAT(log, HasSubstr("1.json"));
  EXPECT_TRUE(fs::exists(home / "queue" / "1.json.damaged" / "inside"));

  // Closes the database before its file is taken away.
  connection.reset();
  fs::remove(home / "backend.sqlite");
  fs::create_directories(home / "backend.sqlite" / "inside");
  try {
    Restart();
    ADD_FAILURE() << "started without its database";
  } catch (const std::exception& error) {
    EXPECT_THAT(error.what(), HasSubstr((home / "backend.sqlite").string() + " can't be opened"));
  }
  // The queue entry was moved aside, but a folder in place of the database is left where it is.
  EXPECT_TRUE(fs::exists(home / "backend.sqlite" / "inside"));
}

TEST_F(ClientTest, TheSeedAndTheClockDecideTheEmbeddedBackend) {
  std::int64_t now = 1'000'000;
  // Captures `now` by reference, so raising it later moves the backend's clock.
  options.wallClock = [&] { return now; };
  const auto present = [&](const char* device, int seed) {
    // Each device gets a fresh folder, so equal answers come from the seed and not from stored
    // data.
    options.dataFolder = folder / device;
    options.seed = seed;
    Restart();
    Console().Arrange(Backend::Arrangement::Veteran());
    return Ask(Special("PRESENTS", "PRESENT_3")).Dump();
  };
  const std::string first = present("first", 1);
  EXPECT_EQ(present("same", 1), first);
  EXPECT_NE(present("other", 2), first);

  Console().Arrange({.lives = 0});
  // Two whole intervals from 0 lives give exactly 2.
  now += std::int64_t{2} * rules.lives.interval;
  EXPECT_EQ(Stored("lives"), 2);
}

TEST_F(ClientTest, PlainHttpIsOnlyForLoopback) {
  // The second only begins like a loopback address, and the third has it as the user name in front
  // of another host.
  for (const char* url : {"http://example.org", "http://127.0.0.1.example.org", "http://127.0.0.1@example.org",
                          "ftp://127.0.0.1", "file:///etc", "nonsense"}) {
    options.url = url;
    EXPECT_THROW(BackendConnection{options}, std::runtime_error) << url;
  }
  for (const char* url : {"http://localhost:1", "http://[::1]:1/", "https://example.org"}) {
    options.url = url;
    EXPECT_NO_THROW(BackendConnection{options}) << url;
  }
}

}  // namespace
}  // namespace Pelmar::Testing
