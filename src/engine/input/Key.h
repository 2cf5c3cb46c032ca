#pragma once

namespace Pelmar::Engine {

/// A key by its place on the keyboard. The letters are consecutive.
// clang-format off
enum class Key {
  Unknown,
  A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Left, Right, Up, Down, Space, Enter, Escape, Backspace, Delete, Home, End, Tab, Slash, LeftShift,
  Count
};
// clang-format on

}  // namespace Pelmar::Engine
