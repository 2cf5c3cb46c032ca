/*
 * Runs SQL over one SQLite connection and turns result codes into exceptions through Check. Query
 * binds values to a cached prepared statement and returns a Rows that steps it; Run steps such a
 * Rows once and discards it. The Checkpointer hooks into the same connection, so it is created
 * last and destroyed first.
 */
#include "backend/storage/Database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "backend/storage/Checkpointer.h"

namespace Pelmar::Backend {
namespace {

constexpr int kBusyMilliseconds = 2000;

void Check(int code) {
  if (code == SQLITE_OK) return;
  if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT) throw DamagedDatabase(sqlite3_errstr(code));
  throw DatabaseError(sqlite3_errstr(code));
}

}  // namespace

// Resetting ends the statement's read and frees the cached statement for its next Query.
Database::Rows::~Rows() { sqlite3_reset(statement); }

// Once this has returned false, stop calling: another step would start the statement over.
bool Database::Rows::Next() {
  const int code = sqlite3_step(statement);
  if (code != SQLITE_ROW && code != SQLITE_DONE) Check(code);
  return code == SQLITE_ROW;
}

std::int64_t Database::Rows::Long(int column) const { return sqlite3_column_int64(statement, column); }

std::string Database::Rows::Text(int column) const {
  // The text is fetched before its length because the fetch may convert the value. SQL NULL
  // becomes an empty string.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : "";
}

Database::Database(const std::filesystem::path& file) {
  try {
    Check(sqlite3_open_v2(file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                          nullptr));
    sqlite3_busy_timeout(connection, kBusyMilliseconds);
    RunScript("PRAGMA temp_store = MEMORY; PRAGMA cache_size = -32000");
    const bool logged = [this] {
      Rows mode = Query("PRAGMA journal_mode = WAL");
      return mode.Next() && mode.Text(0) == "wal";
    }();
    RunScript(logged ? "PRAGMA synchronous = NORMAL" : "PRAGMA synchronous = FULL");
    // A read opens the log, creating it if need be. SQLite syncs the log's header itself whenever it starts over.
    Query("SELECT count(*) FROM sqlite_schema").Next();
    if (logged) logFile = open(sqlite3_filename_wal(sqlite3_db_filename(connection, "main")), O_RDWR | O_CLOEXEC);
    if (logged && logFile < 0) throw DatabaseError(std::string("cannot open the log: ") + std::strerror(errno));
  } catch (const DatabaseError&) {
    // The destructor does not run when a constructor throws, so everything opened so far is
    // released here.
    if (logFile >= 0) close(logFile);
    for (const auto& entry : statements) sqlite3_finalize(entry.second);
    sqlite3_close(connection);
    throw;
  }
  checkpointer = std::make_unique<Checkpointer>(connection);
}

Database::~Database() {
  // This waits for a running fold, which still uses the connection. The statements go next, since
  // sqlite3_close refuses while one is left.
  checkpointer.reset();
  if (logFile >= 0) close(logFile);
  for (const auto& entry : statements) sqlite3_finalize(entry.second);
  sqlite3_close(connection);
}

Database::Rows Database::Query(const char* sql, std::initializer_list<Value> values) {
  // A new key starts as a null slot that the prepare fills. Rows from one literal share a
  // statement, so the earlier one must be gone before the literal is queried again.
  sqlite3_stmt*& statement = statements[sql];
  if (!statement) Check(sqlite3_prepare_v2(connection, sql, -1, &statement, nullptr));
  int index = 0;
  for (const Value& value : values) {
    if (const auto* text = std::get_if<std::string_view>(&value)) {
      const char* bytes = text->empty() ? "" : text->data();  // a null pointer would bind NULL
      // SQLite copies the text here, since the caller's view may end before the rows are read.
      Check(sqlite3_bind_text64(statement, ++index, bytes, text->size(), SQLITE_TRANSIENT, SQLITE_UTF8));
    } else {
      Check(sqlite3_bind_int64(statement, ++index, std::get<std::int64_t>(value)));
    }
  }
  return Rows(statement);
}

int Database::Run(const char* sql, std::initializer_list<Value> values) {
  Query(sql, values).Next();
  // After a statement such as BEGIN, this is still the count of the last INSERT, UPDATE or DELETE.
  return sqlite3_changes(connection);
}

void Database::RunScript(const std::string& sql) {
  Check(sqlite3_exec(connection, sql.c_str(), nullptr, nullptr, nullptr));
}

std::int64_t Database::LastRowId() const { return sqlite3_last_insert_rowid(connection); }

bool Database::InTransaction() const { return sqlite3_get_autocommit(connection) == 0; }

void Database::SyncLog() const {
  if (logFile >= 0 && fdatasync(logFile) != 0) throw DatabaseError(std::string("cannot sync: ") + std::strerror(errno));
}

}  // namespace Pelmar::Backend
