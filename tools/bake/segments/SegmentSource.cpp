/*
 * Expands a designer's segment into a flat list of props and can mirror the result. ExpandSegment
 * checks the segment's own fields, then Expand lays each entry over its catalogue defaults, checks
 * the merged prop, finds its places and makes one finished copy for each. The copies gather in a
 * map sorted by z, which gives the order of the output. All entries draw from one Dice in turn, so
 * an edit to one entry can change the look of those after it. Flipped works on the expanded form,
 * since it needs the fields that OneCopy writes.
 */
#include "bake/segments/SegmentSource.h"

#include <algorithm>
#include <cmath>
#include <glm/glm.hpp>
#include <map>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {

using Point = glm::dvec3;

constexpr double kHalfLength = 30;
constexpr double kHalfScenery = 30;
constexpr int kMostCopies = 60;

/// `words` has a space between each two.
bool IsAmong(std::string_view word, std::string_view words) {
  // The added spaces make only whole words match: "boss" is found in "swing boss spectator", "bos"
  // is not. An empty word isn't found in a list of words.
  return (" " + std::string(words) + " ").find(" " + std::string(word) + " ") != std::string::npos;
}

// An unknown field is an error, so that a misspelt one isn't silently ignored.
void CheckKeys(const Json& json, std::string_view allowed) {
  if (!json.IsObject()) throw Error("expected { }");
  for (const auto& member : json.Members()) {
    if (!IsAmong(member.first, allowed)) throw Error("unknown field \"" + member.first + "\"");
  }
}

void CheckWord(const Json& json, const std::string& key, const std::string& allowed) {
  // A value that isn't a string turns into "?", which no list contains, so it is refused too.
  if (json.Has(key) && !IsAmong(json[key].AsString().value_or("?"), allowed)) {
    throw Error(key + " is " + json[key].Dump() + ", not one of: " + allowed);
  }
}

// Both limits are allowed values. `otherwise` isn't held to them, so a caller can pass one outside
// the range to recognise a missing field.
double Number(const Json& json, const std::string& key, double otherwise, double least, double most) {
  if (!json.Has(key)) return otherwise;
  const std::optional<double> value = json[key].AsDouble();
  if (!value || *value < least || *value > most) {
    throw Error(key + " must be a number from " + Json(least).Dump() + " to " + Json(most).Dump());
  }
  return *value;
}

Point ReadPoint(const Json& json) {
  const Json::Array& parts = json.Items();
  const auto isNumber = [](const Json& part) { return part.AsDouble().has_value(); };
  if (parts.size() < 2 || parts.size() > 3 || !std::ranges::all_of(parts, isNumber)) {
    throw Error(json.Dump() + " is no point: write [x, z] or [x, y, z]");
  }
  // With two numbers the second is z and the height is 0: [3, 12] becomes (3, 0, 12).
  return {*parts[0].AsDouble(), parts.size() == 3 ? *parts[1].AsDouble() : 0, *parts.back().AsDouble()};
}

std::vector<Point> ReadPoints(const Json& json) {
  // A lone point begins with a number, a list of points with an array.
  if (!json.At(0).IsArray()) return {ReadPoint(json)};
  std::vector<Point> points;
  for (const Json& point : json.Items()) points.push_back(ReadPoint(point));
  return points;
}

Json Write(Point point) {
  // Rounds to thousandths: 1.23456 is written as 1.235.
  point = glm::round(point * 1000.0) / 1000.0;
  return Json::Array{point.x, point.y, point.z};
}

/// The same on every machine.
class Dice {
 public:
  explicit Dice(std::string_view seed) {
    // The cast keeps the seed the same whether `char` is signed on a platform or not.
    for (const char letter : seed) state = state * 31 + static_cast<unsigned char>(letter);
  }
  double Between(double least, double most) {
    // A linear congruential generator that wraps at 64 bits. Its low bits repeat soonest, so only
    // the upper 24 are used. Divided by 2^24 they stay below 1, which lets OneCopy use a draw as
    // an index.
    state = state * 6364136223846793005u + 1442695040888963407u;
    return least + (most - least) * static_cast<double>(state >> 40) / (1 << 24);
  }

