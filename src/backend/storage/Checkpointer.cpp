#include "backend/storage/Checkpointer.h"

#include <sqlite3.h>

namespace Pelmar::Backend {
namespace {

constexpr int kPagesWorthFolding = 1000;
constexpr int kMostLogPages = 30'000;

}  // namespace

Checkpointer::Checkpointer(sqlite3* connection) : writer(connection) {
  const auto hook = [](void* self, sqlite3*, const char*, int logPages) {
    static_cast<Checkpointer*>(self)->AfterCommit(logPages);
    return SQLITE_OK;
  };
  sqlite3_wal_hook(writer, hook, this);
}

Checkpointer::~Checkpointer() {
  sqlite3_wal_hook(writer, nullptr, nullptr);
  if (folding.valid()) folding.wait();
  sqlite3_close(folder);
}

void Checkpointer::AfterCommit(int logPages) {
  if (logPages >= kMostLogPages) {
    // The log starts over only once nothing is left in it, which under steady load takes a pause in the writing.
    if (folding.valid()) folding.wait();
    sqlite3_wal_checkpoint(writer, "main");
  } else if (logPages >= kPagesWorthFolding) {
    if (folding.valid() && folding.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return;
    folding = std::async(std::launch::async, [this] { Fold(); });
  }
}

// A failure here loses nothing: the pages stay in the log for the next attempt.
void Checkpointer::Fold() {
  if (!folder) {
    sqlite3_open_v2(sqlite3_db_filename(writer, "main"), &folder, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_exec(folder, "PRAGMA synchronous = FULL; PRAGMA journal_mode = WAL", nullptr, nullptr, nullptr);
  }
  if (sqlite3_wal_checkpoint(folder, "main") != SQLITE_OK) return;
  // SQLite syncs only when it has caught up, and would leave all of this to the writer's pause.
  sqlite3_file* file = nullptr;
  sqlite3_file_control(folder, "main", SQLITE_FCNTL_FILE_POINTER, static_cast<void*>(&file));
  if (file && file->pMethods) file->pMethods->xSync(file, SQLITE_SYNC_NORMAL);
}

}  // namespace Pelmar::Backend
