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
  std::atomic<int> begun, promised;
};
struct Tallies {
  Tally runs, receipts, packs;
};

class ProcessTest : public ClientTest {
 protected:
  void PauseAtRandom() { std::this_thread::sleep_for(std::chrono::microseconds(random() % 8000)); }

  [[noreturn]] void PlayUntilKilled(Tallies& tallies) {
    options.lockstep = false;
    Restart();
    for (int round = 0; round < 100; ++round) {
      ++tallies.receipts.begun;
      Client().Send(Receipt("GEMS_PACK_1"));
      ++tallies.receipts.promised;
      ++tallies.runs.begun;
      Client().Send(RunEnd(level, 0, 1));
      ++tallies.runs.promised;
      ++tallies.packs.begun;
      if (!Ask(Special("COINS", pack.code)).Has("error")) ++tallies.packs.promised;
    }
    _exit(0);
  }

  const Backend::Pack& pack = rules.coinPacks[0];
  const int gemsPerReceipt = rules.gemPacks[0].amount;
  std::minstd_rand random;
};

TEST_F(ProcessTest, AGameKilledAtAnyMomentKeepsEachPurchaseAndRunExactlyOnce) {
  void* shared = mmap(nullptr, sizeof(Tallies), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  Restart();
  for (int round = 0; round < 60; ++round) {
    Console().Arrange({.coins = 0, .gems = 0});
    connection.reset();
    Tallies& tallies = *new (shared) Tallies{};
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) PlayUntilKilled(tallies);
    while (tallies.receipts.begun == 0) std::this_thread::yield();
    PauseAtRandom();
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    Restart();
    Settle();
    const int packs = Stored("coins") / pack.amount, runs = Stored("coins") % pack.amount;
    const int gemsBought = Stored("gems") + packs * pack.gems;
    EXPECT_EQ(gemsBought % gemsPerReceipt, 0) << "half a purchase";
    for (const auto& [applied, tally] :
         {std::pair{runs, &tallies.runs}, {packs, &tallies.packs}, {gemsBought / gemsPerReceipt, &tallies.receipts}}) {
      EXPECT_GE(applied, tally->promised);
      EXPECT_LE(applied, tally->begun);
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
    Client().Send(Receipt("GEMS_PACK_1"), count);
    Client().Send(Special("COINS", pack.code), count);
    Client().Send(RunEnd(level, 0, 1), count);
    const auto end = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 8000);
    while (std::chrono::steady_clock::now() < end) Client().Update();
    Host(server->Port());
    Settle();
  }
  EXPECT_EQ(replies, 3 * kRounds);
  EXPECT_EQ(Stored("coins"), rules.start.coins + kRounds * (1 + pack.amount));
  EXPECT_EQ(Stored("gems"), rules.start.gems + kRounds * (gemsPerReceipt - pack.gems));
}

TEST_F(ProcessTest, TheServerHandsOutBundlesAndPicturesAndNothingElse) {
  Host();
  Restart();
  Ask(DeviceAuthenticationRequest{});
  const Json map = Ask(LogEventRequest("V2_LIST_MAP_DATA"))["scriptData"]["MapData"];
  const std::string bundle = map.At(0)["bundleURL"].AsString().value().substr(server->Url().size());
  httplib::Client web(server->Url());
  web.set_url_encode(false);
  EXPECT_TRUE(web.Get(bundle)->body == Files::Read(Files::BakedContentFolder().string() + bundle));
  EXPECT_EQ(web.Get("/pictures/1001/picture?type=square&width=256&height=256")->body.substr(1, 3), "PNG");
  for (const char* path : {"/bundles/../rules/economy.json", "/bundles/..%2Frules%2Feconomy.json", "/bundles/..",
                           "/bundles/index.json", "/pictures/9/picture", "/pictures/../picture", "/"}) {
    EXPECT_EQ(web.Get(path)->status, 404) << path;
  }
  EXPECT_EQ(web.Get(bundle, {{"Range", "bytes=0-,0-,0-"}})->status, 416);

  web.set_compress(true);  // small on the wire, large once unpacked
  EXPECT_EQ(web.Post(Protocol::kRequestPath, std::string(1 << 20, ' '), "application/json")->status, 413);

  httplib::Headers flood;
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
  EXPECT_EQ(log, "The backend's certificate could not be verified: " + tls.Url() + Protocol::kRequestPath + "\n");
}

}  // namespace
}  // namespace Pelmar::Testing
