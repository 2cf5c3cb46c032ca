/*
 * Offers an optional integer, a distance span and free functions that read like methods of the
 * types they serve. The vector and colour helpers take their argument by value and return a
 * changed copy, while the sequence and component helpers act on the original and return it for
 * chaining. Most of the nested namespaces are inline, so their functions can be called without
 * naming them; those for string builders and arrays must be named.
 */
#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string>

#include "game/framework/Game.h"

/// Small helpers over the engine's and the standard library's types.
namespace Pelmar::Utils {

/// An integer that may be absent, and then reads as 0.
class OptionalInt {
 public:
  // Only declared here, because the class is still incomplete; the definition after it makes it a
  // constant.
  static const OptionalInt Null;

  constexpr OptionalInt() = default;
  // Implicit, so a plain number can be passed where an optional one is expected. A given 0 counts
  // as a value, unlike a default-constructed object, though both read as 0.
  constexpr OptionalInt(int number) : hasValue(true), value(number) {}

  bool HasValue() const { return hasValue; }
  int Value() const { return value; }
  explicit operator int() const { return value; }
  std::string ToString() const { return "[OptionalInt: " + (hasValue ? std::to_string(value) : "no value") + "]"; }

 private:
  bool hasValue = false;
  int value = 0;
};
inline constexpr OptionalInt OptionalInt::Null{};

/// The distances between two star thresholds.
struct DistanceSpan {
  // The lower end is left out and the upper one included: from 100 to 200, 100 is outside and 200
  // inside. Spans that meet at a threshold therefore never both contain it.
  bool Contains(int distance) const { return From < distance && distance <= To; }

  int From = 0;
  int To = 0;
};

inline namespace StringExtensions {
inline std::string ReplaceFirst(std::string text, char toReplace, char replacement) {
  if (const std::size_t at = text.find(toReplace); at != std::string::npos) text[at] = replacement;
  return text;
}
}  // namespace StringExtensions

namespace StringBuilderExtensions {
/// Also gives back its memory.
inline std::string& Clear(std::string& builder) {
  // Swapping with a temporary hands it the old buffer to free; `clear()` alone may keep the
  // capacity.
  std::string().swap(builder);
  return builder;
}
}  // namespace StringBuilderExtensions

inline namespace DictionaryExtensions {
template <class Dictionary>
std::string ConvertToString(const Dictionary& dictionary) {
  std::string text;
  // Pairs come in the dictionary's own order, as in "a:1; b:2". The separator depends on whether
  // text has been written yet, so an empty dictionary gives an empty string.
  for (const auto& [key, value] : dictionary) text += fmt::format("{}{}:{}", text.empty() ? "" : "; ", key, value);
  return text;
}
template <class Dictionary, class Key>
typename Dictionary::mapped_type GetValueOrDefault(const Dictionary& dictionary, const Key& key) {
  const auto found = dictionary.find(key);
  // An absent key gives a value-initialised result, such as 0 or a null pointer, and isn't
  // inserted as `operator[]` would do. The result is a copy.
  return found == dictionary.end() ? typename Dictionary::mapped_type{} : found->second;
}
template <class Dictionary>
Dictionary Clone(const Dictionary& dictionary) {
  // Copies the container only: values that are pointers still lead to the same objects.
  return dictionary;
}
}  // namespace DictionaryExtensions

inline namespace IEnumerableExtensions {
template <class Items, class Callback>
Items& ForEach(Items& sequence, Callback action) {
  // Items are passed by reference, so the action can change them in place. It must not add or
  // remove items of a container whose iterators that would invalidate.
  for (auto& item : sequence) action(item);
  return sequence;
}
/// -1 when nothing matches.
template <class Items, class Predicate>
int IndexOf(const Items& sequence, Predicate predicate) {
  const auto found = std::find_if(std::begin(sequence), std::end(sequence), predicate);
  return found == std::end(sequence) ? -1 : static_cast<int>(std::distance(std::begin(sequence), found));
}
}  // namespace IEnumerableExtensions

namespace ArrayExtensions {
template <class Array, class Value>
void Fill(Array& array, const Value& value) {
  std::fill(std::begin(array), std::end(array), value);
}
}  // namespace ArrayExtensions

inline namespace FloatExtensions {
// Both ends are excluded, so a value equal to either is not between them.
inline bool IsBetween(float value, float left, float right) { return left < value && value < right; }
}  // namespace FloatExtensions

inline namespace DateTimeExtensions {
/// Of a reading of `Time::Wall()`.
inline int GetUnixTimestamp(double time) { return static_cast<int>(std::clamp(time, -2147483648.0, 2147483647.0)); }
}  // namespace DateTimeExtensions

inline namespace ColorExtensions {
inline Color WithA(Color color, float alpha) { return color.WithA(alpha); }
}  // namespace ColorExtensions

inline namespace Vector2Extensions {
// The index must be 0 or 1, for x or y.
inline Vec2 WithComponent(Vec2 vector, int index, float value) { return vector[index] = value, vector; }
inline Vec2 WithX(Vec2 vector, float x) { return {x, vector.y}; }
inline Vec2 WithY(Vec2 vector, float y) { return {vector.x, y}; }
}  // namespace Vector2Extensions

inline namespace Vector3Extensions {
inline Vec3 WithComponent(Vec3 vector, int index, float value) { return vector[index] = value, vector; }
inline Vec3 WithX(Vec3 vector, float x) { return {x, vector.y, vector.z}; }
inline Vec3 WithY(Vec3 vector, float y) { return {vector.x, y, vector.z}; }
inline Vec3 WithZ(Vec3 vector, float z) { return {vector.x, vector.y, z}; }
}  // namespace Vector3Extensions

/// Inside a class that has members of these names, spell out the namespace.
inline namespace ComponentExtensions {
template <class T>
T& SetActive(T& component, bool active) {
  component.Object().SetActive(active);
  return component;
}
template <class T>
T& Display(T& component) {
  return SetActive(component, true);
}
template <class T>
T& Hide(T& component) {
  return SetActive(component, false);
}
template <class T>
T& SetSiblingIndex(T& component, int index) {
  component.Object().SetSiblingIndex(index);
  return component;
}
inline bool IsVisible(const Component& component) { return component.Object().ActiveSelf(); }
inline void DestroySceneObject(const Component& component) { Destroy(component.Object()); }
/// Of every renderer on or below the object, sleeping ones too.
void SetChildRenderersTexture(GameObject& object, const TexturePtr& texture);
}  // namespace ComponentExtensions

}  // namespace Pelmar::Utils
