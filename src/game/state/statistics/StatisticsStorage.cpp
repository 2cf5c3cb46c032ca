/*
 * Keeps values as JSON objects by key and saves the whole store as one file named after its id.
 * Changes stay in memory until Persist, and Restore reads them back.
 */
#include "game/state/statistics/StatisticsStorage.h"

#include "base/Files.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/host/Application.h"
#include "game/framework/Logger.h"

namespace Pelmar::Core {
namespace {

/// By the wall clock, since it may be saved while it runs.
struct StoredTimer {
  float Duration() const { return static_cast<float>(stopTime.value_or(Time::Wall()) - startTime); }

  double startTime = 0;
  std::optional<double> stopTime;
  PELMAR_RECORD(startTime, stopTime)
};

}  // namespace

// Leaves stopTime empty, which marks the timer as running.
void StatisticsStorage::StartTimer(const std::string& key) { timers.Set(key, ToJson(StoredTimer{Time::Wall()})); }

float StatisticsStorage::GetTimer(const std::string& key) const {
  StoredTimer timer;
  return ReadJson(timers[key], timer) ? timer.Duration() : 0;
}

float StatisticsStorage::StopTimer(const std::string& key) {
  // The stop time is written only if none is there, so a second call returns the first duration.
  // An unknown key stores nothing and gives 0.
  if (StoredTimer timer; ReadJson(timers[key], timer) && !timer.stopTime) {
    timer.stopTime = Time::Wall();
    timers.Set(key, ToJson(timer));
  }
  return GetTimer(key);
}

void StatisticsStorage::Clear() {
  // Booleans are missing from this chain on purpose of the header's rule, and survive in memory.
  integers = floats = timers = customData = Json::Object{};
  std::error_code ignored;
  if (Files::IsPlainName(id)) std::filesystem::remove(File(), ignored);
}

void StatisticsStorage::Persist() const {
  Guarded([this] { Files::Save(File(), ToJson(*this).Dump()); });
}

StatisticsStorage& StatisticsStorage::Restore() {
  if (std::error_code ignored; !std::filesystem::exists(File(), ignored)) return *this;
  try {
    const Json saved = Json::Parse(Files::Read(File()));
    // Checked before reading into this object, so valid JSON of another shape takes the error path
    // with the current values untouched.
    if (!saved["integers"].IsObject()) throw JsonError("not a saved store");
    ReadJson(saved, *this);
  } catch (const std::runtime_error& error) {
    Logger::LogError(this, File().string() + ": " + error.what());
    Guarded([this] { Files::SetAside(File()); });
  }
  return *this;
}

std::filesystem::path StatisticsStorage::File() const { return World::Get<Application>().folders.data / id; }

}  // namespace Pelmar::Core
