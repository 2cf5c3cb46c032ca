/*
 * Turns a shape statement into triangles. MakeShape picks a Shaper method by the statement's word;
 * the method reads its settings and describes the surface as a function of row and column, which
 * Grid samples and joins up. Detail scales the step counts on the way in, and Renumbered takes it
 * out of the face numbers afterwards. Grid winds its triangles by the order of rows and columns,
 * so reversing either one turns a surface inside out.
 */
#include "bake/models/Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <glm/gtc/constants.hpp>
#include <glm/gtx/spline.hpp>

#include "bake/core/Step.h"

namespace Pelmar::Bake {
namespace {
using glm::vec2, glm::vec3, glm::vec4;
using Faces = std::vector<Face>;

constexpr float kPi = glm::pi<float>();
constexpr float kSamePoint = 2e-6f;
constexpr int kMostSteps = 512;

float Share(int step, int steps) { return static_cast<float>(step) / static_cast<float>(steps); }

// Near zero gives exact zero. Otherwise a power below 1 would blow up rounding errors, 1e-7 to the
// power of 0.2 being 0.04, and poles would not close to one point.
float SignedPower(float value, float power) {
  return std::abs(value) < 1e-5f ? 0 : std::copysign(std::pow(std::abs(value), power), value);
}

float Tapered(float taper, float height) { return glm::mix(1.0f, taper, height * 0.5f + 0.5f); }

// Drops a triangle with two corners in one place. Shapes count on this where a whole row shrinks
// to a point, as at a pole or in the middle of a lid.
void AddFace(Faces& faces, const Face& face) {
  for (int i = 0; i < 3; ++i) {
    if (glm::distance(face.points[i], face.points[(i + 1) % 3]) < kSamePoint) return;
  }
  faces.push_back(face);
}

/// Faces the viewer for whom columns run along +x and rows along +y when seen from +z.
Faces Grid(int rows, int columns, const std::function<vec3(int row, int column)>& pointAt) {
  std::vector<vec3> points;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) points.push_back(pointAt(row, column));
  }
  Faces faces;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const vec3* low = &points[row * (columns + 1) + column];
      const vec3* high = low + columns + 1;
      const vec3 middle = (low[0] + low[1] + high[0] + high[1]) / 4.0f;
      AddFace(faces, {{low[0], low[1], high[1]}, middle, row, column});
      AddFace(faces, {{low[0], high[1], high[0]}, middle, row, column});
    }
  }
  return faces;
}

/// `steps` points for each of the given ones, on a curve through them. A closed curve ends where it starts.
std::vector<vec4> Curve(const std::vector<vec4>& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) { return points[closed ? (i + count) % count : std::clamp(i, 0, count - 1)]; };
  std::vector<vec4> curve;
  // A closed curve has one span more, back to the start: 4 points at 3 steps give 10 points open
  // and 13 closed.
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    for (int step = 0; step < steps; ++step) {
      curve.push_back(glm::catmullRom(at(i - 1), at(i), at(i + 1), at(i + 2), Share(step, steps)));
    }
  }
  curve.push_back(closed ? points.front() : points.back());
  return curve;
}

