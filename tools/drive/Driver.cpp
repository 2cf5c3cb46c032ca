/*
 * Starts a headless game and drives it frame by frame for text commands. Execute turns a line into
 * a call, and its result or exception into a JSON answer. Waiting and touching go through Frame,
 * so time is counted in frames, and a game that has quit ends any wait with a failure. There is
 * one finger: Press needs it up, Move and Release need it down.
 */
#include "drive/Driver.h"

#include <fmt/format.h>

#include <cmath>
#include <utility>

#include "drive/Commands.h"
#include "engine/assets/Preferences.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneManager.h"
#include "services/backend/BackendConnection.h"
#include "services/backend/BackendConsole.h"
#include "showcase/Showcase.h"

namespace Pelmar::Drive {
namespace {

using namespace Engine;

constexpr int kFinger = 0;
constexpr int kTopItemLevel = 6;
/// Long enough for a physics step to see the finger.
constexpr double kTapSeconds = 0.05;

long FramesIn(double seconds) { return std::lround(seconds / HeadlessHost::kFrameSeconds); }

void StorePreference(const std::string& key, const std::string& value) {
  Preferences& preferences = World::Get<Preferences>();
  // Without this key the game wipes the store at its first start.
  constexpr std::string_view kWiped = "PlayerPrefsClearedOnBuildVersion";
  if (!preferences.HasKey(kWiped)) preferences.SetInt(kWiped, 1);
  if (const auto whole = ParseNumber<int>(value)) return preferences.SetInt(key, *whole);
  // The dot decides: 0.5 becomes a float, while a number that is no int and has no dot stays text.
  if (const auto number = ParseNumber<float>(value); number && value.find('.') != value.npos) {
    return preferences.SetFloat(key, *number);
  }
  preferences.SetString(key, value);
}

bool IsUnused(const std::filesystem::path& dataFolder) {
  return !std::filesystem::exists(dataFolder / "backend") &&
         !std::filesystem::exists(dataFolder / Preferences::kFileName);
}

}  // namespace

Driver::Driver(const DriverOptions& options, double unixSeconds)
    : host(options.host, unixSeconds), dice(~options.host.seed), draw(options.draw), showcase(options.showcase) {
  // Asked before any preference is saved, since a saved file would make the folder count as used.
  const bool makeVeteran = options.veteran && IsUnused(options.host.dataFolder);
  if (makeVeteran) {
    for (int stage = 1; stage <= 4; ++stage) StorePreference(fmt::format("OnboardStage{}", stage), "1");
    StorePreference("Tutorial", "0");
  }
  // Stored after the veteran's values, so that the options win.
  for (const auto& [key, value] : options.preferences) StorePreference(key, value);
  World::Get<Preferences>().Save();

  if (showcase) {
    Showcase::Start();
    return;
  }
  Scenes::StartGame(host.GetWorld(), {.mode = options.mode, .seed = options.host.seed, .lockstep = true});
  if (makeVeteran) {
    Backend::Arrangement account = Backend::Arrangement::Veteran();
    // Champion has an effect only together with a new veteran account.
    if (options.champion) account.itemLevels = {{"CHARACTER_DUVIR", kTopItemLevel}, {"GEAR_SKIS_BASIC", kTopItemLevel}};
    Services::BackendConsole(World::Get<Services::BackendConnection>()).Arrange(account);
  }
}

std::optional<Json> Driver::Execute(std::string_view line) {
  try {
    Arguments arguments = Arguments::Split(line);
    if (arguments.Empty()) return std::nullopt;
    // The first word names the command; the rest is left for the command to read.
    const Json fields = FindCommand(arguments.Text("a command"))(*this, arguments);
    Json answer = Json::Object{{"ok", true}};
    for (const auto& [name, value] : fields.Members()) answer.Set(name, value);
    return answer;
  } catch (const std::exception& error) {
    return Json::Object{{"ok", false}, {"error", error.what()}};
  }
}

void Driver::Frame() {
  if (host.GetWorld().QuitRequested()) throw Failure("the game has quit");
  stats.MeasureFrame(host, draw);
}

void Driver::Wait(double seconds) {
  for (long left = FramesIn(seconds); left > 0; --left) Frame();
}

void Driver::RunUntil(const std::function<bool()>& condition, std::string_view what, double seconds) {
  // Checks before each frame and once more after the last: time for 3 frames means up to 4 checks,
  // and a condition that already holds costs no frame.
  for (long left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) {
      throw Failure(fmt::format("still waiting for {} after {} s, in the scene {}", what, seconds, ActiveScene()));
    }
    Frame();
  }
}

void Driver::Press(Vec2 place) {
  if (finger) throw Failure("the finger is already down");
  finger = place;
  World::Get<Input>().QueueTouchDown(kFinger, place);
  Frame();
}

void Driver::Move(Vec2 place) {
  if (!finger) throw Failure("the finger is not down");
  finger = place;
  World::Get<Input>().QueueTouchMove(kFinger, place);
  Frame();
}

void Driver::Release() {
  if (!finger) throw Failure("the finger is not down");
  // Clears the finger before the frame runs, so it counts as up even if Frame throws.
  World::Get<Input>().QueueTouchUp(kFinger, *std::exchange(finger, std::nullopt));
  Frame();
}

void Driver::Tap(Vec2 place) {
  Press(place);
  Wait(kTapSeconds);
  Release();
}

void Driver::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // At least one step, so that a drag of 0 s still reaches `to`. Four steps move the finger to a
  // quarter, half, three quarters and the end, one frame each.
  const long steps = std::max(1L, FramesIn(seconds));
  for (long step = 1; step <= steps; ++step) Move(glm::mix(from, to, static_cast<float>(step) / steps));
  Release();
}

std::string Driver::ActiveScene() const { return World::Get<SceneManager>().Active().name; }

// The showcase never calls StartGame, so it counts as loaded from the start.
bool Driver::IsLoading() const { return !showcase && Scenes::IsLoading(); }

// Covers the time since the last call, as the stats start afresh each time.
Json Driver::TakeStats() { return std::exchange(stats, {}).Report(); }

}  // namespace Pelmar::Drive
