/*
 * Appends analytics reports as rows to a table in the settings file and reads them back in the
 * order they were queued. Open has the settings store set up the file, then makes a second
 * connection, creates the table and prepares one insert and one select that are kept for the
 * outbox's life. The report methods each fill a Report and hand it to Queue, which binds and steps
 * the insert; Pending steps the select. Failures while opening or reading throw StoreError,
 * whereas a failed insert is only written to diagnostics.
 */
#include "engine/platform/sqlite/SqliteAnalyticsOutbox.h"

#include <optional>
#include <ostream>
#include <string_view>

#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "engine/platform/sqlite/detail/SqliteHandles.h"
#include "engine/platform/sqlite/detail/SqliteOpen.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// As long as the settings store waits, so the two connections wait out each other's writes.
constexpr int kBusyTimeoutMilliseconds = 5000;

// SQLite fills in an INTEGER PRIMARY KEY left out of an insert, normally with one more than the
// largest in the table, so ordering by id gives the order of queueing.
constexpr const char* kCreateTableSql =
    "CREATE TABLE IF NOT EXISTS analytics_outbox("
    "id INTEGER PRIMARY KEY, at TEXT, kind TEXT, status TEXT, name TEXT, score INTEGER)";
// The time is taken by SQLite as the row is inserted, in UTC with milliseconds. The numbered
// parameters must stay in step with the indexes Queue binds.
constexpr const char* kInsertSql =
    "INSERT INTO analytics_outbox(at, kind, status, name, score) "
    "VALUES(strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), ?1, ?2, ?3, ?4)";
constexpr const char* kSelectAllSql =
    "SELECT id, at, kind, status, name, score FROM analytics_outbox ORDER BY id";

using sqlite::Database;
using sqlite::Statement;
using sqlite::StatementUse;

std::string OutboxPrefix(const fs::path& path) { return "analytics outbox in " + path.string(); }

// Call it straight after the failing SQLite call: sqlite3_errmsg describes the connection's most
// recent one.
[[noreturn]] void Fail(sqlite3* database, const fs::path& path, const std::string& action) {
  throw StoreError(OutboxPrefix(path) + ": cannot " + action + ": " + sqlite3_errmsg(database));
}

Database OpenDatabase(const fs::path& path) {
  Database database;
  // No creating: the settings store has just made the file, and one gone since is an error.
  if (sqlite::OpenPath(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_EXRESCODE, database) != SQLITE_OK) {
    Fail(database.get(), path, "open it");
  }
  sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
  return database;
}

// The result code is dropped because a failed prepare leaves raw null; callers must test the
// returned Statement and can still read the error from the connection.
Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return Statement(raw);
}

void Execute(sqlite3* database, const char* sql, const fs::path& path, const std::string& action) {
  if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) Fail(database, path, action);
}

// The store has switched the file to write-ahead logging already; this confirms it for our connection.
void RequireWriteAheadLog(sqlite3* database, const fs::path& path) {
  const Statement statement = Prepare(database, "PRAGMA journal_mode = WAL");
  if (!statement || sqlite3_step(statement.get()) != SQLITE_ROW) {
    Fail(database, path, "switch it to write-ahead logging");
  }
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  if (mode == nullptr || std::string_view(mode) != "wal") {
    throw StoreError(OutboxPrefix(path) + ": cannot switch it to write-ahead logging");
  }
}

std::optional<int> ColumnOptionalInt(sqlite3_stmt* statement, int column) {
  // The type has to be checked first, as sqlite3_column_int turns NULL into 0, which would look
  // like a real score.
  if (sqlite3_column_type(statement, column) == SQLITE_NULL) return std::nullopt;
  return sqlite3_column_int(statement, column);
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // SQL NULL comes back as an empty string, so callers cannot tell a missing name from an empty
  // one.
  if (text == nullptr) return {};
  return std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

// Binds text, or SQL NULL for a field the report does not have.
void BindOptional(sqlite3_stmt* statement, int index, const std::optional<std::string_view>& text) {
  if (!text) {
    sqlite3_bind_null(statement, index);
    return;
  }
  // A null pointer would bind SQL NULL, so an empty name still gets a real (empty) text.
  sqlite3_bind_text(statement, index, text->empty() ? "" : text->data(), static_cast<int>(text->size()),
                    SQLITE_STATIC);
}

}  // namespace

// Members are destroyed in reverse order, so the statements go before the database they were
// prepared on; keep database declared ahead of them.
struct SqliteAnalyticsOutbox::Connection {
  fs::path path;
  Database database;
  Statement insert;
  Statement selectAll;
};

