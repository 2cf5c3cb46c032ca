/*
 * Checks how a segment's short entries become placed props, how a segment is mirrored, and which
 * entries are refused. Expand wraps entries in a segment and expands it against a catalogue of
 * three props, always with the same seed. Column then pulls one coordinate out of the placed
 * props, so a layout can be compared axis by axis.
 */
#include <gmock/gmock.h>

#include "bake/core/Step.h"
#include "bake/segments/SegmentSource.h"

namespace Pelmar::Bake {
namespace {

Json Expand(const std::string& entries) {
  const Json catalogue = Json::Parse(R"({"coin": {"behaviour": "pickup", "pickups": ["Coin"], "y": 1},
                                         "rock": {"model": "rock", "tag": "kill"}, "sign": {"model": "sign_left"}})");
  return ExpandSegment(Json::Parse("{\"place\": [" + entries + "]}"), catalogue, "seed");
}

std::vector<double> Column(const Json& segment, std::size_t axis) {
  std::vector<double> values;
  for (const Json& prop : segment["place"].Items()) values.push_back(*prop["at"].At(axis).AsDouble());
  return values;
}

TEST(SegmentSource, LaysOutLinesAndArcsFromTheTopOfTheSlopeDown) {
  // Three coins between the ends stand at (4, 10), (2, 0) and (0, -10), and come out ordered by
  // rising z whichever way the line was drawn. The arc lifts the middle one by 2 above the
  // catalogue's height of 1, giving 1, 3, 1.
  const Json segment = Expand(R"({"prop": "coin", "line": [[4, 10], [0, -10]], "count": 3, "arc": 2})");
  EXPECT_THAT(Column(segment, 0), testing::ElementsAre(0, 2, 4));
  EXPECT_THAT(Column(segment, 1), testing::ElementsAre(1, 3, 1));
  EXPECT_THAT(Column(segment, 2), testing::ElementsAre(-10, 0, 10));
}

TEST(SegmentSource, FlipsPlacesTurnsPathsAndArrows) {
  const Json flipped =
      Flipped(Expand(R"({"prop": "sign", "at": [3, 0], "turn": 20, "trigger": 9, "path": [[0, 0], [6, 0]]})"));
  const Json& sign = flipped["place"].At(0);
  EXPECT_EQ(sign["at"].At(0).AsDouble(), -3);
  EXPECT_EQ(sign["turn"].AsDouble(), -20);
  // Expansion gives the two written points more company: point 3 exists, and holds the end's x of
  // 6 with its sign changed.
  EXPECT_EQ(sign["path"].At(3).At(0).AsDouble(), -6);
  // The arrow's model is swapped for its counterpart by name, as a mirrored sign must point the
  // other way.
  EXPECT_EQ(sign["models"].At(0).AsString(), "sign_right");
}

TEST(SegmentSource, RefusesWithTheEntryAndTheReason) {
  // Apart from its one mistake an entry is kept plain, so the expected reason is the one that
  // shows up. Entries are numbered from 1 in messages.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"prop": "rok", "at": [0, 0]})", "entry 1 (\"rok\"): no such prop"},
      {R"({"prop": "rock"})", "one of at, line and clump"},
      {R"({"prop": "rock", "at": [0]})", "is no point"},
      {R"({"prop": "rock", "at": [0, 31]})", "off the segment"},
      {R"({"prop": "rock", "at": [0, 0], "trun": 3})", "unknown field \"trun\""},
      {R"({"prop": "rock", "at": [0, 0], "chance": 2})", "chance must be"},
      {R"({"prop": "rock", "at": [0, 0], "decor": "full"})", "can't be decor"},
      {R"({"prop": "rock", "at": [0, 0], "path": [[0, 0], [1, 0]]})", "needs a trigger"},
      {R"({"prop": "coin", "line": [[0, 0]]})", "two points"},
  };
  for (const auto& [entry, reason] : cases) {
    EXPECT_THAT([&] { Expand(entry); }, testing::ThrowsMessage<Error>(testing::HasSubstr(reason)));
  }
}

}  // namespace
}  // namespace Pelmar::Bake
