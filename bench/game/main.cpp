// Measures the whole game at 540 x 960 by its figures and prints each one with its limit. Each part runs in a fresh
// process of its own, so that its start and its peak of memory are its own. Exits 1 when a figure is over its limit.
//   pelmar-bench [--level CODE]
#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <fstream>
#include <iostream>
#include <sstream>

#include "drive/Driver.h"
#include "drive/ScratchFolder.h"

namespace {

using namespace Pelmar;

constexpr std::string_view kSize = "540x960";
constexpr std::string_view kDefaultLevel = "LEVEL_FRESHSNOW_3_DLC";
constexpr std::array kMenuTabs = {"MountainsTab", "ShopTab", "CharactersTab", "WheelTab"};
constexpr int kScrollMoves = 24;
constexpr double kPeakMebibytes = 165;

/// Since the process began, dynamic linking included.
double SecondsSinceStart() {
  // Field 22 of this file is the start time in clock ticks since boot, which is why it is compared
  // with CLOCK_BOOTTIME and not with the wall clock.
  std::ifstream stat("/proc/self/stat");
  std::string text((std::istreambuf_iterator<char>(stat)), {});
  // The program's name, in brackets, may itself hold spaces or brackets. Reading from two
  // characters past the last bracket makes field 3 the first one.
  std::istringstream fields(text.substr(text.rfind(')') + 2));
  std::string field;
  // Leaves field 22 in `field` when it ends.
  for (int index = 3; index <= 22 && fields >> field; ++index) {
  }
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  // At 100 ticks a second, 12,345 ticks are 123.45 s after boot.
  const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9 - started;
}

std::string LoadAverage() {
  std::ifstream file("/proc/loadavg");
  std::string one, five, fifteen;
  file >> one >> five >> fifteen;
  return fmt::format("{} {} {}", one, five, fifteen);
}

class Game {
 public:
  explicit Game(std::vector<std::string> words) : driver(Options(std::move(words))) {}

  // An error in the answer becomes an exception, which ends the part with exit code 1 and so
  // reaches the parent as a failed part.
  Json Do(std::string_view line) {
    Json answer = *driver.Execute(line);
    if (answer.Has("error")) throw std::runtime_error(fmt::format("{}: {}", line, answer["error"].Dump()));
    return answer;
  }

  Drive::Driver& Driver() { return driver; }

 private:
  Drive::DriverOptions Options(std::vector<std::string> words) {
    words.insert(words.end(), {"--draw", "--size", std::string(kSize), "--data", scratch.path});
    return Drive::DriverOptions::Parse(Arguments(std::move(words)));
  }