// Holds views, not copies, and Queue binds them with SQLITE_STATIC, so the caller's text must stay
// alive until the insert has been stepped. It does, as Queue steps it before returning.
struct SqliteAnalyticsOutbox::Report {
  std::string_view kind;
  std::optional<std::string_view> status;
  std::optional<std::string_view> name;
  std::optional<int> score;
};

std::unique_ptr<SqliteAnalyticsOutbox> SqliteAnalyticsOutbox::Open(const fs::path& path,
                                                                   std::ostream& diagnostics) {
  // A table written into a file not yet marked as the game's would make the store later take
  // the whole file for another program's and move it aside.
  SqliteSettingsStore::Open(path, diagnostics);
  auto connection = std::make_unique<Connection>();
  connection->path = path;
  connection->database = OpenDatabase(path);
  sqlite3* database = connection->database.get();
  RequireWriteAheadLog(database, path);
  // With write-ahead logging, NORMAL syncs at checkpoints rather than at each commit: a power cut
  // may lose the latest reports but does not corrupt the file.
  Execute(database, "PRAGMA synchronous = NORMAL", path, "set it up");
  Execute(database, kCreateTableSql, path, "create its table");
  connection->insert = Prepare(database, kInsertSql);
  connection->selectAll = Prepare(database, kSelectAllSql);
  // Preparing resolves table and column names, so it has to follow the table's creation. IF NOT
  // EXISTS accepts an existing table whatever its columns; one without score, for example, is
  // caught here.
  if (!connection->insert || !connection->selectAll) {
    throw StoreError(OutboxPrefix(path) + ": its analytics_outbox table has another shape than the game's (" +
                     sqlite3_errmsg(database) + ")");
  }
  return std::make_unique<SqliteAnalyticsOutbox>(OpenKey{}, std::move(connection), diagnostics);
}

SqliteAnalyticsOutbox::SqliteAnalyticsOutbox(OpenKey, std::unique_ptr<Connection> connection,
                                             std::ostream& diagnostics)
    : connection_(std::move(connection)), diagnostics_(&diagnostics) {}

// Defined here because destroying the unique_ptr needs the complete Connection, which the header
// only declares.
SqliteAnalyticsOutbox::~SqliteAnalyticsOutbox() = default;

void SqliteAnalyticsOutbox::Initialize() { Queue({"initialize", std::nullopt, std::nullopt, std::nullopt}); }

void SqliteAnalyticsOutbox::ProgressionEvent(ProgressionStatus status, const std::string& name,
                                             std::optional<int> score) {
  Queue({"progression", ProgressionStatusText(status), name, score});
}

void SqliteAnalyticsOutbox::TrackingConsent(ConsentOutcome outcome) {
  Queue({"consent", ConsentOutcomeText(outcome), std::nullopt, std::nullopt});
}

void SqliteAnalyticsOutbox::Queue(const Report& report) {
  sqlite3_stmt* insert = connection_->insert.get();
  const StatementUse use(insert);
  BindOptional(insert, 1, report.kind);
  BindOptional(insert, 2, report.status);
  BindOptional(insert, 3, report.name);
  if (report.score) {
    sqlite3_bind_int(insert, 4, *report.score);
  } else {
    // Bound explicitly, since a statement's reset by itself keeps old bindings and a consent
    // report could then carry the score of the progression report before it.
    sqlite3_bind_null(insert, 4);
  }
  // Outside a transaction the insert commits as it finishes, so SQLITE_DONE means the row is kept.
  // If the other connection is writing, this call may wait up to the busy timeout.
  if (sqlite3_step(insert) != SQLITE_DONE) {
    *diagnostics_ << OutboxPrefix(connection_->path) << ": cannot queue a " << report.kind
                  << " report: " << sqlite3_errmsg(connection_->database.get()) << '\n';
  }
}

std::vector<OutboxEntry> SqliteAnalyticsOutbox::Pending() const {
  sqlite3_stmt* selectAll = connection_->selectAll.get();
  const StatementUse use(selectAll);
  std::vector<OutboxEntry> entries;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(selectAll)) == SQLITE_ROW) {
    entries.push_back({sqlite3_column_int64(selectAll, 0), ColumnText(selectAll, 1), ColumnText(selectAll, 2),
                       ColumnText(selectAll, 3), ColumnText(selectAll, 4), ColumnOptionalInt(selectAll, 5)});
  }
  // The loop also ends on an error; only SQLITE_DONE shows that the list is complete, and a
  // partial one is thrown away.
  if (result != SQLITE_DONE) Fail(connection_->database.get(), connection_->path, "read its reports");
  return entries;
}

}  // namespace engine
