/*
 * Lists the levels, starts one and rides it. Play waits for the menu, starts the level and returns
 * once the run is set up. Steer and Ride need a level that is already loaded and share SteerUpTo,
 * which taps until the ride begins and then lets a TestRider steer. Steer expects the run to be
 * still on afterwards, while Ride waits for its end and answers with the result that arrives as a
 * message.
 */
#include <fmt/format.h>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "drive/rider/TestRider.h"
#include "engine/core/Time.h"
#include "game/character/ActiveCharacterManager.h"
#include "game/levels/LevelDescriptor.h"
#include "game/run/GameEngine.h"
#include "game/shell/flows/Messages.h"
#include "game/state/IStateHolder.h"
#include "game/state/RunStatistics.h"

namespace Pelmar::Drive {
namespace {

constexpr double kLongestRunSeconds = 600;
constexpr Vec2 kTapPlace{0.5f, 0.62f};

bool IsAt(const Driver& driver, Mode mode) { return driver.ActiveScene() == NameOf(mode) && !driver.IsLoading(); }

const Map::LevelSelector& Catalogue() {
  const auto hub = StateHolderInstance::Instance();
  if (!hub || !hub->LevelSelector()) throw Failure("the map has not been loaded");
  return *hub->LevelSelector();
}

LevelDescriptor& LoadedLevel() {
  const auto hub = StateHolderInstance::Instance();
  if (!GameEngine::Instance() || !hub || !hub->LoadedLevel()) throw Failure("no level is being played");
  return *hub->LoadedLevel()->Descriptor;
}

bool IsRunning() { return GameEngine::Instance() && GameEngine::Instance()->Running; }

/// Taps through whatever comes before the ride: tap-to-play, the first run's texts, the landing after a skip.
void TapToPlay(Driver& driver) {
  constexpr int kMostTaps = 40;
  // The engine can be running while the character is still paused, and then the tapping has to go
  // on.
  const auto isRiding = [] { return IsRunning() && !ActiveCharacterManager::Instance()->IsPaused(); };
  for (int taps = 0; !isRiding(); ++taps) {
    if (taps == kMostTaps) throw Failure("tapping doesn't start the run");
    driver.Tap(kTapPlace);
    // Looks again, because the tap may have started the ride, and a wait now would leave the rider
    // unsteered for half a second.
    if (!isRiding()) driver.Wait(0.5);
  }
}

/// Until the run has ended or passed `metres`.
void SteerUpTo(Driver& driver, int metres) {
  // The driver has a single finger, so one left down by an earlier command has to be lifted before
  // the taps.
  if (driver.IsPressed()) driver.Release();
  TapToPlay(driver);
  TestRider rider(driver);
  const double deadline = Time::Now(Engine::Clock::Real) + kLongestRunSeconds;
  while (IsRunning() && RunStatistics::Instance().DistancePassed().Value() < metres) {
    if (Time::Now(Engine::Clock::Real) > deadline) throw Failure("the run doesn't end");
    rider.Step();
  }
  rider.LetGo();
}

}  // namespace

Json Commands::Levels(Driver& driver, Arguments& arguments) {
  arguments.End();
  // While a GameEngine exists the catalogue is read as it is: waiting for the menu during a run
  // would only use up the driver's patience.
  if (!GameEngine::Instance()) driver.RunUntil([&] { return IsAt(driver, Mode::Menu); }, "the menu");
  Json::Array levels;
  for (const Map::LevelsTheme& theme : Catalogue().Themes) {
    for (const Map::LevelPtr& level : theme.Levels) {
      if (!level->Initialized || level->ComingSoon) continue;
      levels.emplace_back(Json::Object{{"code", level->ShortCode}, {"kind", NameOf(level->LevelType)}});
    }
  }
  return Json::Object{{"levels", std::move(levels)}};
}

Json Commands::Play(Driver& driver, Arguments& arguments) {
  constexpr double kFadeInSeconds = 0.6;
  const std::string code = arguments.Text("a level's code");
  arguments.End();
  driver.RunUntil([&] { return IsAt(driver, Mode::Menu); }, "the menu");
  const Map::LevelPtr level = Catalogue().TryGetLevel(code);
  if (!level || !level->Unlocked || level->ComingSoon) throw Failure(code + " is not an open level");
  Hub().StartLevel(code);
  // IsAt has to come first, as the engine is used without a null check and need not exist before
  // the run scene has loaded.
  driver.RunUntil([&] { return IsAt(driver, Mode::Run) && GameEngine::Instance()->IsSetUp(); }, "the run");
  driver.Wait(kFadeInSeconds);
  return {};
}

Json Commands::Steer(Driver& driver, Arguments& arguments) {
  const int metres = arguments.Number<int>("metres");
  arguments.End();
  // Called for its check alone: it throws if no level is being played.
  LoadedLevel();
  SteerUpTo(driver, metres);
  const Vec3 place = ActiveCharacterManager::Instance()->CharacterControllerPosition();
  // A run that is over counts as a failure here, whatever its result, and the message tells where
  // the character was.
  if (!IsRunning()) throw Failure(fmt::format("the run ended at x {:.1f}, z {:.1f}", place.x, place.z));
  return Json::Object{{"distance", RunStatistics::Instance().DistancePassed().Value()}, {"x", double{place.x}}};
}

Json Commands::Ride(Driver& driver, Arguments& arguments) {
  // Without an argument the limit is the largest int, so in practice steering lasts until the run
  // ends.
  int metres = arguments.Empty() ? std::numeric_limits<int>::max() : arguments.Number<int>("metres");
  arguments.End();
  const LevelDescriptor& level = LoadedLevel();
  // On an endless level steering stops just past the third star's mark: with Star3 at 2000 and no
  // argument, metres becomes 2001. A smaller argument is kept.
  if (level.LevelType() == LevelType::Endless) metres = std::min(metres, level.Star3() + 1);

  // The handler below writes to this by reference, so it is declared before the bag that holds the
  // subscription and outlives it. Subscribing has to come before SteerUpTo, since the run may end
  // while it is being steered.
  Json answer;
  Bag listening;
  Broker::Receive<EndRunMessage>().Subscribe(listening, [&](const EndRunMessage& message) {
    const LevelResult& result = message.LevelResult;
    const bool success = result.Result == LevelResultType::Success;
    answer = Json::Object{{"result", success ? "Success" : "Fail"},
                          {"stars", success ? level.GetStarsCount() : 0},
                          {"objective", result.MainObjectiveValue},
                          {"distance", result.Distance},
                          {"duration", result.Duration},
                          {"dead", result.IsDead}};
  });
  SteerUpTo(driver, metres);
  // If steering stopped at `metres`, the run goes on without input until it ends. If it is already
  // over, there is nothing left to wait for.
  driver.RunUntil([] { return !IsRunning(); }, "the end of the run", kLongestRunSeconds);
  // Still null if the run stopped without an EndRunMessage.
  if (answer.IsNull()) throw Failure("the run was left without a result");
  return answer;
}

}  // namespace Pelmar::Drive
