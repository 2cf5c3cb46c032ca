#pragma once

#include <vector>

#include "base/Json.h"

namespace Pelmar::Engine {
class HeadlessHost;
}

namespace Pelmar::Drive {

/// What frames cost. Only the time inside them counts, so the driver's own work is left out.
class FrameStats {
 public:
  FrameStats();

  void MeasureFrame(Engine::HeadlessHost& host, bool draw);
  /// The answer of `stats`: figures since this was made, and the present counts.
  Json Report() const;

 private:
  std::vector<float> simMilliseconds;
  std::vector<float> frameMilliseconds;
  double cpuMilliseconds = 0;
  int triangles = 0;
  int drawCalls = 0;
  int errorsBefore;
};

}  // namespace Pelmar::Drive
