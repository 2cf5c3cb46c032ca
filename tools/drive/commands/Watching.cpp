/*
 * Lets time pass and reads the state of the game. Wait and Until run frames through the driver,
 * while Screen, Hash and Stats describe the present moment without asking for one. Screen is a
 * readable account of texts and targets; Hash boils the time, random state, scene trees and texts
 * down to one value, for telling whether two games are in the same state.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/assets/Hash128.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Inspector.h"
#include "engine/ui/UiSystem.h"

namespace Pelmar::Drive {
namespace {

using Engine::Inspector;
using Engine::World;

double ReadSeconds(Arguments& arguments) {
  const auto seconds = arguments.Number<double>("seconds");
  if (seconds < 0) throw UsageError("time can't run backwards");
  return seconds;
}

// Any part of a shown text will do, and case counts: "lay" is found in "Play", "play" isn't.
bool ShowsText(const std::string& wanted) {
  return std::ranges::any_of(Inspector().Texts(),
                             [&](const Inspector::Text& shown) { return shown.text.find(wanted) != wanted.npos; });
}

// The lower corner comes first, then the size, to four decimals: a rect from (0.1, 0.2) to (0.4,
// 0.3) gives [0.1, 0.2, 0.3, 0.1].
Json RectJson(const Engine::Rect& rect) {
  Json numbers;
  for (const double value : {rect.min.x, rect.min.y, rect.Size().x, rect.Size().y}) {
    numbers.Push(std::round(value * 1e4) / 1e4);
  }
  return numbers;
}

// Takes the bytes as they lie in memory, so Plain must have no pointers or padding, or equal
// states could give different bytes. Exact bits count: 0.0 and -0.0 differ.
template <class Plain>
void AppendBytes(std::string& state, const Plain& value) {
  state.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// Writes a parent before its children. The child count keeps the shape of the tree in the bytes:
// without it, a child and a sibling that follow the same object would look alike.
void AppendTree(std::string& state, const Engine::GameObject& object) {
  state += object.name;
  AppendBytes(state, object.ActiveSelf());
  AppendBytes(state, object.LocalPosition());
  AppendBytes(state, object.LocalRotation());
  AppendBytes(state, object.LocalScale());
  AppendBytes(state, object.ChildCount());
  for (const auto& child : object.Children()) AppendTree(state, *child);
}

}  // namespace

Json Commands::Wait(Driver& driver, Arguments& arguments) {
  const double seconds = ReadSeconds(arguments);
  arguments.End();
  driver.Wait(seconds);
  return {};
}

Json Commands::Until(Driver& driver, Arguments& arguments) {
  const std::string kind = arguments.Text("text or scene");
  if (kind != "text" && kind != "scene") Arguments::Refuse(kind, "text or scene");
  const std::string wanted = arguments.Text("the " + kind);
  const double seconds = arguments.Empty() ? Driver::kPatienceSeconds : ReadSeconds(arguments);
  arguments.End();
  // A scene counts only once loading is over, a text as soon as it is listed.
  driver.RunUntil(
      [&] { return kind == "text" ? ShowsText(wanted) : driver.ActiveScene() == wanted && !driver.IsLoading(); },
      fmt::format("the {} \"{}\"", kind, wanted), seconds);
  return {};
}

Json Commands::Screen(Driver& driver, Arguments& arguments) {
  arguments.End();
  const Inspector inspector;
  // Begun as an empty array, so a screen without texts answers [] and not null.
  Json texts = Json::Array{};
  for (const Inspector::Text& shown : inspector.Texts()) {
    texts.Push(Json::Object{{"text", shown.text}, {"rect", RectJson(shown.rect)}, {"overflows", shown.overflows}});
  }
  Json targets = Json::Array{};
  for (const Inspector::Target& target : inspector.Targets()) {
    targets.Push(Json::Object{{"name", target.name}, {"rect", RectJson(target.rect)}});
  }
  return Json::Object{{"scene", driver.ActiveScene()},
                      {"loading", driver.IsLoading()},
                      {"locked", World::Get<Engine::UiSystem>().IsLocked()},
                      {"texts", texts},
                      {"targets", targets}};
}

Json Commands::Shot(Driver& driver, Arguments& arguments) {
  const std::string file = arguments.Text("a file");
  arguments.End();
  driver.Host().Capture().Save(file, Engine::Image::Alpha::Drop);
  return {};
}

Json Commands::Hash(Driver&, Arguments& arguments) {
  arguments.End();
  std::string state;
  AppendBytes(state, Engine::Time::Now());
  // Draws from a temporary Rng made from the game's source, so the random state enters the hash
  // and this draw doesn't use up one of the game's numbers.
  AppendBytes(state, Engine::Rng(Engine::Random::Source()).Next());
  for (const auto& scene : World::Get<Engine::SceneManager>().Scenes()) AppendTree(state, *scene);
  for (const Inspector::Text& shown : Inspector().Texts()) state += shown.text;
  return Json::Object{{"hash", Engine::Hash128::Of(state).ToString()}};
}

Json Commands::Stats(Driver& driver, Arguments& arguments) {
  arguments.End();
  return driver.TakeStats();
}

}  // namespace Pelmar::Drive