// Twice the area of the triangle, positive when a, b and c run anticlockwise.
float Turning(vec2 a, vec2 b, vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

/// Cuts ears off an outline whose area is positive.
std::vector<std::array<vec2, 3>> Triangulate(std::vector<vec2> outline) {
  std::vector<std::array<vec2, 3>> triangles;
  while (outline.size() >= 3) {
    const std::size_t count = outline.size();
    // Stays 0 when no corner qualifies. That corner is then cut anyway, so each round removes one
    // and the loop ends.
    std::size_t best = 0;
    float shortest = INFINITY;
    for (std::size_t i = 0; i < count; ++i) {
      const vec2 a = outline[(i + count - 1) % count], b = outline[i], c = outline[(i + 1) % count];
      const bool covers = std::ranges::any_of(outline, [&](vec2 p) {
        return p != a && p != b && p != c && Turning(a, b, p) >= 0 && Turning(b, c, p) >= 0 && Turning(c, a, p) >= 0;
      });
      if (Turning(a, b, c) > 0 && !covers && glm::distance(a, c) < shortest) {
        shortest = glm::distance(a, c);
        best = i;
      }
    }
    triangles.push_back({outline[(best + count - 1) % count], outline[best], outline[(best + 1) % count]});
    outline.erase(outline.begin() + static_cast<std::ptrdiff_t>(best));
  }
  return triangles;
}

struct Shaper {
  int Count(std::string_view key, float fallback, int least) const {
    const float wanted = settings.Number(key, fallback);
    // Low detail does not push a count below 4, or below the wanted number if that is smaller: 12
    // sides at a detail of 0.25 give 4, not 3.
    return std::clamp(static_cast<int>(std::lround(std::max(wanted * detail, std::min(wanted, 4.0f)))), least,
                      kMostSteps);
  }

  /// Corners stay corners, however fine the detail.
  int CurveSteps() const { return settings.Number("curve", 1) > 1 ? Count("curve", 1, 1) : 1; }

  /// Numbers the faces as they are at a detail of 1, so that patterns keep their places.
  Faces Renumbered(Faces faces, bool rowsToo) const {
    // Goes by the middle of the step: at a detail of 2, steps 2 and 3 both become 1; at 0.5, step
    // 1 becomes 3.
    const auto plain = [&](int step) { return static_cast<int>((static_cast<float>(step) + 0.5f) / detail); };
    for (Face& face : faces) {
      face.column = plain(face.column);
      if (rowsToo) face.row = plain(face.row);
    }
    return faces;
  }

  /// The direction of a column, starting at +z and turning right.
  std::function<vec2(int)> Compass(int sides) const {
    const vec2 arc = glm::radians(settings.Vector("arc", {0, 360, 0}));
    return [=](int column) {
      const float angle = glm::mix(arc.x, arc.y, Share(column, sides));
      // A power of 1 just snaps tiny values to zero, so that the last column of a full circle
      // meets the first.
      return vec2(SignedPower(std::sin(angle), 1), SignedPower(std::cos(angle), 1));
    };
  }

  // The profile holds radius and height, and has to run upward for the faces to point outward. A
  // curve can swing below a radius of 0, so that part is held at 0.
  Faces Revolve(const std::vector<vec4>& profile, vec3 scale = vec3(1)) const {
    const int sides = Count("sides", 12, 3);
    const auto compass = Compass(sides);
    return Grid(static_cast<int>(profile.size()) - 1, sides, [&](int row, int column) {
      const vec2 out = compass(column) * std::max(profile[row].x, 0.0f);
      return vec3(out.x, profile[row].y, out.y) * scale;
    });
  }

  Faces Ball() const {
    const Superellipsoid ball(settings);
    const int sides = Count("sides", 12, 3);
    const int rings = Count("rings", std::ceil(settings.Number("sides", 12) * 0.6f), 1);
    // The share of the latitudes to keep, from bottom to top: 0.5,1 leaves the upper half, open
    // below.
    const vec2 cut = settings.Vector("cut", {0, 1, 0});
    const auto compass = Compass(sides);
    return Grid(rings, sides, [&](int row, int column) {
      const float latitude = (glm::mix(cut.x, cut.y, Share(row, rings)) - 0.5f) * kPi;
      const float y = SignedPower(std::sin(latitude), ball.round.x);
      const float width = SignedPower(std::cos(latitude), ball.round.x) * Tapered(ball.taper, y);
      const vec2 out = compass(column);
      return vec3(width * SignedPower(out.x, ball.round.y), y, width * SignedPower(out.y, ball.round.y)) * ball.radius;
    });
  }

  Faces Box() const {
    const vec3 half = settings.Vector("size", vec3(1)) / 2.0f;
    const vec2 top = settings.Vector("taper", vec3(1));
    const vec2 corners[] = {{-1, 1}, {1, 1}, {1, -1}, {-1, -1}};
    // Rows go from the middle of the base to its edge, up to the top edge and in to the middle.
    // Base and top keep one triangle per side, so a plain box has 16 faces.
    const vec2 widths[] = {vec2(0), vec2(1), top, vec2(0)};
    return Grid(3, 4, [&](int row, int column) {
      const vec2 out = corners[column % 4] * widths[row];
      return vec3(out.x, row < 2 ? -1 : 1, out.y) * half;
    });
  }

  Faces Cone(float top) const {
    top = settings.Number("taper", top) / 2;
    return Revolve({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {top, 1, 0, 0}, {0, 1, 0, 0}}, settings.Vector("size", vec3(1)));
  }

  Faces Lathe() const {
    const int steps = CurveSteps();
    Faces faces = Revolve(Curve(settings.Points(2), steps, false));
    for (Face& face : faces) face.row /= steps;
    return faces;
  }

  Faces Ring() const {
    const vec3 size = settings.Vector("size", vec3(1));
    const vec2 half = settings.Vector("thick", vec3(0.1f)) / 2.0f;
    const int sides = Count("sides", 12, 3), rings = Count("rings", 6, 3);
    const float round = settings.Number("round", 1);
    const auto compass = Compass(sides);
    return Grid(rings, sides, [&](int row, int column) {
      // Starts at the underside and goes round by the outside, so the faces point out. The
      // remainder makes the last row repeat the first exactly.
      const float angle = 2 * kPi * Share(row % rings, rings);
      const vec2 way(SignedPower(compass(column).x, round), SignedPower(compass(column).y, round));
      const vec2 out = way * (vec2(size) / 2.0f + half.x * std::sin(angle));
      return vec3(out.x, -half.y * std::cos(angle), out.y);
    });
  }

  Faces Disc() const {
    const vec3 size = settings.Vector("size", {1, 1, 0});
    const float round = settings.Number("round", 1);
    const int sides = Count("sides", 12, 3), rings = Count("rings", 2, 1);
    const auto compass = Compass(sides);
    return Grid(rings, sides, [&](int row, int column) {
      const float latitude = Share(row, rings) * kPi / 2;
      // Rows run from the rim to the middle, so x is mirrored to keep the faces towards +z.
      const vec2 way(-SignedPower(compass(column).x, round), SignedPower(compass(column).y, round));
      return vec3(way * SignedPower(std::cos(latitude), 1) * vec2(size) / 2.0f, size.z * std::sin(latitude));
    });
  }

  Faces Sweep() const {
    struct Hoop {
      vec3 centre, across, up;
    };
    const int steps = CurveSteps(), sides = Count("sides", 8, 3);
    const std::string ends = settings.Text("ends", "round");
    const bool closed = ends == "joined";
    const std::vector<vec4> path = Curve(settings.Points(4), steps, closed);
    const int last = static_cast<int>(path.size()) - 1;
    const float squash = settings.Number("squash", 1);
    const int capRows = ends == "round" ? 2 : ends == "flat" ? 1 : 0;
    if (capRows == 0 && !closed && ends != "open") throw Error("ends are round, flat, open or joined");

    std::vector<Hoop> hoops;
    // Slightly off the z axis, so that a path straight along z still gives a cross product with a
    // length.
    vec3 up = settings.Vector("up", {0.001f, 0.002f, 1});
    for (int i = 0; i <= last; ++i) {
      // A joined path ends on a copy of its first point, so the neighbours across the seam are
      // last - 1 and 1.
      const vec3 before = path[i > 0 ? i - 1 : closed ? last - 1 : 0], after = path[i < last ? i + 1 : closed ? 1 : i];
      const vec3 along = glm::normalize(after - before);
      const vec3 across = glm::normalize(glm::cross(along, up));
      // Carried on to the next hoop, so each hoop turns no further from the last than the path's
      // bend asks.
      up = glm::cross(across, along);
      const auto add = [&](float ahead, float width) {
        const float radius = std::max(path[i].w, 0.0f);
        hoops.push_back(
            {vec3(path[i]) + along * ahead * radius, across * radius * width, up * radius * width * squash});
      };
      // A cap begins with a hoop of no width, set one radius out for round ends. Hoops must be
      // added in order along the path, so this cap comes before the first full hoop and the other
      // after the last.
      if (i == 0 && capRows > 0) add(capRows == 2 ? -1 : 0, 0);
      if (i == 0 && capRows == 2) add(-0.7f, 0.7f);
      add(0, 1);
      if (i == last && capRows == 2) add(0.7f, 0.7f);
      if (i == last && capRows > 0) add(capRows == 2 ? 1 : 0, 0);
    }
    // The carried `up` may come back turned, so the last hoop copies the first to close the seam,
    // and any twist falls in the final span.
    if (closed) hoops.back() = hoops.front();
    const auto compass = Compass(sides);
    Faces faces = Grid(static_cast<int>(hoops.size()) - 1, sides, [&](int row, int column) {
      return hoops[row].centre + hoops[row].across * compass(column).x + hoops[row].up * compass(column).y;
    });
    // Cap rows count with the piece they close. With 3 points, 4 steps and round ends, rows 0 to 5
    // become 0 and rows 6 to 11 become 1.
    for (Face& face : faces) face.row = std::clamp(face.row - capRows, 0, last - 1) / steps;
    return faces;
  }

  Faces Slab() const {
    const std::vector<vec4> curve = Curve(settings.Points(2), CurveSteps(), true);
    std::vector<vec2> outline(curve.begin(), curve.end() - 1);
    const int count = static_cast<int>(outline.size());
    float area = 0;
    vec2 centre(0);
    for (int i = 0; i < count; ++i) {
      area += Turning(vec2(0), outline[i], outline[(i + 1) % count]);
      centre += outline[i] / static_cast<float>(count);
    }
    // Triangulate and the winding of the rim both need an outline that runs anticlockwise.
    if (area < 0) std::ranges::reverse(outline);
    const float half = settings.Number("depth", 0.1f) / 2, puff = settings.Number("puff", 0);
    Faces faces =
        Grid(1, count, [&](int row, int column) { return vec3(outline[column % count], row == 0 ? -half : half); });
    for (Face& face : faces) face.row = 1;
    std::vector<std::array<vec2, 3>> lid;
    if (puff == 0) lid = Triangulate(outline);
    // The fan joins each edge to the average of the points, so it suits outlines where that point
    // sees every edge.
    for (int i = 0; puff != 0 && i < count; ++i) lid.push_back({outline[i], outline[(i + 1) % count], centre});
    for (const auto& [a, b, c] : lid) {
      const vec2 middle = (a + b + c) / 3.0f;
      AddFace(faces, {{vec3(a, half), vec3(b, half), vec3(c, half + puff)}, vec3(middle, half)});
      AddFace(faces, {{vec3(b, -half), vec3(a, -half), vec3(c, -half - puff)}, vec3(middle, -half)});
    }
    return faces;
  }

  Faces Sheet() const {
    const int rows = Count("rows", 1, 1), columns = Count("columns", 1, 1);
    // Raw also marks `point` as read here; the Settings made for each corner below keep records of
    // their own.
    if (!settings.Raw("point")) throw Error("sheet needs a point");
    return Grid(rows, columns, [&](int row, int column) {
      // Holds u and v for one corner. It shares the outer random state, so a rand in the formula
      // is drawn again for each corner.
      Scope scope(&settings.scope);
      scope.Set("u", Share(column, columns));
      scope.Set("v", Share(row, rows));
      return Settings(settings.statement, scope).Vector("point", vec3(0));
    });
  }

  const Settings& settings;
  float detail;
};

}  // namespace

