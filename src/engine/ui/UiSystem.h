#pragma once

#include <memory>
#include <vector>

#include "engine/core/System.h"
#include "engine/ui/DisplayList.h"
#include "engine/ui/events/PointerRouter.h"

namespace Pelmar::Engine {

class CanvasPainter;
class Input;
class UiRenderer;

/// Hands touches to the canvases of a world, and lays them out.
class UiSystem : public System {
 public:
  static UiSystem& Get();

  UiSystem();
  ~UiSystem() override;

  /// True while no EventSystem is enabled.
  bool IsLocked() const { return eventSystems == 0; }
  /// Brings every rectangle up to date now, instead of after the late update.
  void LayOut();
  /// The enabled canvases that lie in no other, but for those whose camera is off.
  std::vector<Canvas*> Roots() const;
  DisplayList Collect() const;
  CanvasPainter& Renderer();

  void Run(Phase phase) override;

 private:
  friend class Canvas;
  friend class EventSystem;

  void Add(Canvas& canvas);
  void Remove(Canvas& canvas);

  const Input& input;
  std::vector<Ref<Canvas>> canvases;
  int eventSystems = 0;
  PointerRouter router;
  std::unique_ptr<UiRenderer> renderer;
};

}  // namespace Pelmar::Engine
