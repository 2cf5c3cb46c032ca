/*
 * Kills, stops or misuses real processes and checks that purchases and runs are neither lost nor
 * applied twice. One test forks the game and counts in shared memory what it began and what it was
 * promised, others replace or freeze the server under a running client, and the last ones talk to
 * the server directly over HTTP and TLS. The account's stored coins and gems are the evidence, so
 * every amount earned or spent has to be accounted for.
 */
#include <gmock/gmock.h>
#include <httplib.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <random>

#include "backend/Service.h"
#include "backend/http/HttpServer.h"
#include "services/backend/ClientTest.h"

namespace Pelmar::Testing {
namespace {

using namespace Services;

/// How many of one kind of request were begun, and how many the player was promised.
struct Tally {
  // What was applied must lie between the two: `begun` goes up before a request is sent,
  // `promised` only afterwards. A kill in between leaves 8 begun and 7 promised, say, and then
  // both 7 and 8 are right.
  std::atomic<int> begun, promised;
};
struct Tallies {
  Tally runs, receipts, packs;
};

class ProcessTest : public ClientTest {
 protected:
  std::chrono::microseconds RandomMoment(int most) { return std::chrono::microseconds(random() % most); }

  /// On a lossy network the game runs in lockstep, so that the many frames it then needs pass quickly.
  [[noreturn]] void PlayUntilKilled(Tallies& tallies, NetworkMode network) {
    // Must be set before Restart. It changes only the forked child's copy of the options, not the
    // parent's.
    options.lockstep = network == NetworkMode::Lossy;
    Restart();
    Console().SetNetwork(network);
    for (int round = 0; round < 100; ++round) {
      ++tallies.receipts.begun;
      Client().Send(Receipt("GEMS_PACK_1"));
      ++tallies.receipts.promised;
      ++tallies.runs.begun;
      Client().Send(RunEnd(level, 0, 1));
      ++tallies.runs.promised;
      ++tallies.packs.begun;
      // Unlike the two durable requests, which count as promised once Send returns, a pack is
      // promised only when a reply without an error has come.
      if (!Ask(Special("COINS", pack.code)).Has("error")) ++tallies.packs.promised;
    }
    // Ends the child without running destructors or exit handlers, which would otherwise act on
    // the fixture's folder while the parent still uses it.
    _exit(0);
  }

