/*
 * Times frames and reports their cost, along with the process's memory and the engine's live
 * counts. MeasureFrame runs one frame on the host and adds to the samples; Report condenses them
 * and clears nothing, so it can be called repeatedly. The private memory peak is shared by the
 * whole file, so a new FrameStats starts its times afresh but not that peak.
 */
#include "drive/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <numeric>

#include "engine/core/Log.h"
#include "engine/host/HeadlessHost.h"
#include "engine/render/RenderSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace Pelmar::Drive {
namespace {

using namespace Engine;

double Milliseconds(clockid_t clock) {
  timespec now{};
  clock_gettime(clock, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Rounded(double value) { return std::round(value * 1000) / 1000; }

Json Spread(std::vector<float> samples) {
  std::ranges::sort(samples);
  // The nearest rank, rounded up: 10 samples give index (10 * 50 + 99) / 100 - 1 = 4 for p50, and
  // 9 for both p99 and max. A single sample serves for all three. Without the check for empty
  // samples the unsigned index would wrap around.
  const auto at = [&samples](std::size_t percent) {
    return samples.empty() ? 0 : Rounded(samples[(samples.size() * percent + 99) / 100 - 1]);
  };
  const double sum = std::accumulate(samples.begin(), samples.end(), 0.0);
  return Json::Object{{"p50", at(50)}, {"p99", at(99)}, {"max", at(100)}, {"sum", Rounded(sum)}};
}

// `field` includes the colon. stod skips the blanks after it and stops before the unit; the kernel
// counts in kB, so 2048 becomes 2. A field that isn't found gives 0.
double MebibytesOf(std::string_view field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.starts_with(field)) return Rounded(std::stod(line.substr(field.size())) / 1024);
  }
  return 0;
}

/// Resident memory that is the process's own: heap, stacks and the software GPU's buffers, without the pages of
/// library code, which are read from disk and shared with every other process that maps them.
double PrivateMebibytes() { return MebibytesOf("RssAnon:") + MebibytesOf("RssShmem:"); }

// Since the process began, like the kernel's own peak.
double peakPrivateMebibytes = 0;

void SamplePrivatePeak() { peakPrivateMebibytes = std::max(peakPrivateMebibytes, PrivateMebibytes()); }

}  // namespace

FrameStats::FrameStats() : errorsBefore(Log::ErrorCount()) {}

void FrameStats::MeasureFrame(HeadlessHost& host, bool draw) {
  // Process time adds up all threads, so the CPU time of a frame can exceed its wall time.
  const double cpuStart = Milliseconds(CLOCK_PROCESS_CPUTIME_ID);
  const double start = Milliseconds(CLOCK_MONOTONIC);
  host.Frame(draw);
  const double whole = Milliseconds(CLOCK_MONOTONIC) - start;
  cpuMilliseconds += Milliseconds(CLOCK_PROCESS_CPUTIME_ID) - cpuStart;
  frameMilliseconds.push_back(static_cast<float>(whole));
  simMilliseconds.push_back(static_cast<float>(whole - host.DrawMilliseconds()));
  SamplePrivatePeak();
  // An undrawn frame has no render figures of its own. The two maxima keep the costliest drawn
  // frame, and stay 0 if none was drawn.
  if (!draw) return;
  const auto drawn = World::Get<RenderSystem>().Stats();
  triangles = std::max(triangles, drawn.triangles);
  drawCalls = std::max(drawCalls, drawn.drawCalls);
}

Json FrameStats::Report() const {
  // Sampled once more, so that memory taken since the last frame counts too.
  SamplePrivatePeak();
  const std::size_t frames = frameMilliseconds.size();
  return Json::Object{{"frames", frames},
                      {"sim_ms", Spread(simMilliseconds)},
                      {"frame_ms", Spread(frameMilliseconds)},
                      {"cpu_ms_per_frame", frames ? Rounded(cpuMilliseconds / static_cast<double>(frames)) : 0},
                      {"triangles", triangles},
                      {"draw_calls", drawCalls},
                      {"errors", Log::ErrorCount() - errorsBefore},
                      {"objects", GameObject::LiveCount()},
                      {"subscriptions", Subscription::LiveCount()},
                      {"tweens", Tween::LiveCount()},
                      {"rss_mib", MebibytesOf("VmRSS:")},
                      {"peak_rss_mib", MebibytesOf("VmHWM:")},
                      {"peak_private_mib", Rounded(peakPrivateMebibytes)}};
}

}  // namespace Pelmar::Drive
