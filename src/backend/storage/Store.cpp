/*
 * Stores accounts, devices, replies, scores, orders, push registrations and event counts in one
 * SQLite file. The constructor creates the tables in a new file or refuses a file of another
 * version; the other methods run fixed SQL through Database. None of them opens a transaction, so
 * a caller that needs several calls to take effect together has to open one through Db().
 */
#include "backend/storage/Store.h"

#include <fmt/format.h>

namespace Pelmar::Backend {
namespace {

// A client has one request under way at a time, so a repeat is never far behind.
constexpr std::int64_t kRepliesKept = 1000;
constexpr std::int64_t kRepliesBetweenTrims = 251;

// This script runs only on a file at version 0, so a change here does not reach existing files.
// PostScore, RegisterPush and CountEvent rely on the unique keys to detect an earlier row.
constexpr const char* kSchema = R"(
  CREATE TABLE accounts (id INTEGER PRIMARY KEY, name TEXT NOT NULL, social_id TEXT, state TEXT NOT NULL);
  CREATE UNIQUE INDEX accounts_by_social_id ON accounts (social_id) WHERE social_id IS NOT NULL;
  CREATE TABLE devices (id INTEGER PRIMARY KEY, secret_hash TEXT NOT NULL UNIQUE, account INTEGER NOT NULL);
  CREATE TABLE replies (id INTEGER PRIMARY KEY, device INTEGER NOT NULL, request TEXT NOT NULL, reply TEXT NOT NULL,
                        UNIQUE (device, request));
  CREATE TABLE scores (board TEXT, account INTEGER, merit INTEGER NOT NULL, objective INTEGER NOT NULL,
                       duration INTEGER NOT NULL, PRIMARY KEY (account, board)) WITHOUT ROWID;
  CREATE INDEX scores_by_merit ON scores (board, merit DESC, account);
  CREATE TABLE orders (id TEXT PRIMARY KEY, account INTEGER NOT NULL, product TEXT NOT NULL);
  CREATE TABLE push (device INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, system TEXT NOT NULL, token TEXT NOT NULL);
  CREATE TABLE events (account INTEGER, name TEXT, count INTEGER NOT NULL, details TEXT NOT NULL,
                       PRIMARY KEY (account, name));
)";

// The column order is a contract with the SELECTs in FindScore and TopScores: account, merit,
// objective, duration, name, social_id.
Score ReadScore(const Database::Rows& row) {
  return {row.Long(0), row.Long(1), row.Int(2), row.Int(3), row.Text(4), row.Text(5)};
}

// No row gives nothing, but a NULL in the first column reads as 0. The number is copied out before
// the temporary Rows resets its statement.
std::optional<std::int64_t> FirstNumber(Database::Rows&& rows) {
  return rows.Next() ? std::optional(rows.Long(0)) : std::nullopt;
}

}  // namespace

Store::Store(const std::filesystem::path& file) : db(file) {
  // Taking the write lock before reading the version keeps two processes from both creating the
  // tables: the second waits, then sees the version that the first one set.
  db.Run("BEGIN IMMEDIATE");
  const std::int64_t version = FirstNumber(db.Query("PRAGMA user_version")).value_or(0);
  if (version == 0) {
    // The version is written in the same transaction as the tables, so a crash leaves either both
    // or neither.
    db.RunScript(fmt::format("{} PRAGMA user_version = {}", kSchema, kSchemaVersion));
  } else if (version != kSchemaVersion) {
    // Throwing destroys `db`, and closing the connection rolls the open transaction back.
    throw DatabaseError(fmt::format("{} has schema version {}, not {}", file.string(), version, kSchemaVersion));
  }
  db.Run("COMMIT");
}

std::optional<Device> Store::FindDevice(std::string_view secretHash) {
  auto rows = db.Query("SELECT id, account FROM devices WHERE secret_hash = ?", {secretHash});
  if (!rows.Next()) return std::nullopt;
  return Device{rows.Long(0), rows.Long(1)};
}

Device Store::AddDevice(std::string_view secretHash, AccountId account) {
  db.Run("INSERT INTO devices (secret_hash, account) VALUES (?, ?)", {secretHash, account});
  return {db.LastRowId(), account};
}

// The row is updated first, so if that throws, the caller's `device` still matches the database.
void Store::MoveDevice(Device& device, AccountId account) {
  db.Run("UPDATE devices SET account = ? WHERE id = ?", {account, device.id});
  device.account = account;
}

std::optional<std::string> Store::FindReply(const Device& device, std::string_view requestId) {
  auto rows = db.Query("SELECT reply FROM replies WHERE device = ? AND request = ?", {device.id, requestId});
  return rows.Next() ? std::optional(rows.Text(0)) : std::nullopt;
}

// A second reply to the same request of a device breaks the UNIQUE constraint and throws, so
// FindReply has to be asked first.
void Store::KeepReply(const Device& device, std::string_view requestId, std::string_view reply) {
  db.Run("INSERT INTO replies (device, request, reply) VALUES (?, ?, ?)", {device.id, requestId, reply});
  // Ids are shared by all devices, and a device is trimmed only when its own reply lands on a
  // multiple of 251, so it can hold more than kRepliesKept for a while. With a single device, id
  // 1004 is the first to delete anything: skipping the newest 1000 leads to id 4, and ids 1 to 4
  // go. With 1000 replies or fewer the subquery is NULL and nothing matches. The + in `+id` stops
  // SQLite from using the id order, which could walk through other devices' rows.
  if (db.LastRowId() % kRepliesBetweenTrims != 0) return;
  db.Run(
      "DELETE FROM replies WHERE device = ?1 AND "
      "id <= (SELECT id FROM replies WHERE device = ?1 ORDER BY +id DESC LIMIT 1 OFFSET ?2)",
      {device.id, kRepliesKept});
}

