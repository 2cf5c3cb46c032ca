#pragma once

#include <exception>
#include <memory>

namespace Pelmar::Engine {

/// Work that the engine finishes in a later frame.
struct AsyncOperation {
  /// 0..1.
  float progress = 0;
  bool isDone = false;
  /// Set when it is done and has failed.
  std::exception_ptr error;
  /// While false, a scene load stops at a progress of 0.9, and those queued behind it wait.
  bool allowSceneActivation = true;
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace Pelmar::Engine
