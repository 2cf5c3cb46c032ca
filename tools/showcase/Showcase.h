#pragma once

/// One scene with a little of everything that the engine draws, for trying out a host or a graphics driver.
namespace Pelmar::Showcase {

/// Loads the scene "Showcase" into the current world.
void Start();

}  // namespace Pelmar::Showcase
