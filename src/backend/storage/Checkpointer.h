#pragma once

#include <future>

struct sqlite3;

namespace Pelmar::Backend {

/// Folds a connection's write-ahead log into its database on another thread. Left to SQLite, that scattered writing
/// would hold up every request for about as long as the commits themselves take.
class Checkpointer {
 public:
  explicit Checkpointer(sqlite3* connection);
  Checkpointer(const Checkpointer&) = delete;
  ~Checkpointer();

 private:
  void AfterCommit(int logPages);
  void Fold();

  sqlite3* writer;
  sqlite3* folder = nullptr;
  std::future<void> folding;
};

}  // namespace Pelmar::Backend
