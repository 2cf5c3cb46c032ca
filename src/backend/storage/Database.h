#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;
struct sqlite3_stmt;

namespace Pelmar::Backend {

class Checkpointer;

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The file is no database, or no longer one.
struct DamagedDatabase : DatabaseError {
  using DatabaseError::DatabaseError;
};

/// A SQLite file. For one thread at a time, except SyncLog; throws DatabaseError.
///
/// With a write-ahead log, a commit returns before the disk has it, so that the wait for the disk can overlap the next
/// transaction: a commit is durable once a SyncLog that began after it has returned. Without a log, a commit returns
/// once it is on disk.
class Database {
 public:
  using Value = std::variant<std::int64_t, std::string_view>;

  /// The result of a query, read row by row.
  class Rows {
   public:
    explicit Rows(sqlite3_stmt* running) : statement(running) {}
    Rows(const Rows&) = delete;
    ~Rows();

    bool Next();
    std::int64_t Long(int column) const;
    int Int(int column) const { return static_cast<int>(Long(column)); }
    std::string Text(int column) const;

   private:
    sqlite3_stmt* statement;
  };

  explicit Database(const std::filesystem::path& file);
  Database(const Database&) = delete;
  ~Database();

  /// `sql` is a string literal: its address finds the prepared statement.
  Rows Query(const char* sql, std::initializer_list<Value> values = {});
  /// Returns how many rows changed.
  int Run(const char* sql, std::initializer_list<Value> values = {});
  void RunScript(const std::string& sql);
  std::int64_t LastRowId() const;
  bool InTransaction() const;

  /// Makes every commit so far durable. Any thread may call it, also while another uses the connection.
  void SyncLog() const;

 private:
  sqlite3* connection = nullptr;
  int logFile = -1;  ///< the write-ahead log, opened for syncing only
  std::unique_ptr<Checkpointer> checkpointer;
  std::map<const char*, sqlite3_stmt*> statements;
};

}  // namespace Pelmar::Backend
