/*
 * Finds the object's rectangle on attaching; Rectangle() must not be called before that.
 */
#include "engine/ui/UiComponent.h"

namespace Pelmar::Engine {

void UiComponent::OnAttached() { rectangle = RectTransform::Of(Object()); }

}  // namespace Pelmar::Engine