AccountId Store::AddAccount() {
  db.Run("INSERT INTO accounts (name, state) VALUES ('', '{}')");
  return db.LastRowId();
}

Account Store::LoadAccount(AccountId id) {
  auto rows = db.Query("SELECT name, social_id, state FROM accounts WHERE id = ?", {id});
  // A missing row and unparsable state end in the same exception.
  const auto state = rows.Next() ? Json::TryParse(rows.Text(2)) : std::nullopt;
  if (!state) throw DamagedDatabase(fmt::format("account {} is unreadable", id));
  auto account = FromJson<Account>(*state);
  // The id, name and social id come from the row and override whatever the JSON holds for them.
  account.id = id;
  account.name = rows.Text(0);
  account.socialId = rows.Text(1);
  return account;
}

void Store::SaveAccount(const Account& account) {
  // An empty social id is stored as NULL, because the unique index would let only one account have
  // ''. Text turns the NULL back into an empty string on loading.
  db.Run("UPDATE accounts SET name = ?, social_id = NULLIF(?, ''), state = ? WHERE id = ?",
         {account.name, account.socialId, ToJson(account).Dump(), account.id});
}

std::optional<AccountId> Store::FindLinkedAccount(std::string_view socialId) {
  return FirstNumber(db.Query("SELECT id FROM accounts WHERE social_id = ?", {socialId}));
}

void Store::PostScore(std::string_view board, const Score& score) {
  // In the WHERE, `merit` is the stored value. If that is 500, a new 500 changes nothing, while
  // 501 replaces merit, objective and duration together.
  db.Run(
      "INSERT INTO scores VALUES (?1, ?2, ?3, ?4, ?5) "
      "ON CONFLICT DO UPDATE SET merit = ?3, objective = ?4, duration = ?5 WHERE ?3 > merit",
      {board, score.account, score.merit, score.objective, score.duration});
}

std::optional<Score> Store::FindScore(std::string_view board, AccountId account) {
  auto rows = db.Query(
      "SELECT account, merit, objective, duration, name, social_id FROM scores JOIN accounts ON id = account "
      "WHERE board = ? AND account = ?",
      {board, account});
  return rows.Next() ? std::optional(ReadScore(rows)) : std::nullopt;
}

std::vector<Score> Store::TopScores(std::string_view board, int count) {
  // The index already has the wanted order, equal merits going by lower account id, so reading
  // stops after `count` rows. INDEXED BY makes the query fail if that index cannot be used,
  // instead of sorting the whole board.
  auto rows = db.Query(
      "SELECT account, merit, objective, duration, name, social_id FROM scores INDEXED BY scores_by_merit "
      "JOIN accounts ON id = account WHERE board = ? ORDER BY merit DESC, account LIMIT ?",
      {board, count});
  std::vector<Score> scores;
  while (rows.Next()) scores.push_back(ReadScore(rows));
  return scores;
}

int Store::RankOf(std::string_view board, const Score& score) {
  // The inner LIMIT ends the count at 999, which caps the rank at kLastRank. With two higher
  // scores the rank is 3, and equal merits share a rank.
  const auto better =
      FirstNumber(db.Query("SELECT count(*) FROM (SELECT 1 FROM scores WHERE board = ? AND merit > ? LIMIT ?)",
                           {board, score.merit, kLastRank - 1}));
  return static_cast<int>(better.value_or(0)) + 1;
}

bool Store::AddOrder(std::string_view orderId, AccountId account, std::string_view product) {
  // A known order id inserts nothing, so Run returns 0. The id alone decides, even if the account
  // or product differs.
  return db.Run("INSERT OR IGNORE INTO orders VALUES (?, ?, ?)", {orderId, account, product}) > 0;
}

void Store::RegisterPush(const Device& device, std::string_view id, std::string_view system, std::string_view token) {
  // REPLACE removes rows that clash on either key: the device's earlier registration, and another
  // device's row with the same `id`.
  db.Run("INSERT OR REPLACE INTO push VALUES (?, ?, ?, ?)", {device.id, id, system, token});
}

std::optional<std::int64_t> Store::FindPush(std::string_view id) {
  return FirstNumber(db.Query("SELECT device FROM push WHERE id = ?", {id}));
}

void Store::RemovePush(std::string_view id) { db.Run("DELETE FROM push WHERE id = ?", {id}); }

void Store::CountEvent(AccountId account, std::string_view name, std::string_view details) {
  // Unqualified `count` and `details` are the stored ones. Details "a" followed by '' leave a
  // count of 2 and "a".
  db.Run(
      "INSERT INTO events VALUES (?1, ?2, 1, ?3) "
      "ON CONFLICT DO UPDATE SET count = count + 1, details = iif(?3 = '', details, ?3)",
      {account, name, details});
}

}  // namespace Pelmar::Backend