  // Must stay above `driver`: Options reads its path while the driver is being built, and the
  // folder has to outlive the driver.
  Drive::ScratchFolder scratch{"pelmar-bench"};
  Drive::Driver driver;
};

// Anything that isn't a number counts as 0.
double Number(const Json& json) { return json.AsDouble().value_or(0); }

/// The work of loading: what its frames took beyond an ordinary frame, so that the fades and the map's last
/// moments don't count. Work too small to stand out of the frames' spread comes to nothing, not to less.
double LoadingSeconds(const Json& stats) {
  const Json& frame = stats["frame_ms"];
  // 100 frames with a sum of 900 ms and a median of 5 ms give 900 - 500 = 400 ms, so 0.4 s.
  return std::max(0.0, (Number(frame["sum"]) - Number(stats["frames"]) * Number(frame["p50"])) / 1e3);
}

// The order of commands sets what each figure covers: the first picture before any command, then
// the loading, then the ride. The start figures and the loading time are added to the ride's
// stats, so that the parent gets one object.
Json Ride(std::vector<std::string> words, std::string_view level) {
  Game game(std::move(words));
  game.Driver().Frame();
  const double firstPicture = SecondsSinceStart();
  // std::clock adds up the CPU time of all the process's threads, so it can exceed the wall time
  // beside it.
  const double firstPictureCpu = static_cast<double>(std::clock()) / CLOCKS_PER_SEC;
  game.Do("until scene Menu");
  game.Do("wait 1");
  // The answer is dropped. Asking here marks off the frames of the start and the menu, so that the
  // next stats tell of the loading.
  game.Do("stats");
  game.Do(fmt::format("play {}", level));
  const Json loading = game.Do("stats");
  game.Do("ride");
  Json figures = game.Do("stats");
  figures.Set("first_picture_s", firstPicture);
  figures.Set("first_picture_cpu_s", firstPictureCpu);
  figures.Set("loading_s", LoadingSeconds(loading));
  return figures;
}

/// Drags the middle of the screen from `from` to `to`, a frame a step, and lets go.
void Scroll(Game& game, float from, float to) {
  game.Do(fmt::format("press 0.5 {}", from));
  for (int step = 1; step <= kScrollMoves; ++step) {
    // From 0.75 to 0.3 each step moves by 0.01875, and step 24 lands on `to`.
    game.Do(fmt::format("move 0.5 {}", from + (to - from) * static_cast<float>(step) / kScrollMoves));
  }
  game.Do("release");
  // The frames after letting go belong to the scroll too and count in the tab's stats.
  game.Do("wait 0.6");
}

Json Menu() {
  Game game({"--account", "veteran"});
  game.Do("until scene Menu");
  Json screens = Json::Object{};
  for (const char* tab : kMenuTabs) {
    game.Do(fmt::format("tap object {}", tab));
    game.Do("wait 1.5");
    // Dropped, like the one in Ride, so that opening the tab doesn't count as scrolling.
    game.Do("stats");
    // Each round drags up and then back down by the same distance.
    for (int round = 0; round < 2; ++round) {
      Scroll(game, 0.75f, 0.3f);
      Scroll(game, 0.3f, 0.75f);
    }
    screens.Set(tab, game.Do("stats"));
  }
  return screens;
}

// The names must match those that Bench gives to Spawn. "run" and "plain" differ only in their two
// preferences, and "menu" takes no notice of the level.
Json RunPart(std::string_view part, std::string_view level) {
  if (part == "run") {
    return Ride({"--account", "veteran", "--pref", "ShowShadows=1", "--pref", "eyeCandy=2"}, level);
  }
  if (part == "plain") return Ride({"--account", "veteran", "--pref", "ShowShadows=0", "--pref", "eyeCandy=0"}, level);
  if (part == "menu") return Menu();
  throw std::runtime_error(fmt::format("no part named {}", part));
}

/// Runs this program again for one part, and reads its figures.
Json Spawn(std::string_view part, std::string_view level) {
  // The child's standard output goes into the pipe and its standard error into the log, so that
  // messages can't mix with the figures.
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) throw std::runtime_error("cannot make a pipe");
  const std::filesystem::path log = std::filesystem::temp_directory_path() / fmt::format("pelmar-bench-{}.log", part);
  const pid_t child = fork();
  if (child == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    if (FILE* file = std::fopen(log.c_str(), "w")) dup2(fileno(file), STDERR_FILENO);
    close(pipeEnds[0]);
    // A string_view need not end in a null character, which execl needs.
    const std::string partWord(part), levelWord(level);
    // Starts the same executable afresh, so nothing of the parent's memory counts in the child's
    // peak. It returns only when it fails.
    execl("/proc/self/exe", "pelmar-bench", "--part", partWord.c_str(), "--level", levelWord.c_str(), nullptr);
    // Leaves without flushing the output buffers copied from the parent, which would otherwise be
    // written twice. The parent treats 127 like any other failure.
    _exit(127);
  }
  // While the parent held this end open, its read would never see the end of the output.
  close(pipeEnds[1]);
  std::string output;
  std::array<char, 4096> buffer{};
  // Reads to the end before waiting: a child that fills the pipe would otherwise block while the
  // parent waits for it.
  for (ssize_t count; (count = read(pipeEnds[0], buffer.data(), buffer.size())) > 0;)
    output.append(buffer.data(), count);
  close(pipeEnds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  // The search starts before the closing line break: in "a\n{}\n" it finds the break at 1 and
  // takes the text from 2. With no earlier break, npos + 1 is 0 and the whole output is taken;
  // empty output stays empty and fails the test below.
  const std::string last = output.substr(output.find_last_of('\n', output.size() - 2) + 1);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || last.empty()) {
    throw std::runtime_error(fmt::format("the part {} failed; its log is {}", part, log.string()));
  }
  return Json::Parse(last);
}