  const Backend::Pack& pack = rules.coinPacks[0];
  const int gemsPerReceipt = rules.gemPacks[0].amount;
  // Default-seeded, so each run of the test draws the same sequence of delays.
  std::minstd_rand random;
};

TEST_F(ProcessTest, AGameKilledAtAnyMomentKeepsEachPurchaseAndRunExactlyOnce) {
  // Ordinary memory would be copied at the fork, and the parent would never see the child's
  // counts.
  void* shared = mmap(nullptr, sizeof(Tallies), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Restart();
  for (int round = 0; round < 60; ++round) {
    const NetworkMode network = round % 2 == 0 ? NetworkMode::Up : NetworkMode::Lossy;
    // Starting from nothing lets the balances alone tell how much was applied in this round.
    Console().Arrange({.coins = 0, .gems = 0});
    // Closed before the fork, so that the child inherits neither an open database nor a client
    // whose threads don't exist there.
    connection.reset();
    // Sets the counters back to zero in the shared memory, which has to happen before the child
    // exists.
    Tallies& tallies = *new (shared) Tallies{};
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(tallies, network);
    while (tallies.receipts.begun == 0) std::this_thread::yield();
    std::this_thread::sleep_for(RandomMoment(30'000));
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Restart();
    Settle();
    // Each run earns one coin, so the quotient gives the packs and the remainder the runs: with
    // packs of 500, 1023 coins would be 2 packs and 23 runs. This holds only while a round's runs,
    // 100 at most, earn less than one pack.
    const int packs = Stored("coins") / pack.amount, runs = Stored("coins") % pack.amount;
    // Adds back the gems the packs cost, which leaves what the receipts brought. That must be a
    // whole number of receipts.
    const int gemsBought = Stored("gems") + packs * pack.gems;
    EXPECT_EQ(gemsBought % gemsPerReceipt, 0) << "half a purchase";
    for (const auto& [applied, tally] :
         {std::pair{runs, &tallies.runs}, {packs, &tallies.packs}, {gemsBought / gemsPerReceipt, &tallies.receipts}}) {
      EXPECT_GE(applied, tally->promised) << round;
      EXPECT_LE(applied, tally->begun) << round;
    }
  }
  EXPECT_EQ(log, "");
  munmap(shared, sizeof(Tallies));
}

TEST_F(ProcessTest, AServerKilledAtAnyMomentKeepsEachPurchaseAndRunExactlyOnce) {
  constexpr int kRounds = 30;
  Host();
  Restart();
  Ask(DeviceAuthenticationRequest{});
  int replies = 0;
  const auto count = [&](const BackendResponse& reply) { replies += !reply.HasErrors(); };
  for (int round = 0; round < kRounds; ++round) {
    const NetworkMode network = round % 2 == 0 ? NetworkMode::Up : NetworkMode::Lossy;
    Console().SetNetwork(network);
    Client().Send(Receipt("GEMS_PACK_1"), count);
    Client().Send(Special("COINS", pack.code), count);
    Client().Send(RunEnd(level, 0, 1), count);
    // Through a lossy network little arrives within the first moments.
    const auto end = std::chrono::steady_clock::now() + RandomMoment(network == NetworkMode::Lossy ? 300'000 : 8'000);
    while (std::chrono::steady_clock::now() < end) network == NetworkMode::Lossy ? Frame() : Client().Update();
    // The new server takes the same port and folder, so the client's address stays valid and it
    // goes on without a restart.
    Host({.port = server->Port()});
    Settle();
  }
  // Each request must be answered exactly once and without an error, including the coin pack,
  // whichever server handled it.
  EXPECT_EQ(replies, 3 * kRounds);
  EXPECT_EQ(Stored("coins"), rules.start.coins + kRounds * (1 + pack.amount));
  EXPECT_EQ(Stored("gems"), rules.start.gems + kRounds * (gemsPerReceipt - pack.gems));
}

TEST_F(ProcessTest, AStalledServerLetsOtherRequestsEndInTimeAndTakesTheDurableOnesWhenItWakes) {
  Host();
  Restart();
  Ask(DeviceAuthenticationRequest{});
  kill(server->Id(), SIGSTOP);  // it still takes connections, and never answers
  Client().Send(RunEnd(level, 0, 3));
  std::optional<std::string> ended;
  const double sent = seconds;
  Client().Send(Special("COINS", pack.code), [&](const BackendResponse& reply) {
    ended = reply.Errors()["code"].AsString().value_or("");
    EXPECT_LE(seconds - sent, 10);
  });
  // Settle won't do here: the run stays queued while the server is stopped, so the client doesn't
  // become idle. The limit of 20 keeps a missing reply from hanging the test.
  while (!ended) {
    Frame();
    ASSERT_LT(seconds - sent, 20);
  }
  EXPECT_EQ(*ended, "unavailable");
  EXPECT_FALSE(Client().IsAvailable());

  kill(server->Id(), SIGCONT);
  Settle();
  Wait(5);  // for any copy of the run still on its way
  EXPECT_TRUE(Client().IsAvailable());
  EXPECT_EQ(Stored("coins"), rules.start.coins + 3);
  // The pack was reported as failed, so the server must not carry it out after waking.
  EXPECT_EQ(Stored("gems"), rules.start.gems);
}

TEST_F(ProcessTest, OnlyASandboxServerTakesTheTestStoresReceiptsAndTheTestLoginsTokens) {
  for (const bool sandbox : {false, true}) {
    SCOPED_TRACE(sandbox);
    // Both servers use the same folder and the device keeps its account, so the refused receipt
    // must leave the gems at their start before the second server adds one receipt's worth.
    Host({.sandbox = sandbox});
    Restart();
    Ask(DeviceAuthenticationRequest{});
    const std::string refusal = sandbox ? "" : "refused";
    // A reply without an error reads as "", which is what the sandbox case expects.
    EXPECT_EQ(Ask(Receipt("GEMS_PACK_1"))["error"]["code"].AsString().value_or(""), refusal);
    EXPECT_EQ(Ask(Connect(0))["error"]["code"].AsString().value_or(""), refusal);
    EXPECT_EQ(Stored("gems"), rules.start.gems + (sandbox ? gemsPerReceipt : 0));
  }
}

TEST_F(ProcessTest, BadInputOverHttpGetsAClearErrorAndChangesNothingAndIsNotLogged) {
  const std::filesystem::path serverLog = folder / "server.log";
  Host({.log = serverLog});
  const std::string secret = Protocol::RandomHex(Protocol::kSecretBytes);
  httplib::Client web(server->Url());
  // No reply, or one that isn't JSON, becomes an empty value, so the checks below fail on a
  // missing message rather than on a bad access.
  const auto post = [&](const std::string& text) {
    const auto reply = web.Post(Protocol::kRequestPath, text, "application/json");
    return reply ? Json::TryParse(reply->body).value_or(Json()) : Json();
  };
  // Creates the account that the snapshots and the signed requests below rely on.
  post(SignedText(Wrap(DeviceAuthenticationRequest{}, secret)));
  const auto state = [&] {
    const Json details = post(SignedText(Wrap(AccountDetailsRequest{}, secret)));
    const Json& data = details["scriptData"];
    return Json(Json::Array{details["currency1"], details["currency2"], details["virtualGoods"], data["inventoryStats"],
                            data["PlayerEquipData"], data["playerLevel"], data["LivesData"]["Lives"],
                            data["lastPlayedLevel"],
                            post(SignedText(Wrap(LogEventRequest("V2_LIST_MAP_DATA"), secret)))})
        .Dump();
  };
  const std::string before = state();
  // Shows that the snapshot holds real data, since two empty ones would also compare equal.
  ASSERT_NE(before.find("CHARACTER_DUVIR"), std::string::npos);
  for (const auto& [request, error] : BadInputs(secret, level)) {
    EXPECT_THAT(post(request)["error"]["error"].AsString().value_or(""), testing::HasSubstr(error))
        << request.substr(0, 200);
  }
  EXPECT_EQ(state(), before);
  // The server is stopped before its log is read, so nothing can be added afterwards.
  server.reset();
  const std::string logged = Files::Read(serverLog);
  for (const std::string& kept : {secret, std::string("forged")}) EXPECT_EQ(logged.find(kept), std::string::npos);
}

TEST_F(ProcessTest, TheServerHandsOutBundlesAndPicturesAndNothingElse) {
  Host();
  Restart();
  Ask(DeviceAuthenticationRequest{});
  const Json map = Ask(LogEventRequest("V2_LIST_MAP_DATA"))["scriptData"]["MapData"];
  // Cuts off the server's address and keeps the path, which begins with a slash.
  const std::string bundle = map.At(0)["bundleURL"].AsString().value().substr(server->Url().size());
  httplib::Client web(server->Url());
  // Sends the paths exactly as written, so that "%2F" reaches the server without being encoded
  // again.
  web.set_url_encode(false);
  EXPECT_TRUE(web.Get(bundle)->body == Files::Read(Files::BakedContentFolder().string() + bundle));
  // A PNG file has these letters in its second to fourth bytes.
  EXPECT_EQ(web.Get("/pictures/1001/picture?type=square&width=256&height=256")->body.substr(1, 3), "PNG");
  for (const char* path : {"/bundles/../rules/economy.json", "/bundles/..%2Frules%2Feconomy.json", "/bundles/..",
                           "/bundles/index.json", "/pictures/9/picture", "/pictures/../picture", "/"}) {
    EXPECT_EQ(web.Get(path)->status, 404) << path;
  }
  EXPECT_EQ(web.Get(bundle, {{"Range", "bytes=0-,0-,0-"}})->status, 416);

  web.set_compress(true);  // small on the wire, large once unpacked
  EXPECT_EQ(web.Post(Protocol::kRequestPath, std::string(1 << 20, ' '), "application/json")->status, 413);

  httplib::Headers flood;
  // Headers may repeat a name, so this adds up to about 100 KB. The server may either answer 400
  // or drop the connection.
  for (int line = 0; line < 100; ++line) flood.emplace("Filler", std::string(1000, 'a'));
  const auto flooded = web.Get(bundle, flood);
  EXPECT_TRUE(!flooded || flooded->status == 400);
}

TEST_F(ProcessTest, TheServerSpeaksTlsAndTheGameRefusesACertificateThatNobodyVouchesFor) {
  const std::filesystem::path certificate = folder / "certificate.pem", key = folder / "key.pem";
  const std::string command =
      "openssl req -x509 -newkey ed25519 -nodes -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1 -out '" +
      certificate.string() + "' -keyout '" + key.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const auto content = Files::BakedContentFolder();
  Backend::Service service(
      {.databaseFile = folder / "server.sqlite", .rulesFolder = content / "rules", .contentFolder = content});
  Backend::HttpServer tls({.host = "127.0.0.1", .certificate = certificate, .key = key, .contentFolder = content});
  tls.Serve(service);

  // Given the certificate as its authority, this client must get through. That proves the server's
  // TLS works, so the refusal below comes down to trust alone.
  httplib::Client trusting(tls.Url());
  trusting.set_ca_cert_path(certificate.string());
  const std::string bundle = service.BundleFiles().Address("SHOP_PORTRAITS_DLC");
  const auto download = trusting.Get("/bundles" + bundle);
  ASSERT_TRUE(download);
  EXPECT_TRUE(download->body == Files::Read(content.string() + "/bundles" + bundle));

  options.url = tls.Url();
  Restart();
  Wait(1);
  EXPECT_FALSE(Client().IsAvailable());
  // The whole log is compared, so the message may appear only once in a second of frames.
  EXPECT_EQ(log, "The backend's certificate could not be verified: " + tls.Url() + Protocol::kRequestPath + "\n");
}

}  // namespace
}  // namespace Pelmar::Testing
