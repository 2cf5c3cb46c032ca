#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/storage/Account.h"
#include "backend/storage/Database.h"

namespace Pelmar::Backend {

struct Device {
  std::int64_t id = 0;
  AccountId account = 0;
};

struct Score {
  AccountId account = 0;
  std::int64_t merit = 0;  ///< higher is better
  int objective = 0, duration = 0;
  std::string name, socialId;  ///< filled in when read
};

/// The backend's tables. Throws DatabaseError, also for a file of a later schema.
class Store {
 public:
  static constexpr int kSchemaVersion = 1;
  /// Places further down all count as this one, so that ranking never walks a whole board.
  static constexpr int kLastRank = 1000;

  explicit Store(const std::filesystem::path& file);

  Database& Db() { return db; }

  std::optional<Device> FindDevice(std::string_view secretHash);
  Device AddDevice(std::string_view secretHash, AccountId account);
  void MoveDevice(Device& device, AccountId account);

  std::optional<std::string> FindReply(const Device& device, std::string_view requestId);
  void KeepReply(const Device& device, std::string_view requestId, std::string_view reply);

  /// The new account is blank until saved.
  AccountId AddAccount();
  Account LoadAccount(AccountId id);
  void SaveAccount(const Account& account);
  std::optional<AccountId> FindLinkedAccount(std::string_view socialId);

  /// Keeps the better of this score and the account's earlier one.
  void PostScore(std::string_view board, const Score& score);
  std::optional<Score> FindScore(std::string_view board, AccountId account);
  std::vector<Score> TopScores(std::string_view board, int count);
  int RankOf(std::string_view board, const Score& score);

  /// False when the order has been credited before.
  bool AddOrder(std::string_view orderId, AccountId account, std::string_view product);

  /// Replaces the device's earlier registration.
  void RegisterPush(const Device& device, std::string_view id, std::string_view system, std::string_view token);
  /// The device that a registration belongs to.
  std::optional<std::int64_t> FindPush(std::string_view id);
  void RemovePush(std::string_view id);

  /// Counts an account's events of one name, and keeps the details of the last that had any.
  void CountEvent(AccountId account, std::string_view name, std::string_view details);

 private:
  Database db;
};

}  // namespace Pelmar::Backend
