// Long plays that look for crashes, dead ends, lost progress and leaks. Each runs briefly with the rest of the tests;
// PELMAR_SOAK=long runs it at full length (docs/driver.md, "Soak tests").
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fmt/std.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <deque>
#include <random>
#include <thread>

#include "base/Files.h"
#include "journeys/Journey.h"
#include "support/DriveProcess.h"

namespace Pelmar::Testing {
namespace {

namespace fs = std::filesystem;

bool IsLong() {
  const char* soak = std::getenv("PELMAR_SOAK");
  return soak && std::string_view(soak) == "long";
}

int Count(int shortForm, int longForm) { return IsLong() ? longForm : shortForm; }

void Empty(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) fs::remove_all(entry.path());
}

class Soak : public Journey {};

/// Half of the seeds play on a lossy network, and half of each start as a new player.
class Monkey : public Journey, public ::testing::WithParamInterface<int> {};

TEST_P(Monkey, FindsNoCrashNoErrorAndNoDeadEnd) {
  const int seed = GetParam();
  const bool lossy = seed % 2 == 1;
  Start(fmt::format("--seed {} --account {}", seed, seed / 2 % 2 == 0 ? "veteran" : "new"));
  if (lossy) Play("network lossy");
  const int touches = Count(250, 5000);
  Play(fmt::format("monkey {}", touches));
  const Json stats = Play("stats");
  EXPECT_EQ(stats["errors"].AsInt(), 0);
  fmt::print("seed {}: {} touches, {} frames, {} errors, in the scene {}\n", seed, touches, stats["frames"].Dump(),
             stats["errors"].Dump(), Play("screen")["scene"].Dump());
}

// The tests are listed when they run, so that PELMAR_SOAK=long lists all twenty.
INSTANTIATE_TEST_SUITE_P(Seeds, Monkey, ::testing::Range(0, Count(2, 20)));

/// What the game does between kills. Each is one reward or purchase; a purchase's price is that of the economy.
struct Action {
  std::string name;
  std::vector<std::string> commands;
  int coins = 0, gems = 0;
};

const std::vector<Action> kActions{
    {"ride", {"play LEVEL_FRESHSNOW_1_DLC", "ride", "menu"}},
    {"gems",
     {"tap object BuyGemsButton", "wait 1", "tap object GEMS_PACK_1", "wait 0.5", "tap object StoreBuyButton",
      "wait 3"},
     0,
     80},
    {"coins",
     {"tap object BuyCoinsButton", "wait 1", "tap object COINS_PACK_1", "wait 0.5", "tap object PurchaseButton",
      "wait 5"},  // the balance counts up
     400,
     -20},
};

/// Balances and stars of the `player` command's `stored` or `shown`.
struct Holdings {
  int coins = 0, gems = 0, lives = 0;
  std::map<std::string, int> stars;

  static Holdings Of(const Json& player) {
    Holdings holdings{player["coins"].AsInt().value_or(-1),
                      player["gems"].AsInt().value_or(-1),
                      player["lives"].AsInt().value_or(0),
                      {}};
    for (const auto& [level, stars] : player["stars"].Members()) holdings.stars[level] = stars.AsInt().value_or(0);
    return holdings;
  }
};

/// Every action that ended in the game's sight is acknowledged: the next start must hold it exactly once. The one that
/// a kill cut short may have been applied once or not at all.
class Ledger {
 public:
  /// `after` comes from the start that followed the kill.
  void Check(const Holdings& after, const Action* cutShort) const {
    const int coins = after.coins - acknowledged.coins, gems = after.gems - acknowledged.gems;
    SCOPED_TRACE(fmt::format("{} coins, {} gems more than acknowledged, with {} cut short", coins, gems,
                             cutShort ? cutShort->name : "nothing"));
    for (const auto& [level, stars] : acknowledged.stars) EXPECT_GE(after.stars.at(level), stars) << level;
    if (cutShort && cutShort->name == "ride") {
      // A ride earns what it collects, which varies a little: half as much again is a ride counted twice.
      EXPECT_GE(coins, 0);
      if (mostRideCoins > 0) EXPECT_LE(coins, mostRideCoins + mostRideCoins / 2);
      EXPECT_EQ(gems, 0);
    } else if (cutShort) {
      EXPECT_TRUE((coins == 0 && gems == 0) || (coins == cutShort->coins && gems == cutShort->gems));
    } else {
      EXPECT_TRUE(coins == 0 && gems == 0);
    }
  }

