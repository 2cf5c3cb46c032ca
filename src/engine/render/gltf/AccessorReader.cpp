/*
 * Turns a glTF accessor's bytes into floats, whatever type they are stored in. ReadNumbers()
 * describes the array as a Layout, ReadView() checks its bounds and decodes it, and ApplySparse()
 * then overwrites single items. ReadVectors() regroups the same numbers into Vec4s. Integers,
 * indices included, pass through float as well.
 */
#include "engine/render/gltf/AccessorReader.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

namespace Pelmar::Engine::Gltf {
namespace {

// Bounds the memory that a mere count can ask for. It also lies below 2^24, up to which a float
// holds every integer, so indices within this limit come through exactly.
constexpr std::size_t kMostItems = 1 << 22;

// The bytes may not be aligned for T, hence the copy. Normalized integers are divided by their
// type's maximum: 255 becomes 1 for a uint8, while -128 / 127 for an int8 falls just below -1 and
// is raised to it.
template <typename T>
float Decode(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  const auto number = static_cast<float>(value);
  return normalized ? std::max(number / static_cast<float>(std::numeric_limits<T>::max()), -1.0f) : number;
}

float Decode(const unsigned char* bytes, int type, bool normalized) {
  switch (type) {
    case TINYGLTF_COMPONENT_TYPE_BYTE: return Decode<std::int8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return Decode<std::uint8_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT: return Decode<std::int16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return Decode<std::uint16_t>(bytes, normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return Decode<std::uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT: return Decode<float>(bytes, false);
    default: throw std::runtime_error("an array has an unknown type");
  }
}

// Where an array lies and how to decode it. `offset` counts from the start of the view, and a
// negative view means that no bytes are stored.
struct Layout {
  int view = -1;
  std::size_t offset = 0;
  std::size_t count = 0;
  int components = 1;
  int type = 0;
  bool normalized = false;
};

std::vector<float> ReadView(const tinygltf::Model& file, const Layout& layout) {
  const tinygltf::BufferView& view = ItemAt(file.bufferViews, layout.view);
  const std::vector<unsigned char>& data = ItemAt(file.buffers, view.buffer).data;
  const int size = tinygltf::GetComponentSizeInBytes(layout.type);
  if (size <= 0 || layout.count > kMostItems) throw std::runtime_error("an array is malformed");
  // Has to come before `layout.count - 1`, which would wrap around for an empty array.
  if (layout.count == 0) return {};

  const std::size_t itemSize = static_cast<std::size_t>(size) * layout.components;
  const std::size_t stride = view.byteStride != 0 ? view.byteStride : itemSize;
  // The sizes are unsigned, so each is compared before it is subtracted. The last item needs no
  // padding behind it: 3 items of 12 bytes at a stride of 16 take 2 * 16 + 12 = 44 bytes, not 48.
  const bool fits = view.byteOffset <= data.size() && view.byteLength <= data.size() - view.byteOffset &&
                    layout.offset <= view.byteLength && stride <= data.size() &&
                    (layout.count - 1) * stride + itemSize <= view.byteLength - layout.offset;
  if (!fits) throw std::runtime_error("an array runs past its buffer");

  std::vector<float> numbers;
  numbers.reserve(layout.count * layout.components);
  for (std::size_t item = 0; item < layout.count; ++item) {
    const unsigned char* bytes = data.data() + view.byteOffset + layout.offset + item * stride;
    for (int i = 0; i < layout.components; ++i, bytes += size) {
      numbers.push_back(Decode(bytes, layout.type, layout.normalized));
      if (!std::isfinite(numbers.back())) throw std::runtime_error("an array holds something that is no number");
    }
  }
  return numbers;
}

// `layout` is a copy: the replacements keep the array's components, type and normalization but lie
// in a view of their own. Places count items, not floats, so place 5 of a three-component array
// starts at number 15. If a place occurs twice, the later value stays.
void ApplySparse(const tinygltf::Model& file, const tinygltf::Accessor& accessor, Layout layout,
                 std::vector<float>& numbers) {
  const auto& sparse = accessor.sparse;
  layout.view = sparse.values.bufferView;
  layout.offset = sparse.values.byteOffset;
  layout.count = sparse.count;
  const std::vector<float> values = ReadView(file, layout);
  const std::vector<float> places = ReadView(file, {.view = sparse.indices.bufferView,
                                                    .offset = static_cast<std::size_t>(sparse.indices.byteOffset),
                                                    .count = layout.count,
                                                    .type = sparse.indices.componentType});
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (places[i] < 0 || places[i] >= static_cast<float>(accessor.count)) {
      throw std::runtime_error("a sparse array is malformed");
    }
    std::copy_n(&values[i * layout.components], layout.components,
                &numbers[static_cast<std::size_t>(places[i]) * layout.components]);
  }
}

// The count is checked here as well, because an array without a view is filled with zeros in
// ReadNumbers() and does not pass through ReadView().
int ComponentsOf(const tinygltf::Accessor& accessor) {
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  if (components <= 0 || accessor.count > kMostItems) throw std::runtime_error("an array is malformed");
  return components;
}

}  // namespace

std::vector<float> ReadNumbers(const tinygltf::Model& file, int accessor) {
  const tinygltf::Accessor& source = ItemAt(file.accessors, accessor);
  const Layout layout{source.bufferView,    source.byteOffset,    source.count,
                      ComponentsOf(source), source.componentType, source.normalized};
  std::vector<float> numbers =
      layout.view < 0 ? std::vector<float>(layout.count * layout.components) : ReadView(file, layout);
  if (source.sparse.isSparse) ApplySparse(file, source, layout, numbers);
  return numbers;
}

std::vector<Vec4> ReadVectors(const tinygltf::Model& file, int accessor) {
  const std::vector<float> numbers = ReadNumbers(file, accessor);
  // ReadNumbers() has already checked the index.
  const int components = ComponentsOf(file.accessors[accessor]);
  std::vector<Vec4> vectors(numbers.size() / components, Vec4(0, 0, 0, 1));
  for (std::size_t item = 0; item < vectors.size(); ++item) {
    // A scalar 5 becomes (5, 0, 0, 1); of a matrix, the first four numbers are kept.
    for (int i = 0; i < std::min(components, 4); ++i) vectors[item][i] = numbers[item * components + i];
  }
  return vectors;
}

Vec4 VectorOf(const std::vector<double>& numbers, Vec4 fallback) {
  for (int i = 0; i < 4 && i < std::ssize(numbers); ++i) fallback[i] = static_cast<float>(numbers[i]);
  return fallback;
}

}  // namespace Pelmar::Engine::Gltf
