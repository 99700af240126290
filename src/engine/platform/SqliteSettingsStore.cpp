#include "engine/platform/SqliteSettingsStore.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <limits>
#include <ostream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>

#include "engine/platform/detail/SqliteHandles.h"
#include "engine/platform/StoreError.h"
#include "engine/platform/StorePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "SlRu" in the file header marks the database as the game's.
constexpr int kApplicationId = 0x536C5275;
constexpr int kFormatVersion = 1;
// Long enough for the game and the store command to wait out each other's writes.
constexpr int kBusyTimeoutMilliseconds = 5000;

constexpr const char* kSelectSql = "SELECT value FROM settings WHERE key = ?1";
constexpr const char* kUpsertSql =
    "INSERT INTO settings(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kSelectAllSql = "SELECT key, value FROM settings ORDER BY key";

std::string CreateSchemaSql() {
  // Idempotent, so two processes creating the same new store at once both succeed.
  return "BEGIN IMMEDIATE;"
         "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value INTEGER NOT NULL);"
         "PRAGMA application_id = " +
         std::to_string(kApplicationId) + ";PRAGMA user_version = " + std::to_string(kFormatVersion) +
         ";COMMIT;";
}

// The file's contents are not a store of ours; Open moves the file aside.
struct DamagedStore : std::runtime_error {
  using std::runtime_error::runtime_error;
};

using sqlite::Database;
using sqlite::Statement;
using sqlite::StatementUse;

std::string StorePrefix(const fs::path& path) { return "settings store " + path.string(); }

std::string Explain(sqlite3* database) {
  std::string explanation = sqlite3_errmsg(database);
  const int primaryCode = sqlite3_extended_errcode(database) & 0xff;
  const int systemError = sqlite3_system_errno(database);
  // The system's reason (permission denied, disk full, ...) is what tells the player what to fix.
  if ((primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_IOERR) && systemError != 0) {
    explanation += std::string(" (") + std::strerror(systemError) + ")";
  }
  return explanation;
}

[[noreturn]] void ThrowStoreError(sqlite3* database, const fs::path& path, const std::string& action) {
  throw StoreError(StorePrefix(path) + ": cannot " + action + ": " + Explain(database));
}

// While opening, a corrupt or foreign file is damage to move aside; anything else (a lock, the
// disk, permissions) is not the file's fault and must not cost the player the file.
[[noreturn]] void ThrowOpeningError(sqlite3* database, const fs::path& path, const std::string& action) {
  const int primaryCode = sqlite3_extended_errcode(database) & 0xff;
  if (primaryCode == SQLITE_NOTADB || primaryCode == SQLITE_CORRUPT) {
    throw DamagedStore("is not a valid database (" + std::string(sqlite3_errmsg(database)) + ")");
  }
  ThrowStoreError(database, path, action);
}

void Execute(sqlite3* database, const std::string& sql, const fs::path& path) {
  if (sqlite3_exec(database, sql.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
    ThrowOpeningError(database, path, "set it up");
  }
}

// Runs sql, which takes no parameters, up to its first row and returns SQLite's result.
int StepToFirstRow(sqlite3* database, const char* sql, Statement& statement) {
  sqlite3_stmt* raw = nullptr;
  const int prepared = sqlite3_prepare_v2(database, sql, -1, &raw, nullptr);
  statement.reset(raw);
  return prepared == SQLITE_OK ? sqlite3_step(raw) : prepared;
}

Statement QueryFirstRow(sqlite3* database, const char* sql, const fs::path& path) {
  Statement statement;
  if (StepToFirstRow(database, sql, statement) != SQLITE_ROW) ThrowOpeningError(database, path, "read it");
  return statement;
}

std::string QueryText(sqlite3* database, const char* sql, const fs::path& path) {
  const Statement statement = QueryFirstRow(database, sql, path);
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  return text == nullptr ? std::string() : std::string(text);
}

int QueryInt(sqlite3* database, const char* sql, const fs::path& path) {
  return sqlite3_column_int(QueryFirstRow(database, sql, path).get(), 0);
}

// Reads the header through SQLite's own file layer, never a descriptor of our own: POSIX locks
// belong to the process, so closing any other descriptor of the file would drop the locks of
// connections this process already holds on it (the game opens its store and its outbox), and
// another program closing the file would then take it for unused and delete the game's log.
bool StartsAsSqliteFile(const fs::path& path) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  sqlite3* raw = nullptr;
  const int opened = sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY, nullptr);
  const Database database(raw);
  sqlite3_file* file = nullptr;
  if (opened != SQLITE_OK ||
      sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    return false;
  }
  std::array<char, kMagic.size()> header{};
  return file->pMethods->xRead(file, header.data(), static_cast<int>(header.size()), 0) == SQLITE_OK &&
         std::string_view(header.data(), header.size()) == kMagic;
}

