#pragma once

#include "engine/rx/Stream.h"

namespace Pelmar::Engine {

/// A stream that is fed by hand. It keeps no values: a subscriber that comes after the end gets only the completion or
/// the error. Copies are the same subject.
template <class T = Unit>
class Subject : public Stream<T> {
 public:
  Subject() : Stream<T>(std::make_shared<Detail::Hub>()) {}

  void OnNext(const T& value = {}) const { Shared()->Next(&value); }
  void OnError(const Error& error) const { Shared()->Fail(error); }
  void OnCompleted() const { Shared()->Complete(); }
  /// One last value, then the completion.
  void Resolve(const T& value = {}) const {
    const auto hub = Shared();
    hub->Next(&value);
    hub->Complete();
  }
  bool HasObservers() const { return Shared()->HasSinks(); }
  bool HasEnded() const { return Shared()->Stopped(); }

 private:
  std::shared_ptr<Detail::Hub> Shared() const { return std::static_pointer_cast<Detail::Hub>(this->Untyped()); }
};

}  // namespace Pelmar::Engine
