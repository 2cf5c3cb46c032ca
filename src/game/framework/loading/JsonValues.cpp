/*
 * Reads vectors and colours from JSON, using the caller's fallback for what can't be read.
 */
#include "game/framework/loading/JsonValues.h"

#include <charconv>

namespace Pelmar::Core {

Vec3 ReadVec3(const Json& json, Vec3 fallback) {
  if (const std::optional<float> all = json.AsFloat()) return Vec3(*all);
  for (int axis = 0; axis < 3; ++axis) fallback[axis] = json.At(axis).AsFloat().value_or(fallback[axis]);
  return fallback;
}

Color ReadColor(const Json& json, Color fallback) {
  std::string text = json.AsString().value_or("");
  // "#3366CC" becomes "#3366CCFF", which is opaque.
  if (text.size() == 7) text += "FF";
  if (text.size() != 9 || text.front() != '#') return fallback;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // from_chars stops at the first character that is no hex digit, so anything short of the end
  // means a malformed colour.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return fallback;
  return Color::Hex(static_cast<int>(rgba >> 8), static_cast<float>(rgba & 0xFF) / 255);
}

}  // namespace Pelmar::Core
