// Which of the 32 object layers meet which, for contacts and triggers alike.
#pragma once

#include <array>
#include <cstdint>

namespace Pelmar::Engine {

/// Bit n stands for layer n.
using LayerBits = uint32_t;
inline constexpr LayerBits kEveryLayer = ~LayerBits{0};
constexpr LayerBits BitOfLayer(int layer) { return LayerBits{1} << layer; }

/// Every layer meets every other until told otherwise.
class LayerMatrix {
 public:
  LayerMatrix() { rows.fill(kEveryLayer); }

  bool Meets(int a, int b) const { return rows[a] & BitOfLayer(b); }

  void SetMeets(int a, int b, bool meets) {
    rows.at(a) = meets ? rows.at(a) | BitOfLayer(b) : rows.at(a) & ~BitOfLayer(b);
    rows.at(b) = meets ? rows.at(b) | BitOfLayer(a) : rows.at(b) & ~BitOfLayer(a);
  }

  /// `layer` meets `others` and nothing else.
  void SetMeetsOnly(int layer, LayerBits others) {
    for (int other = 0; other < kLayers; ++other) SetMeets(layer, other, others & BitOfLayer(other));
  }

 private:
  static constexpr int kLayers = 32;
  std::array<LayerBits, kLayers> rows;
};

}  // namespace Pelmar::Engine
