// How a surface grips and bounces.
#pragma once

namespace Pelmar::Engine {

struct PhysicsMaterial {
  /// How the values of two surfaces become one. Where they differ, the later of these holds.
  enum class Combine { Average, Minimum, Maximum };

  float friction = 0.6f;
  float bounciness = 0;  ///< The share of the closing speed that comes back, 0 to 1.
  Combine frictionCombine = Combine::Average;
  Combine bounceCombine = Combine::Average;
};

inline constexpr PhysicsMaterial kFrictionless{0, 0, PhysicsMaterial::Combine::Minimum,
                                               PhysicsMaterial::Combine::Minimum};

}  // namespace Pelmar::Engine
