#pragma once

#include "bake/models/Brush.h"

/// The statements of a clip.
namespace Pelmar::Bake {

/// `pose`: moves, turns and scales a node from where it is.
void ApplyPose(const Model& model, const Settings& settings, const Brush& brush, Model::Pose& pose);

/// `reach`: bends a node's parent and grandparent so that the node gets to a place.
void ApplyReach(const Model& model, const Settings& settings, const Brush& brush, Model::Pose& pose);

}  // namespace Pelmar::Bake