Superellipsoid::Superellipsoid(const Settings& settings)
    : radius(settings.Vector("size", vec3(1)) / 2.0f),
      round(settings.Vector("round", vec3(1))),
      taper(settings.Number("taper", 1)) {}

float Superellipsoid::Level(vec3 point) const {
  point /= radius;
  const vec2 flat = glm::abs(vec2(point.x, point.z)) / Tapered(taper, std::clamp(point.y, -1.0f, 1.0f));
  const float around = std::pow(flat.x, 2 / round.y) + std::pow(flat.y, 2 / round.y);
  // Gives 1 on the surface that Ball builds, less inside and more outside. A plain ball of size 2
  // gives 0.25 at 0.5,0,0 and 4 at 2,0,0.
  return std::pow(around, round.y / round.x) + std::pow(std::abs(point.y), 2 / round.x);
}

// Rows are renumbered where Count set them. Those of a cone or cylinder are fixed, and Lathe and
// Sweep have already divided theirs by the curve steps. A word that is no shape gives nullopt, not
// an error.
std::optional<Faces> MakeShape(const Settings& settings, float detail) {
  const Shaper shaper{settings, detail};
  const std::string& word = settings.statement.word;
  if (word == "ball") return shaper.Renumbered(shaper.Ball(), true);
  if (word == "box") return shaper.Box();
  if (word == "cone") return shaper.Renumbered(shaper.Cone(0), false);
  if (word == "cylinder") return shaper.Renumbered(shaper.Cone(1), false);
  if (word == "lathe") return shaper.Renumbered(shaper.Lathe(), false);
  if (word == "ring") return shaper.Renumbered(shaper.Ring(), true);
  if (word == "disc") return shaper.Renumbered(shaper.Disc(), true);
  if (word == "sweep") return shaper.Renumbered(shaper.Sweep(), false);
  if (word == "slab") return shaper.Slab();
  if (word == "sheet") return shaper.Renumbered(shaper.Sheet(), true);
  return std::nullopt;
}

}  // namespace Pelmar::Bake