 private:
  std::uint64_t state = 1;
};

/// A smooth curve through the points. Four points an arc: start, the end's handle, the start's handle, end.
std::vector<Point> Arcs(const std::vector<Point>& points) {
  if (points.size() < 2) throw Error("a line or path needs two points or more");
  // The handle's offset is a third of the mean step between the neighbours; an end point has just
  // one neighbour. For z = 0, 6, 18 the offsets at the first two points are 2 and 3, so the first
  // arc is 0, 3, 2, 6.
  const auto tangent = [&](std::size_t i) {
    const std::size_t from = i == 0 ? 0 : i - 1, to = std::min(i + 1, points.size() - 1);
    return (points[to] - points[from]) / (3.0 * static_cast<double>(to - from));
  };
  std::vector<Point> arcs;
  for (std::size_t i = 0; i + 1 < points.size(); ++i) {
    arcs.insert(arcs.end(), {points[i], points[i + 1] - tangent(i + 1), points[i] + tangent(i), points[i + 1]});
  }
  return arcs;
}

std::vector<Point> Line(const std::vector<Point>& through, int count, double arc) {
  const std::vector<Point> arcs = Arcs(through);
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    // Copies are spread evenly over the arcs, not by length, and a single copy goes to the middle.
    // With three points and five copies, the fourth has share 0.75, so along = 1.5: halfway
    // through the second arc.
    const double share = count == 1 ? 0.5 : static_cast<double>(i) / (count - 1);
    const double along = share * static_cast<double>(through.size() - 1);
    // The last copy lies at the very end of the curve; the limit keeps it on the last arc, with t
    // = 1.
    const std::size_t index = std::min(static_cast<std::size_t>(along), through.size() - 2);
    const double t = along - static_cast<double>(index), u = 1 - t;
    const Point* p = &arcs[4 * index];
    // p[2] comes before p[1] because Arcs stores the end's handle first.
    points.push_back(u * u * u * p[0] + 3 * u * u * t * p[2] + 3 * u * t * t * p[1] + t * t * t * p[3]);
    // A parabola that is 0 at both ends and `arc` in the middle: an arc of 2 adds 1.5 at a quarter
    // of the way.
    points.back().y += 4 * arc * share * (1 - share);
  }
  return points;
}

/// As a sunflower's seeds lie: no two of them close together.
std::vector<Point> Clump(Point centre, int count, double radius, Dice& dice) {
  constexpr double kGoldenAngle = 2.39996;
  const double start = dice.Between(0, 6.28);
  std::vector<Point> points;
  for (int i = 0; i < count; ++i) {
    // The square root gives each copy an equal area. Four copies in a radius of 3 lie about 1.06,
    // 1.84, 2.37 and 2.81 from the centre.
    const double angle = start + i * kGoldenAngle, distance = radius * std::sqrt((i + 0.5) / count);
    points.push_back(centre + distance * Point(std::cos(angle), 0, std::sin(angle)));
  }
  return points;
}

std::vector<Point> Places(const Json& entry, Dice& dice) {
  // The entry is already merged with its defaults, so a place given in the catalogue counts here
  // as well.
  if (entry.Has("at") + entry.Has("line") + entry.Has("clump") != 1) throw Error("give one of at, line and clump");
  if (entry.Has("at")) return ReadPoints(entry["at"]);
  const int count = static_cast<int>(Number(entry, "count", 5, 1, kMostCopies));
  if (entry.Has("line")) return Line(ReadPoints(entry["line"]), count, Number(entry, "arc", 0, 0, 10));
  return Clump(ReadPoint(entry["clump"]), count, Number(entry, "radius", 3, 0, 30), dice);
}