class Report {
 public:
  // A figure equal to its limit passes. One failure holds for the whole report, yet the later
  // figures are still measured and printed.
  void Add(std::string_view figure, double measured, double limit, std::string_view unit) {
    const bool within = measured <= limit;
    passed = passed && within;
    fmt::print("{:<52} {:>9.3f} {:<4} limit {:>7.2f}  {}\n", figure, measured, unit, limit, within ? "pass" : "FAIL");
  }
  bool Passed() const { return passed; }

 private:
  bool passed = true;
};

void AddFrames(Report& report, std::string_view what, const Json& stats) {
  report.Add(fmt::format("{}: frame_ms p99", what), Number(stats["frame_ms"]["p99"]), 16.7, "ms");
  report.Add(fmt::format("{}: frame_ms max", what), Number(stats["frame_ms"]["max"]), 33, "ms");
  report.Add(fmt::format("{}: sim_ms p99", what), Number(stats["sim_ms"]["p99"]), 1, "ms");
}

/// Shown beside the peak, not judged: how much of it is the process's own rather than shared library code.
void PrintOwn(const Json& stats) {
  fmt::print("{:<52} {:>9.3f} MiB  (heap, stacks, GPU buffers; no library code)\n", "  of it the process's own",
             Number(stats["peak_private_mib"]));
}

int Bench(std::string_view level) {
  fmt::print("pelmar-bench at {}, level {}, load average {}\n", kSize, level, LoadAverage());
  Report report;
  // Spawn returns only when its child has ended, so the parts never compete for the machine.
  const Json run = Spawn("run", level);
  AddFrames(report, "run with shadows and decoration", run);
  report.Add("first picture after the start", Number(run["first_picture_s"]), 0.4, "s");
  fmt::print("{:<52} {:>9.3f} s    (all threads; wall time waits on a busy machine)\n", "  CPU until then",
             Number(run["first_picture_cpu_s"]));
  report.Add("work of loading the level, fades aside", Number(run["loading_s"]), 0.15, "s");
  report.Add("run with shadows and decoration: peak memory", Number(run["peak_rss_mib"]), kPeakMebibytes, "MiB");
  PrintOwn(run);

  const Json menu = Spawn("menu", level);
  double menuPeak = 0;
  double menuOwn = 0;
  for (const auto& [tab, stats] : menu.Members()) {
    AddFrames(report, fmt::format("menu {} while scrolling", tab), stats);
    // Each tab has stats of its own; the highest peak among them is the one judged.
    menuPeak = std::max(menuPeak, Number(stats["peak_rss_mib"]));
    menuOwn = std::max(menuOwn, Number(stats["peak_private_mib"]));
  }
  report.Add("menu screens: peak memory", menuPeak, kPeakMebibytes, "MiB");
  // Wrapped in an object with the member that PrintOwn looks up.
  PrintOwn(Json::Object{{"peak_private_mib", menuOwn}});

  const Json plain = Spawn("plain", level);
  report.Add("run without shadows or decoration: CPU a frame", Number(plain["cpu_ms_per_frame"]), 18, "ms");
  report.Add("run without shadows or decoration: peak memory", Number(plain["peak_rss_mib"]), kPeakMebibytes, "MiB");
  PrintOwn(plain);
  fmt::print("load average at the end {}\n", LoadAverage());
  return report.Passed() ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    Arguments arguments(argc, argv);
    std::string part, level(kDefaultLevel);
    while (!arguments.Empty()) {
      if (arguments.Accept("--part")) {
        part = arguments.Text("part");
      } else if (arguments.Accept("--level")) {
        level = arguments.Text("level code");
      } else {
        throw UsageError("usage: pelmar-bench [--level CODE]");
      }
    }
    // Without --part this is the parent, which starts the parts and judges them. With it, this is
    // a child that only measures and prints.
    if (part.empty()) return Bench(level);
    const Json figures = RunPart(part, level);
    // The leading line break puts the figures on a line of their own even after unfinished output,
    // as Spawn parses only the last line.
    std::cout << '\n' << figures.Dump() << '\n';
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pelmar-bench: {}\n", error.what());
    return 1;
  }
}