  void Acknowledge(const Holdings& now, const Action* action) {
    const int coins = now.coins - acknowledged.coins, gems = now.gems - acknowledged.gems;
    if (action && action->name == "ride") {
      EXPECT_EQ(gems, 0);
      mostRideCoins = std::max(mostRideCoins, coins);
    } else if (action) {
      EXPECT_EQ(std::pair(coins, gems), std::pair(action->coins, action->gems)) << action->name << " paid differently";
    }
    acknowledged = now;
  }

  int Gems() const { return acknowledged.gems; }
  int Lives() const { return acknowledged.lives; }

 private:
  Holdings acknowledged;
  int mostRideCoins = 0;
};

bool Answered(const std::string& answer) { return answer.starts_with(R"({"ok":true)"); }

TEST_F(Soak, KillsAtRandomMomentsLoseAndDoubleNothingThatWasAcknowledged) {
  const int kills = Count(4, 200);
  constexpr int kStartKilledEvery = 4;  // the other kills come while it rides and buys
  constexpr int kLatestKillMs = 4000;
  std::minstd_rand dice(11);
  Ledger ledger;
  const Action* cutShort = nullptr;
  int starts = 0, ended = 0;
  std::deque<std::string> history;  // of the last rounds, to tell what led to a fault
  for (int kill = 0; kill < kills; ++kill) {
    SCOPED_TRACE(fmt::format("after {} kills: {}", kill, fmt::join(history, "; ")));
    if (history.size() > 3) history.pop_front();
    history.emplace_back(fmt::format("round {}:", kill));
    DriveProcess game({"--data", DataFolder().string(), "--account", "veteran", "--seed", std::to_string(kill)});
    std::thread killer;
    std::atomic<bool> killed = false;
    const auto arm = [&] {
      killer = std::thread([&game, &killed, delay = std::chrono::milliseconds(dice() % kLatestKillMs)] {
        std::this_thread::sleep_for(delay);
        killed = true;
        ::kill(game.Id(), SIGKILL);
      });
    };
    const bool inTheStart = kill % kStartKilledEvery == 0;
    if (inTheStart) arm();  // with the requests left from before
    std::string answer = game.Execute("until scene Menu");
    if (Answered(answer)) answer = game.Execute("wait 3");
    if (Answered(answer)) answer = game.Execute("player");
    if (Answered(answer)) {
      const Json player = Json::Parse(answer);
      EXPECT_EQ(player["shown"].Dump(true), player["stored"].Dump(true));
      const Holdings now = Holdings::Of(player["stored"]);
      history.back() += fmt::format(" started with {} coins, {} gems", now.coins, now.gems);
      if (starts++ > 0) ledger.Check(now, cutShort);
      ledger.Acknowledge(now, nullptr);
      cutShort = nullptr;
    } else {
      ASSERT_TRUE(answer.empty() && inTheStart) << "the game did not start: " << answer;
    }

    if (!inTheStart) arm();
    // An action begun after the kill would be taken for the one that it cut short.
    while (starts > 0 && !killed) {
      const Action& action = kActions[ledger.Gems() < 100 ? 1 : dice() % kActions.size()];
      if (action.name == "ride" && ledger.Lives() == 0 && game.Execute("clock 3000").empty()) break;
      cutShort = &action;
      for (const std::string& command : action.commands) {
        answer = game.Execute(command);
        if (answer.empty()) break;
        ASSERT_TRUE(Answered(answer)) << command << ": " << answer;
      }
      if (!answer.empty()) answer = game.Execute("player");
      if (answer.empty()) break;
      const Json player = Json::Parse(answer);
      EXPECT_EQ(player["shown"].Dump(true), player["stored"].Dump(true)) << "after " << action.name;
      ledger.Acknowledge(Holdings::Of(player["shown"]), &action);
      history.back() += fmt::format(", {} to {} coins, {} gems", action.name, player["shown"]["coins"].Dump(),
                                    player["shown"]["gems"].Dump());
      cutShort = nullptr;
      ++ended;
    }
    if (cutShort) history.back() += fmt::format(", {} cut short", cutShort->name);
    killer.join();
    game.Kill();
  }
  fmt::print("{} kills, {} starts that got to the map, {} actions acknowledged\n", kills, starts, ended);
}

TEST_F(Soak, RoundsOfMenuAndRunReturnToTheSameObjectsAndMemory) {
  const int rounds = Count(4, 100);
  constexpr int kSettledRound = 2;  // by then every level of the cycle has been loaded once
  constexpr int kTenth = 9;
  constexpr double kMostGrowthMib = 5;
  constexpr int kMostLives = 5;
  const std::vector<std::string> levels{"LEVEL_FRESHSNOW_1_DLC", "LEVEL_FRESHSNOW_3_DLC", "LEVEL_FRESHSNOW_4_DLC"};
  Start("--account veteran");
  Play("until scene Menu \n wait 1");
  Json settled, tenth, last;
  for (int round = 0; round < rounds; ++round) {
    SCOPED_TRACE(fmt::format("round {}", round));
    Play(fmt::format("play {} \n ride \n menu \n wait 2", levels[round % levels.size()]));
    // Full lives, so that no refill is counting down: its clock holds subscriptions of its own.
    if (Play("player")["shown"]["lives"].AsInt() < kMostLives) Play("clock 10000 \n wait 2");
    last = Play("stats");
    EXPECT_EQ(last["errors"].AsInt(), 0);
    if (round == kSettledRound) settled = last;
    if (round == std::min(kTenth, rounds - 1)) tenth = last;
    if (round < kSettledRound) continue;
    for (const char* count : {"objects", "subscriptions", "tweens"}) {
      EXPECT_EQ(last[count].AsInt(), settled[count].AsInt()) << count;
    }
  }
  EXPECT_LT(*last["rss_mib"].AsDouble() - *tenth["rss_mib"].AsDouble(), kMostGrowthMib);
  fmt::print("after {} rounds: {} objects, {} subscriptions, {} tweens; {} MiB, {} MiB after the tenth\n", rounds,
             last["objects"].Dump(), last["subscriptions"].Dump(), last["tweens"].Dump(), last["rss_mib"].Dump(),
             tenth["rss_mib"].Dump());
}

enum class Damage { Truncated, Noise, InTheWay };

std::string_view NameOf(Damage damage) {
  switch (damage) {
    case Damage::Truncated: return "truncated";
    case Damage::Noise: return "filled with noise";
    case Damage::InTheWay: return "made unwritable";
  }
  return "";
}

/// Returns what the file holds afterwards. As the tests run as root, whom no mode stops, a file is made unwritable by
/// putting a folder in its place: it can be neither read, nor written, nor renamed over.
std::string Spoil(const fs::path& file, Damage damage, std::minstd_rand& dice) {
  std::string bytes = Files::Read(file);
  switch (damage) {
    case Damage::Truncated: bytes.resize(bytes.size() / 3); break;
    case Damage::Noise:
      for (char& byte : bytes) byte = static_cast<char>(dice());
      break;
    case Damage::InTheWay:
      fs::remove(file);
      fs::create_directories(file / "in the way");
      return {};
  }
  Files::Save(file, bytes);
  return bytes;
}

/// Whether the damaged bytes are still at `file` or beside it.
bool IsKept(const fs::path& file, const std::string& bytes, Damage damage) {
  for (const auto& entry : fs::directory_iterator(file.parent_path())) {
    const std::string name = entry.path().filename().string();
    if (!name.starts_with(file.filename().string())) continue;
    if (damage == Damage::InTheWay ? entry.is_directory() && fs::exists(entry.path() / "in the way")
                                   : entry.is_regular_file() && Files::Read(entry.path()) == bytes) {
      return true;
    }
  }
  return false;
}

class DamagedFiles : public Journey {
 protected:
  /// A veteran with a settings file, who has ridden, linked a profile and bought gems that the backend has yet to hear
  /// of.
  void Prepare() {
    Files::Save(DataFolder() / "settings.json", R"({"APP_TNC": "https://example.org/terms"})");
    Start("--account veteran");
    Play("until scene Menu \n wait 1 \n play LEVEL_FRESHSNOW_1_DLC \n ride \n menu \n wait 1");
    Play("tap object SettingsButton \n wait 0.4 \n tap object LoginButton \n until text \"Test login\" 2");
    Play("tap object Profile1001 \n wait 1 \n until scene Menu \n wait 2");
    Play("network down \n tap object BuyGemsButton \n wait 1 \n tap object GEMS_PACK_1 \n wait 0.5");
    Play("tap object StoreBuyButton \n wait 1");
    Quit();
    fs::copy(DataFolder(), pristine.Path(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  std::vector<fs::path> SavedFiles() const {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(pristine.Path())) {
      if (entry.is_regular_file() && !entry.is_symlink()) files.push_back(fs::relative(entry.path(), pristine.Path()));
    }
    std::ranges::sort(files);
    return files;
  }

  void Restore() {
    Quit();
    Empty(DataFolder());
    fs::copy(pristine.Path(), DataFolder(), fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  }

  /// Or the start fails with a message that names the file.
  bool StartedOrSaidWhyNot(const fs::path& file) {
    try {
      Start("--account veteran");
    } catch (const std::exception& error) {
      EXPECT_THAT(error.what(), ::testing::HasSubstr(file.filename().string()));
      return false;
    }
    ExpectStarted();
    return true;
  }

  /// The game takes touches once it has loaded, in whatever scene it comes to.
  void ExpectStarted() {
    Play("wait 8");
    const Json screen = Play("screen");
    EXPECT_FALSE(*screen["loading"].AsBool()) << screen.Dump();
    EXPECT_FALSE(screen["targets"].Items().empty()) << screen.Dump();
  }

  TempFolder pristine;
};

TEST_F(DamagedFiles, EachSavedOrCachedFileDamagedInTurnLeavesAGameThatStartsAndKeepsTheDatabase) {
  Prepare();
  AllowError("");  // whatever is damaged may be reported, as long as the game goes on
  const std::vector<fs::path> files = SavedFiles();
  std::minstd_rand dice(7);
  const std::vector<Damage> damages{Damage::Truncated, Damage::Noise, Damage::InTheWay};
  for (std::size_t index = 0; index < files.size(); ++index) {
    for (std::size_t kind = 0; kind < damages.size(); ++kind) {
      if (!IsLong() && kind != index % damages.size()) continue;
      const fs::path& file = files[index];
      const Damage damage = damages[kind];
      SCOPED_TRACE(fmt::format("{} {}", file.string(), NameOf(damage)));
      Restore();
      const std::string bytes = Spoil(DataFolder() / file, damage, dice);
      const bool started = StartedOrSaidWhyNot(file);
      if (file.string().find(".sqlite") != std::string::npos) EXPECT_TRUE(IsKept(DataFolder() / file, bytes, damage));
      if (started && IsLong()) {
        Restart();
        ExpectStarted();
      }
    }
  }
  fmt::print("{} files, each damaged in {} ways: {}\n", files.size(), IsLong() ? 3 : 1, fmt::join(files, ", "));
}

}  // namespace
}  // namespace Pelmar::Testing