// Checks the merged prop, not the bare entry, so a field the catalogue supplies can meet a
// requirement or cause a conflict. Results of Number that go unused are called for their range
// check.
void CheckProp(const Json& prop) {
  CheckKeys(prop,
            "prop at line clump count arc radius mirror y turn scale spin vary model models collider tag crash sound "
            "particles behaviour tall chance decor boss pickups trigger appears path seconds");
  CheckWord(prop, "behaviour",
            "pickup ammo hump ramp ice tumbler ball gate finish bridge roller meteor yeti giant leaper rabbit faller "
            "swing boss spectator");
  CheckWord(prop, "tag", "kill snowman");
  CheckWord(prop, "decor", "some full");
  CheckWord(prop, "boss", "alive beaten");
  CheckWord(prop, "particles", "gold sweets sparks confetti celebration powder splash blast spray flames glints");
  Number(prop, "chance", 1, 0, 1);
  Number(prop, "seconds", 1, 0.1, 60);
  const std::string behaviour = prop["behaviour"].AsString().value_or("");
  const bool waits = prop.Has("path") || prop.Has("appears") || IsAmong(behaviour, "leaper rabbit faller");
  // The fallback of 0 lies outside 1 to 60 and so can only mean that no trigger was given.
  if (Number(prop, "trigger", 0, 1, 60) == 0 && waits) throw Error("it needs a trigger");
  if (prop.Has("decor") && prop.Has("tag")) throw Error("an obstacle can't be decor: some players wouldn't have it");
  if (!prop.Has("model") && !prop.Has("models") && !IsAmong(behaviour, "pickup ammo spectator")) {
    throw Error("it needs a model");
  }
  if (prop.Has("appears") &&
      (prop.Has("path") || !IsAmong(behaviour.empty() ? "-" : behaviour, "- ball tumbler yeti"))) {
    throw Error("only a prop without a trigger of its own can appear");
  }
}

int PickupPool(const Json& kinds) {
  static const std::map<std::string, int> kBits{{"Coin", 1}, {"CakeQuarter", 2}, {"Marshmellow", 4}};
  int pool = 0;
  for (const Json& kind : kinds.Items()) {
    const auto found = kBits.find(kind.AsString().value_or(""));
    if (found == kBits.end()) throw Error("no pickup is called " + kind.Dump());
    // Each kind is one bit, so repeats do no harm: Coin and Marshmellow give 1 | 4 = 5.
    pool |= found->second;
  }
  return pool;
}

// Draws the scale, then the turn, then the model if there is a list of them. The first two are
// drawn even when `vary` and `spin` are 0, so setting those leaves later draws as they were.
Json OneCopy(Json prop, Point at, Dice& dice) {
  at.y += Number(prop, "y", 0, -5, 50);
  if (std::abs(at.z) > kHalfLength || std::abs(at.x) > kHalfScenery)
    throw Error(Write(at).Dump() + " is off the segment");
  const double vary = Number(prop, "vary", 0, 0, 0.5), spin = Number(prop, "spin", 0, 0, 180);
  const Point scale = prop["scale"].IsArray() ? ReadPoint(prop["scale"]) : Point(Number(prop, "scale", 1, 0.1, 10));
  // A scale of two numbers has a height of 0 and is refused here.
  if (std::min({scale.x, scale.y, scale.z}) <= 0) throw Error("scale must be a number or [x, y, z], above 0");
  prop.Set("at", Write(at));
  prop.Set("scale", Write(scale * dice.Between(1 - vary, 1 + vary)));
  prop.Set("turn", std::round(Number(prop, "turn", 0, -360, 360) + dice.Between(-spin, spin)));

  if (const Json model = prop["model"]; !model.IsNull()) {
    const double choices = static_cast<double>(model.Items().size());
    // One model is chosen from a list: of three, a draw of 2.4 takes the last. Either way the
    // result is a list of one, the form that Mirrored reads.
    prop.Set("models",
             Json::Array{model.IsArray() ? model.At(static_cast<std::size_t>(dice.Between(0, choices))) : model});
  }
  if (prop.Has("pickups")) prop.Set("pool", PickupPool(prop["pickups"]));
  if (prop.Has("path")) {
    Json path;
    for (const Point& point : Arcs(ReadPoints(prop["path"]))) path.Push(Write(point));
    prop.Set("path", path);
  }
  // These fields are used up by now: their effect is in `at`, `scale`, `turn`, `models` and
  // `pool`, or in the number of copies.
  for (const char* used :
       {"line", "clump", "count", "arc", "radius", "mirror", "y", "spin", "vary", "model", "pickups"}) {
    prop.Remove(used);
  }
  return prop;
}