// SQLite would only say "unable to open" or "readonly database"; name what is wrong instead.
void RejectUnusablePlace(const fs::path& path) {
  // SQLite keeps its log and index beside the file, so even reading needs a writable folder.
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (access(folder.c_str(), W_OK | X_OK) != 0) {
    throw StoreError(StorePrefix(path) + ": cannot write in its folder " + folder.string() + " (" +
                     std::strerror(errno) + ")");
  }
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (status.type() == fs::file_type::not_found) return;
  if (error) throw StoreError(StorePrefix(path) + ": cannot look at it: " + error.message());
  if (fs::is_directory(status)) throw DamagedStore("is a directory, not a settings file");
  if (!fs::is_regular_file(status)) throw DamagedStore("is not a regular file");
  if (access(path.c_str(), R_OK) != 0) {
    throw DamagedStore(std::string("cannot be read (") + std::strerror(errno) + ")");
  }
  // SQLite, given a file that is no database, would still rewrite a -shm index lying beside it.
  if (fs::file_size(path, error) > 0 && !StartsAsSqliteFile(path)) {
    throw DamagedStore("is not a SQLite database");
  }
}

Database OpenDatabase(const fs::path& path) {
  sqlite3* raw = nullptr;
  const int result = sqlite3_open_v2(
      path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, nullptr);
  Database database(raw);
  if (result != SQLITE_OK) ThrowStoreError(database.get(), path, "open it");
  if (sqlite3_db_readonly(database.get(), "main") == 1) {
    throw StoreError(StorePrefix(path) + ": cannot write it: the file is read-only");
  }
  sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
  // Until the file is known to be ours, closing must not fold its write-ahead log into it:
  // a damaged file is moved aside exactly as it was found.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return database;
}

// True when the file holds nothing yet, false when it is our store; throws DamagedStore otherwise.
// Only reads, so a file found damaged is left untouched.
bool InspectSnapshot(sqlite3* database, const fs::path& path) {
  const int applicationId = QueryInt(database, "PRAGMA application_id", path);
  const std::string check = QueryText(database, "PRAGMA quick_check(1)", path);
  if (check != "ok") throw DamagedStore("fails its integrity check (" + check + ")");
  if (applicationId == 0) {
    if (QueryInt(database, "SELECT count(*) FROM sqlite_schema", path) == 0) return true;
    throw DamagedStore("is another program's database (it has tables but is not marked as the game's)");
  }
  if (applicationId != kApplicationId) {
    throw DamagedStore("is another program's database (application id " + std::to_string(applicationId) +
                       ")");
  }
  const int version = QueryInt(database, "PRAGMA user_version", path);
  if (version > kFormatVersion) {
    throw StoreError(StorePrefix(path) + " was written by a newer version of the game (format " +
                     std::to_string(version) + ")");
  }
  if (version != kFormatVersion) {
    throw DamagedStore("has an unknown format version " + std::to_string(version));
  }
  return false;
}

bool IsBrandNew(sqlite3* database, const fs::path& path) {
  // One read transaction: a store that another process is creating this very moment is seen
  // either empty or complete, never half made (which would look like another program's).
  Execute(database, "BEGIN", path);
  const bool brandNew = InspectSnapshot(database, path);
  Execute(database, "COMMIT", path);
  return brandNew;
}

// Switching a new file to write-ahead logging needs the file to itself, and SQLite reports it busy
// at once rather than waiting; so wait here as the busy timeout would.
void EnableWriteAheadLog(sqlite3* database, const fs::path& path) {
  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMilliseconds);
  Statement statement;
  int result = StepToFirstRow(database, "PRAGMA journal_mode = WAL", statement);
  while ((result & 0xff) == SQLITE_BUSY && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    result = StepToFirstRow(database, "PRAGMA journal_mode = WAL", statement);
  }
  if (result != SQLITE_ROW) ThrowOpeningError(database, path, "switch it to write-ahead logging");
  const auto* mode = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  if (mode == nullptr || std::string_view(mode) != "wal") {
    throw StoreError(StorePrefix(path) + ": cannot switch it to write-ahead logging");
  }
}

