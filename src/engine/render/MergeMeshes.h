#pragma once

#include <functional>

namespace Pelmar::Engine {

class GameObject;

/// Replaces the opaque, plain mesh renderers at and below `root` by a few on a new child, which it returns: one for
/// each look and stretch of track. The objects stay, but moving or hiding them no longer shows. Left alone, with all
/// that is below them: inactive objects, those with an animator, and those that `keepApart` picks. Works in a template
/// too.
GameObject& MergeMeshes(GameObject& root, const std::function<bool(const GameObject&)>& keepApart = {});

}  // namespace Pelmar::Engine
