/*
 * Fills catalogue levels from backend data or theme colours, and computes the speed curve.
 */
#include "game/levels/Level.h"

#include <fmt/format.h>

#include <cmath>

namespace Pelmar::Map {

std::string LevelStar::ToString() const {
  return fmt::format("[LevelStar Threshold: {0}, Done: {1}]", Threshold, Done);
}

float Squish::Apply(float value) const {
  // With Min 1, Base 10 and Correction 0, a value of 100 gives 1 + 2 = 3. The test on Base is
  // needed because a base of 0 would give a finite result too.
  const float squished = Min + std::log(Correction + value) / std::log(Base);
  return Base > 1 && std::isfinite(squished) ? squished : value;
}

std::string Squish::ToString() const {
  return fmt::format("[Squish Min: {0}, Base: {1}, Correction: {2}]", Min, Base, Correction);
}

void Level::Initialize(LevelState fromBackend) {
  // Replaces only the inherited state; authored members such as `ShortCode` and `Position` stay.
  static_cast<LevelState&>(*this) = std::move(fromBackend);
  Initialized = true;
}

void Level::Initialize(Color themeBackground, Color themeBorder, Color themeText) {
  themeBackgroundColor = themeBackground;
  themeBorderColor = themeBorder;
  themeTextColor = themeText;
  MapName = "Level";
  NumStars = 2;
}

std::string Level::ToString() const { return fmt::format("Level Name: {0}, ShortCode: {1}", Name, ShortCode); }

}  // namespace Pelmar::Map