Statement Prepare(sqlite3* database, const char* sql) {
  sqlite3_stmt* raw = nullptr;
  sqlite3_prepare_v3(database, sql, -1, SQLITE_PREPARE_PERSISTENT, &raw, nullptr);
  return Statement(raw);
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // A null pointer would bind SQL NULL, so an empty key still gets a real (empty) text.
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

int ReadValue(sqlite3_stmt* statement, int column) {
  const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
  return static_cast<int>(
      std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool HoldsInteger(sqlite3_stmt* statement, int column) {
  return sqlite3_column_type(statement, column) == SQLITE_INTEGER;
}

// SQLite's integrity report comes in lines; the player gets one line per damaged file.
std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  return text;
}

void CreateFolderFor(const fs::path& path) {
  const fs::path folder = path.parent_path();
  if (folder.empty()) return;
  std::error_code error;
  fs::create_directories(folder, error);
  if (error)
    throw StoreError(StorePrefix(path) + ": cannot create its folder " + folder.string() + ": " +
                     error.message());
}

}  // namespace

struct SqliteSettingsStore::Connection {
  // Throws DamagedStore when the file at path is not a store of ours, StoreError when it cannot be used.
  static std::unique_ptr<Connection> Make(const fs::path& path);

  // Throws DamagedStore when the settings table is missing or has another shape.
  void PrepareStatements() {
    select = Prepare(database.get(), kSelectSql);
    upsert = Prepare(database.get(), kUpsertSql);
    selectAll = Prepare(database.get(), kSelectAllSql);
    if (!select || !upsert || !selectAll) {
      throw DamagedStore("lacks the settings table the game expects (" +
                         std::string(sqlite3_errmsg(database.get())) + ")");
    }
  }

  [[noreturn]] void Fail(const std::string& action) const { ThrowStoreError(database.get(), path, action); }

  fs::path path;
  Database database;
  Statement select;
  Statement upsert;
  Statement selectAll;
};

std::unique_ptr<SqliteSettingsStore::Connection> SqliteSettingsStore::Connection::Make(const fs::path& path) {
  RejectUnusablePlace(path);
  auto connection = std::make_unique<Connection>();
  connection->path = path;
  connection->database = OpenDatabase(path);
  sqlite3* database = connection->database.get();
  const bool brandNew = IsBrandNew(database, path);
  // Preparing checks the table's shape before anything is written to the file.
  if (!brandNew) connection->PrepareStatements();
  Execute(database, "PRAGMA synchronous = NORMAL", path);
  EnableWriteAheadLog(database, path);
  if (brandNew) {
    Execute(database, CreateSchemaSql(), path);
    connection->PrepareStatements();
  }
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& path,
                                                               std::ostream& diagnostics) {
  CreateFolderFor(path);
  try {
    return std::make_unique<SqliteSettingsStore>(OpenKey{}, Connection::Make(path));
  } catch (const DamagedStore& damage) {
    const fs::path aside = MoveAsideAsDamaged(path, std::chrono::system_clock::now());
    diagnostics << StorePrefix(path) << ' ' << OneLine(damage.what()) << "; moved it aside to "
                << aside.string() << " and started an empty store\n";
  }
  try {
    return std::make_unique<SqliteSettingsStore>(OpenKey{}, Connection::Make(path));
  } catch (const DamagedStore& damage) {
    throw StoreError(StorePrefix(path) + ' ' + damage.what() + " even after the old file was moved aside");
  }
}

std::vector<std::pair<std::string, int>> SqliteSettingsStore::ReadSnapshot(const fs::path& path) {
  std::error_code error;
  if (!fs::exists(path, error)) return {};
  try {
    RejectUnusablePlace(path);
    sqlite3* raw = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE, nullptr);
    Database database(raw);
    if (result != SQLITE_OK) ThrowStoreError(database.get(), path, "open it");
    sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
    Execute(database.get(), "BEGIN", path);
    if (InspectSnapshot(database.get(), path)) return {};
    Statement selectAll = Prepare(database.get(), kSelectAllSql);
    std::vector<std::pair<std::string, int>> entries;
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(selectAll.get())) == SQLITE_ROW) {
      if (!HoldsInteger(selectAll.get(), 1)) continue;
      const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(selectAll.get(), 0));
      entries.emplace_back(
          std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(selectAll.get(), 0))),
          ReadValue(selectAll.get(), 1));
    }
    if (step != SQLITE_DONE) ThrowStoreError(database.get(), path, "read its settings");
    return entries;
  } catch (const DamagedStore& damage) {
    throw StoreError(StorePrefix(path) + ' ' + OneLine(damage.what()));
  }
}

SqliteSettingsStore::SqliteSettingsStore(OpenKey, std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::GetInt(std::string_view key, int defaultValue) const {
  sqlite3_stmt* select = connection_->select.get();
  const StatementUse use(select);
  BindKey(select, key);
  const int result = sqlite3_step(select);
  if (result == SQLITE_DONE) return defaultValue;
  if (result != SQLITE_ROW) connection_->Fail("read " + std::string(key));
  return HoldsInteger(select, 0) ? ReadValue(select, 0) : defaultValue;
}

void SqliteSettingsStore::SetInt(std::string_view key, int value) {
  sqlite3_stmt* upsert = connection_->upsert.get();
  const StatementUse use(upsert);
  BindKey(upsert, key);
  sqlite3_bind_int(upsert, 2, value);
  if (sqlite3_step(upsert) != SQLITE_DONE) connection_->Fail("save " + std::string(key));
}

std::vector<std::pair<std::string, int>> SqliteSettingsStore::Entries() const {
  sqlite3_stmt* selectAll = connection_->selectAll.get();
  const StatementUse use(selectAll);
  std::vector<std::pair<std::string, int>> entries;
  int result = SQLITE_ROW;
  while ((result = sqlite3_step(selectAll)) == SQLITE_ROW) {
    if (!HoldsInteger(selectAll, 1)) continue;
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(selectAll, 0));
    entries.emplace_back(std::string(key, static_cast<std::size_t>(sqlite3_column_bytes(selectAll, 0))),
                         ReadValue(selectAll, 1));
  }
  if (result != SQLITE_DONE) connection_->Fail("list its settings");
  return entries;
}

}  // namespace engine