// Negates x and the turn. The prop must come from OneCopy, since `turn` is read without a check.
Json Mirrored(Json prop) {
  const auto mirror = [](const Json& point) { return Write(ReadPoint(point) * Point(-1, 1, 1)); };
  prop.Set("at", mirror(prop["at"]));
  prop.Set("turn", -*prop["turn"].AsDouble());
  Json path;
  for (const Json& point : prop["path"].Items()) path.Push(mirror(point));
  // Without points `path` never became an array, so a prop that stands still gets no empty path.
  if (path.IsArray()) prop.Set("path", path);

  // An arrow has to point the other way.
  const std::string model = prop["models"].At(0).AsString().value_or("");
  for (const auto& [from, to] : {std::pair<std::string, std::string>{"_left", "_right"}, {"_right", "_left"}}) {
    // Both passes test the name from before the loop, so the second can't turn a new "_right" back
    // into "_left".
    if (model.ends_with(from)) prop.Set("models", Json::Array{model.substr(0, model.size() - from.size()) + to});
  }
  return prop;
}

void Expand(const Json& entry, const Json& catalogue, Dice& dice, std::multimap<double, Json>& downhill) {
  const Json& defaults = catalogue[entry["prop"].AsString().value_or("")];
  if (defaults.IsNull()) throw Error("no such prop in props.json");
  const Json prop = Overlay(defaults, entry);
  CheckProp(prop);
  for (const Point& at : Places(prop, dice)) {
    downhill.emplace(at.z, OneCopy(prop, at, dice));
    // The mirrored copy is drawn afresh, so its size, turn and model may differ from its twin's.
    // It keeps the same z, and equal keys stay in the order they were added.
    if (prop["mirror"].AsBool().value_or(false)) downhill.emplace(at.z, Mirrored(OneCopy(prop, at, dice)));
  }
}

}  // namespace

Json Overlay(Json base, const Json& changes) {
  // Replaces whole members: a nested list or object is not merged with the old one.
  for (const auto& [key, value] : changes.Members()) base.Set(key, value);
  return base;
}

Json ExpandSegment(const Json& source, const Json& catalogue, std::string_view seed) {
  CheckKeys(source, "sides next keep place");
  CheckWord(source, "sides", "low rise high fall river");
  if (const Json& keep = source["keep"];
      !keep.IsNull() && !(keep.At(0).AsInt() && keep.At(0).AsInt() <= keep.At(1).AsInt())) {
    throw Error("keep must be [least, most]");
  }
  if (!source["place"].IsArray()) throw Error("place must be a list");

  Dice dice(seed);
  std::multimap<double, Json> downhill;
  int number = 0;
  for (const Json& entry : source["place"].Items()) {
    ++number;
    try {
      Expand(entry, catalogue, dice, downhill);
    } catch (const Error& error) {
      throw Error("entry " + std::to_string(number) + " (" + entry["prop"].Dump() + "): " + error.what());
    }
  }

  Json::Array props;
  for (auto& placed : downhill) props.push_back(std::move(placed.second));
  // `sides` is "low" unless the source says otherwise; `next` and `keep` pass through unchanged.
  Json segment = Overlay(Json::Object{{"sides", "low"}}, source);
  segment.Set("place", std::move(props));
  return segment;
}

Json Flipped(const Json& segment) {
  Json::Array props;
  for (const Json& prop : segment["place"].Items()) props.push_back(Mirrored(prop));
  Json::Array next;
  // Followers get the suffix too, so a flipped segment leads to flipped ones.
  for (const Json& follower : segment["next"].Items()) next.emplace_back(*follower.AsString() + "_flip");
  return Overlay(segment, Json::Object{{"place", std::move(props)}, {"next", std::move(next)}});
}

}  // namespace Pelmar::Bake
