/*
 * Checks that CheckLevel accepts a consistent level and turns down levels whose head disagrees
 * with their track or whose track can't be played. Complaint supplies four tiny segments through a
 * lookup and turns the outcome into text, so that good and bad levels fit one table.
 */
#include <gtest/gtest.h>

#include "bake/levels/LevelStep.h"

namespace Pelmar::Bake {
namespace {

// Takes the members of a level without the outer braces. Gives "none" when CheckLevel doesn't
// throw, otherwise the message of the error.
std::string Complaint(const std::string& level) {
  const Json segments = Json::Parse(R"({
    "plain": {"sides": "low", "place": []},
    "rise": {"sides": "rise", "place": []},
    "gate": {"sides": "low", "place": [{"behaviour": "gate"}]},
    "end": {"sides": "low", "place": [{"behaviour": "finish", "at": [0, 0, 0]}]}})");
  try {
    CheckLevel(Json::Parse("{" + level + "}"), [&](const std::string& name) { return segments[name]; });
    return "none";
  } catch (const Error& error) {
    return error.what();
  }
}

TEST(LevelBake, RefusesAHeadThatTheTrackBeliesAndATrackThatIsBroken) {
  const std::string track = R"("kind": "Checkpoints", "segments": ["gate", "end", "plain", "plain"], )";
  // The first three cases share a track whose four segments measure 80 and hold one gate: 80 and 1
  // pass, 90 and 2 are refused with the true figure.
  const std::pair<std::string, std::string> cases[] = {
      {track + R"("length": 80, "targets": 1)", "none"},
      {track + R"("length": 90, "targets": 1)", "the track's is 80"},
      {track + R"("length": 80, "targets": 2)", "the track's is 1"},
      {R"("kind": "Distance", "length": 20, "segments": ["end", "plain"])", "two segments after"},
      {R"("kind": "Distance", "length": 80, "segments": ["rise", "end", "plain", "plain"])", "don't meet"},
      {R"("kind": "Boss", "intro": ["plain"], "loop": ["plain"])", "no ammunition"},
      {R"("kind": "Endless", "intro": ["plain"], "tiers": [{"from": 0, "segments": ["rise"]}])", "can run out"},
  };
  for (const auto& [level, complaint] : cases) {
    EXPECT_NE(Complaint(level).find(complaint), std::string::npos) << level << ": " << Complaint(level);
  }
}

}  // namespace
}  // namespace Pelmar::Bake
