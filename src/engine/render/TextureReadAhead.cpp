#include <chrono>
#include <condition_variable>
#include <deque>
#include <exception>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/render/PictureFitting.h"
#include "engine/render/Texture.h"

namespace Pelmar::Engine {
namespace {

/// The thread that reads pictures ahead, one after another, so that no more than one is ever being read.
class AheadReader {
 public:
  static AheadReader& Get() {
    static AheadReader reader;
    return reader;
  }
  AheadReader(const AheadReader&) = delete;
  ~AheadReader() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    wake.notify_all();
    if (thread.joinable()) thread.join();
  }

  void Add(std::function<void()> read) {
    const std::lock_guard lock(mutex);
    if (!thread.joinable()) thread = std::thread([this] { Run(); });
    waiting.push_back(std::move(read));
    wake.notify_one();
  }

 private:
  AheadReader() = default;

  void Run() {
    for (;;) {
      std::function<void()> read;
      {
        std::unique_lock lock(mutex);
        wake.wait(lock, [this] { return stopping || !waiting.empty(); });
        if (stopping) return;
        read = std::move(waiting.front());
        waiting.pop_front();
      }
      read();
    }
  }

  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::function<void()>> waiting;
  bool stopping = false;
  std::thread thread;
};

/// Frames drawn so far, for letting go of what was read ahead and never asked for.
int framesDrawn = 0;
/// A picture read ahead holds its GPU copy this many frames at most, waiting to be shown.
constexpr int kReadAheadFrames = 120;

}  // namespace

struct Texture::ReadingAhead {
  Image::RowReader rows;
  Examiner examine;
  glm::ivec2 whole;
  glm::ivec2 size;
  int halvings = 0;
  int begun = 0;
  bool learns = true;
  std::promise<void> finished;
  std::shared_future<void> done = finished.get_future().share();
  // From the other thread, once `done`.
  bool read = false;
  Image forGpu;
  AlphaPlane alphas;
};

std::vector<std::weak_ptr<Texture::ReadingAhead>>& Texture::WaitingAhead() {
  static auto* waiting = new std::vector<std::weak_ptr<ReadingAhead>>();
  return *waiting;
}

void Texture::LetGoOfLooks() {
  for (const Texture* texture : std::exchange(Lookers(), {})) texture->forGpu = Image();
  ++framesDrawn;
  std::erase_if(WaitingAhead(), [](const std::weak_ptr<ReadingAhead>& waiting) {
    const std::shared_ptr<ReadingAhead> job = waiting.lock();
    if (!job) return true;
    if (framesDrawn - job->begun < kReadAheadFrames) return false;
    // Not shown after all: what it learnt stays, but not the GPU copy it would have had.
    if (job->done.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    job->forGpu = Image();
    return true;
  });
}

void Texture::ReadAhead(std::vector<std::pair<std::shared_ptr<const Texture>, Examiner>> pictures) {
  std::vector<std::shared_ptr<ReadingAhead>> jobs;
  for (auto& [texture, examine] : pictures) {
    if (!texture || !texture->NeedsGpuCopy() || texture->ahead || texture->format != Format::Rgba) continue;
    auto job = std::make_shared<ReadingAhead>();
    job->rows = texture->readAgain;
    job->examine = std::move(examine);
    job->whole = {texture->width, texture->height};
    job->size = texture->SentSize();
    job->halvings = texture->Halvings(job->size);
    job->begun = framesDrawn;
    job->learns = !texture->alphasKnown;
    texture->ahead = job;
    jobs.push_back(std::move(job));
  }
  if (jobs.empty()) return;
  for (const std::shared_ptr<ReadingAhead>& job : jobs) {
    WaitingAhead().push_back(job);
    AheadReader::Get().Add([job] {
      try {
        AlphaPlane learnt(job->whole.x);
        job->forGpu =
            FitRows(job->rows, job->whole, job->halvings, job->size, job->examine, job->learns ? &learnt : nullptr);
        job->alphas = std::move(learnt);
        job->read = true;
      } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch)
        // Read again when needed, on the drawing thread, which logs why it fails.
      }
      job->rows = nullptr;
      job->examine = nullptr;
      job->finished.set_value();
    });
  }
}

bool Texture::FinishReadAhead() const {
  if (!ahead) return readAhead;
  ahead->done.wait();
  if (!ahead->read) {
    ahead = nullptr;
    return readAhead;
  }
  readAhead = true;
  if (!alphasKnown) {
    alphas = std::move(ahead->alphas);
    alphasKnown = true;
  }
  return true;
}

void Texture::TakeReadAhead() const {
  FinishReadAhead();
  const std::shared_ptr<ReadingAhead> job = std::exchange(ahead, nullptr);
  if (job && !job->forGpu.Empty() && job->size == SentSize()) KeepForGpu(std::move(job->forGpu));
  if (job) job->forGpu = Image();
}

}  // namespace Pelmar::Engine
