#pragma once

#include <filesystem>
#include <map>

#include "base/JsonRecord.h"
#include "game/framework/Game.h"

namespace Pelmar::Core {

/// Counters, flags, sums, timers and records by key. Each kind has its own keys; an absent one reads as 0 or false.
class StatisticsStorage {
 public:
  /// The id is also the name of its file.
  explicit StatisticsStorage(std::string storageId) : id(std::move(storageId)) {}

  void SetInt(const std::string& key, int value) { integers.Set(key, value); }
  void IncInt(const std::string& key, int inc) { integers.Set(key, std::int64_t{GetInt(key)} + inc); }
  int GetInt(const std::string& key) const { return integers[key].AsInt().value_or(0); }
  void ResetInt(const std::string& key) { integers.Remove(key); }

  void SetBool(const std::string& key, bool value) { booleans.Set(key, value); }
  bool GetBool(const std::string& key) const { return booleans[key].AsBool().value_or(false); }
  void ResetBool(const std::string& key) { booleans.Remove(key); }

  void SetFloat(const std::string& key, float value) { floats.Set(key, static_cast<double>(value)); }
  void IncFloat(const std::string& key, float inc) { SetFloat(key, GetFloat(key) + inc); }
  float GetFloat(const std::string& key) const { return floats[key].AsFloat().value_or(0); }
  void ResetFloat(const std::string& key) { floats.Remove(key); }

  /// Afresh, even if it is running.
  void StartTimer(const std::string& key);
  /// Seconds.
  float GetTimer(const std::string& key) const;
  /// A stopped timer keeps its first stop.
  float StopTimer(const std::string& key);
  void ResetTimer(const std::string& key) { timers.Remove(key); }

  /// Of a record or a list of records.
  template <class TData>
  void SetCustomData(const std::string& key, const TData& data) {
    customData.Set(key, ToJson(data));
  }
  /// Throws std::bad_cast when the key holds something else.
  template <class TData>
  std::optional<TData> GetCustomData(const std::string& key) const {
    std::optional<TData> data;
    if (!ReadJson(customData[key], data) && customData.Has(key)) throw std::bad_cast();
    return data;
  }
  void ResetCustomData(const std::string& key) { customData.Remove(key); }

  /// The flags stay; the file goes.
  void Clear();
  /// A failure is logged, and leaves the old file whole.
  void Persist() const;
  /// A file that can't be read is set aside and logged, and nothing changes.
  StatisticsStorage& Restore();

 private:
  std::filesystem::path File() const;

  std::string id;
  Json integers = Json::Object{};
  Json booleans = Json::Object{};
  Json floats = Json::Object{};
  Json timers = Json::Object{};
  Json customData = Json::Object{};

 public:
  PELMAR_RECORD(integers, booleans, floats, timers, customData)
};

}  // namespace Pelmar::Core
