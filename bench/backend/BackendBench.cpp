// A real pelmar-server over loopback HTTP, with a large database: durable run ends, leaderboards and memory.
// Exits 1 when a target is missed. The database goes in the temporary folder, which should be on a real disk.
#include <fmt/format.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <numeric>
#include <random>
#include <thread>

#include "backend/Player.h"
#include "backend/Requests.h"
#include "backend/storage/Store.h"
#include "base/Files.h"
#include "support/ServerProcess.h"
#include "support/TempFolder.h"

namespace {

using namespace Pelmar;
using namespace Pelmar::Testing;
using Clock = std::chrono::steady_clock;

constexpr int kAccounts = 100'000;
constexpr int kClients = 64;
constexpr int kFurtherRuns = 50'000;
constexpr int kBoardRequests = 2'000;

// Pads the index to 64 hex digits, so account 255 ends in ff after 62 zeros. MakeAccounts stores a
// digest of this text and each request is wrapped with the text itself, so both must get it from
// here.
std::string SecretOf(int account) { return fmt::format("{:064x}", account); }

/// Players some way into the game. Their scores come later, from real runs.
void MakeAccounts(const std::filesystem::path& file, const Backend::Rules& rules) {
  Backend::Store store(file);
  // One transaction holds the whole fill, so that SQLite commits once and not for each of the
  // 100,000 accounts.
  store.Db().Run("BEGIN");
  for (int index = 0; index < kAccounts; ++index) {
    Backend::Player player(Backend::Player::NewAccount(store.AddAccount(), rules), rules, 0, 0);
    for (const Backend::Level& level : rules.mountains[0].levels) player.AwardStars(level, 2);
    store.SaveAccount(player.account);
    store.AddDevice(Protocol::Digest("device", SecretOf(index)), player.account.id);
  }
  store.Db().Run("COMMIT");
}

struct Timing {
  double perSecond, p50, p99;  ///< milliseconds
  int failures;
};

/// Sends `count` requests from `clients` connections, each waiting for its reply.
Timing Measure(const std::string& url, int clients, int count, const std::function<std::string(int)>& makeRequest) {
  // Sized before the threads start: each writes only to the slots of the indexes it drew, so no
  // lock is needed.
  std::vector<double> milliseconds(count);
  std::atomic<int> next = 0, failures = 0;
  const auto start = Clock::now();
  std::vector<std::jthread> threads;
  threads.reserve(clients);
  for (int client = 0; client < clients; ++client) {
    threads.emplace_back([&] {
      httplib::Client http(url);
      http.set_keep_alive(true);
      http.set_tcp_nodelay(true);
      // Each index is drawn by one thread only. A thread stops at its first index past the end, so
      // `next` finishes at count + clients.
      for (int index = next++; index < count; index = next++) {
        // Built before the clock is read: signing stays out of the latency, though it still counts
        // in the rate per second.
        const std::string request = makeRequest(index);
        const auto sent = Clock::now();
        const auto reply = http.Post(Protocol::kRequestPath, request, "application/json");
        milliseconds[index] = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
        // The test for a reply comes first, since without one there is no body to search.
        failures += !reply || reply->body.find("\"scriptData\"") == std::string::npos;
      }
    });
  }
  // Destroying a jthread joins it, so every reply is in before the time is taken and the list
  // sorted.
  threads.clear();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::sort(milliseconds.begin(), milliseconds.end());
  // With 2,000 requests these are the sorted entries 1,000 and 1,980.
  return {count / seconds, milliseconds[count / 2], milliseconds[count * 99 / 100], failures};
}

// The kernel gives this peak of resident memory in kB, so 51,200 reads as 50 MiB. The process must
// still be running.
double PeakMebibytes(int process) {
  const std::string status = Files::Read(fmt::format("/proc/{}/status", process));
  const std::string_view key = "VmHWM:";
  return std::stod(status.substr(status.find(key) + key.size())) / 1024;
}

bool Report(std::string_view name, const Timing& timing, double leastPerSecond, double mostP99) {
  // The rate may equal its target, but p99 must stay below its own. A least rate of 0 leaves only
  // latency and failures to judge.
  const bool met = timing.failures == 0 && timing.perSecond >= leastPerSecond && timing.p99 < mostP99;
  fmt::print("{:<22}{:>6.0f}/s  p50 {:5.2f} ms  p99 {:5.2f} ms  {} failed  {}\n", name, timing.perSecond, timing.p50,
             timing.p99, timing.failures, met ? "ok" : "MISSED");
  return met;
}

}  // namespace

int main() {
  const auto rules = Backend::Rules::Load(Files::BakedContentFolder() / "rules");
  const Backend::Level& level = rules.mountains[0].endless;
  const TempFolder folder;
  // The store is closed again when this returns, so the server opens a finished database.
  MakeAccounts(folder / "backend.sqlite", rules);
  const ServerProcess server(folder.Path());

  std::vector<int> order(kAccounts);
  std::iota(order.begin(), order.end(), 0);
  // The generator has its default seed, so the same build visits the accounts in the same order
  // each time.
  std::shuffle(order.begin(), order.end(), std::minstd_rand());
  const auto run = [&](int index, int stars) {
    const auto request = RunEnd(level, stars, 20).SetEventAttribute("RUN_DURATION_ATTR", 100'000 + order[index] % 997);
    return SignedText(Wrap(request, SecretOf(order[index])));
  };
  const auto firstRun = [&](int index) { return run(index, 1 + index % 2); };
  // Uses the first 50,000 accounts of the same order. Each already has a run of one or two stars,
  // so this pass must follow the first.
  const auto betterRun = [&](int index) { return run(index, 3); };
  const auto board = [&](int index) { return SignedText(Wrap(Board(level), SecretOf(index))); };

  fmt::print("{} accounts, {} clients\n", kAccounts, kClients);
  bool met = Report("first run ends", Measure(server.Url(), kClients, kAccounts, firstRun), 2000, 50);
  // `&=` still runs the measurement after an earlier miss, where `&&` would skip it.
  met &= Report("record run ends", Measure(server.Url(), kClients, kFurtherRuns, betterRun), 2000, 50);
  met &= Report("full leaderboard", Measure(server.Url(), 1, kBoardRequests, board), 0, 5);
  const double memory = PeakMebibytes(server.Id());
  fmt::print("server's peak memory  {:.1f} MiB  {}\n", memory, memory < 100 ? "ok" : "MISSED");
  return met && memory < 100 ? 0 : 1;
}
