#include "engine/platform/sqlite/SqliteSettingsStore.h"

#include <fcntl.h>
#include <sys/stat.h>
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

#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/StorePath.h"
#include "engine/platform/sqlite/detail/SqliteHandles.h"
#include "engine/platform/sqlite/detail/SqliteOpen.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// "SlRu" in the file header marks the database as the game's.
constexpr int kApplicationId = 0x536C5275;
constexpr int kFormatVersion = 1;
// Long enough for the game and the store command to wait out each other's writes.
constexpr int kBusyTimeoutMilliseconds = 5000;
// A snapshot read is retried this often when the file changes under it, before it reads the
// way a running game's store is read.
constexpr int kSnapshotAttempts = 3;
// How much of a hand-edited value an error message quotes.
constexpr std::size_t kQuotedBytes = 40;

constexpr const char* kSelectSql = "SELECT key, value FROM settings WHERE key = ?1";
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
using Entries = std::vector<std::pair<std::string, int>>;

// errno of opening name for reading and writing, or 0. A missing file is created and removed
// again to find out. Only on the way to an error: closing a descriptor of a file drops the locks
// that this process's connections hold on it.
int OpenError(const fs::path& name) {
  int fd = ::open(name.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
  bool created = false;
  if (fd < 0 && errno == ENOENT) {
    fd = ::open(name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    created = fd >= 0;
  }
  if (fd < 0) return errno;
  ::close(fd);
  if (created) ::unlink(name.c_str());
  return 0;
}

// Which of the store's files cannot be opened, and why. SQLite, failing to open one for writing,
// tries again read-only and keeps that try's error: a log that is not there yet reads "No such
// file or directory" whatever stood in the way of making it.
std::string OpenFailure(const fs::path& path) {
  if (const int error = OpenError(path)) return std::strerror(error);
  for (const char* suffix : {"-wal", "-shm"}) {
    const fs::path companion = path.string() + suffix;
    if (const int error = OpenError(companion))
      return "cannot open " + companion.string() + ": " + std::strerror(error);
  }
  return {};
}

std::string Explain(sqlite3* database, const fs::path& path) {
  std::string explanation = sqlite3_errmsg(database);
  const int primaryCode = sqlite3_extended_errcode(database) & 0xff;
  const int systemError = sqlite3_system_errno(database);
  if (primaryCode == SQLITE_CANTOPEN) {
    if (const std::string failure = OpenFailure(path); !failure.empty())
      return explanation + " (" + failure + ")";
  }
  // The system's reason (permission denied, disk full, ...) is what tells the player what to fix.
  if ((primaryCode == SQLITE_CANTOPEN || primaryCode == SQLITE_IOERR) && systemError != 0) {
    explanation += std::string(" (") + std::strerror(systemError) + ")";
  }
  return explanation;
}

[[noreturn]] void ThrowStoreError(sqlite3* database, const fs::path& path, const std::string& action) {
  throw StoreError(StorePrefix(path) + ": cannot " + action + ": " + Explain(database, path));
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
// Throws DamagedStore when the file does not start as an SQLite database.
void RequireSqliteHeader(const fs::path& path) {
  static constexpr std::string_view kMagic{"SQLite format 3\0", 16};
  Database database;
  if (sqlite::OpenPath(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE, database) != SQLITE_OK) {
    ThrowStoreError(database.get(), path, "open it");
  }
  sqlite3_file* file = nullptr;
  if (sqlite3_file_control(database.get(), "main", SQLITE_FCNTL_FILE_POINTER, &file) != SQLITE_OK || !file ||
      !file->pMethods) {
    throw StoreError(StorePrefix(path) + ": cannot read its header");
  }
  std::array<char, kMagic.size()> header{};
  const int read = file->pMethods->xRead(file, header.data(), static_cast<int>(header.size()), 0);
  if (read == SQLITE_IOERR_SHORT_READ) throw DamagedStore("is not a SQLite database (it is too short)");
  if (read != SQLITE_OK) throw StoreError(StorePrefix(path) + ": cannot read its header");
  if (std::string_view(header.data(), header.size()) != kMagic) throw DamagedStore("is not a SQLite database");
}

// SQLite would only say "unable to open" or "readonly database"; name what is wrong instead.
// SQLite keeps its log and index beside the file, so the game needs a folder it may write in.
void RequireWritableFolder(const fs::path& path) {
  const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
  if (faccessat(AT_FDCWD, folder.c_str(), W_OK | X_OK, AT_EACCESS) != 0) {
    throw StoreError(StorePrefix(path) + ": cannot write in its folder " + folder.string() + " (" +
                     std::strerror(errno) + ")");
  }
}

// A file the player may not read (mode 000, another user's) is not damaged: it is left as it is.
void RequireReadable(const fs::path& path) {
  if (faccessat(AT_FDCWD, path.c_str(), R_OK, AT_EACCESS) != 0) {
    throw StoreError(StorePrefix(path) + ": cannot read it (" + std::strerror(errno) + ")");
  }
}

// Only a regular file with content that is not a database is damage; anything else at the path
// is an error that leaves it where it is.
void RequireUsableFile(const fs::path& path) {
  if (InspectStorePlace(path) == StorePlace::Missing) return;
  RequireReadable(path);
  std::error_code error;
  // SQLite, given a file that is no database, would still rewrite a -shm index lying beside it.
  if (fs::file_size(path, error) > 0) RequireSqliteHeader(path);
}

Database OpenDatabase(const fs::path& path) {
  Database database;
  if (sqlite::OpenPath(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_EXRESCODE, database) !=
      SQLITE_OK) {
    ThrowStoreError(database.get(), path, "open it");
  }
  // SQLite opens read-only what it could not open for writing, whatever the reason was.
  if (sqlite3_db_readonly(database.get(), "main") == 1) {
    const int error = OpenError(path);
    throw StoreError(StorePrefix(path) +
                     ": cannot write it: " + (error != 0 ? std::strerror(error) : "the file is read-only"));
  }
  sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
  // Until the file is known to be ours, closing must not fold its write-ahead log into it:
  // a damaged file is moved aside exactly as it was found.
  sqlite3_db_config(database.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  return database;
}

// Another program's database is no damage: moving it aside would break that program.
[[noreturn]] void ThrowForeign(const fs::path& path, const std::string& why) {
  throw StoreError(StorePrefix(path) + " is another program's database (" + why +
                   "); it is left as it is: move it away, or give the game another file with --store");
}

// True when the file holds nothing yet, false when it is our store. Throws StoreError for
// another program's database or a store of a newer game, DamagedStore when our store is damaged.
// Only reads, so a file found damaged is left untouched.
bool InspectSnapshot(sqlite3* database, const fs::path& path) {
  const int applicationId = QueryInt(database, "PRAGMA application_id", path);
  if (applicationId == 0) {
    if (QueryInt(database, "SELECT count(*) FROM sqlite_schema", path) == 0) return true;
    ThrowForeign(path, "it has tables but is not marked as the game's");
  }
  if (applicationId != kApplicationId) ThrowForeign(path, "application id " + std::to_string(applicationId));
  const std::string check = QueryText(database, "PRAGMA quick_check(1)", path);
  if (check != "ok") throw DamagedStore("fails its integrity check (" + check + ")");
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
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), 0));
  const std::string mode = text == nullptr ? std::string() : text;
  // The switch is committed only as the statement ends, and a failure of that commit would
  // otherwise go unseen, leaving the store in its old mode.
  if (sqlite3_step(statement.get()) != SQLITE_DONE) {
    ThrowOpeningError(database, path, "switch it to write-ahead logging");
  }
  if (mode != "wal") {
    throw StoreError(StorePrefix(path) + ": cannot switch it to write-ahead logging (it stays in " + mode +
                     " mode)");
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

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text == nullptr ? std::string()
                         : std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)));
}

int ReadValue(sqlite3_stmt* statement, int column) {
  const sqlite3_int64 stored = sqlite3_column_int64(statement, column);
  return static_cast<int>(
      std::clamp<sqlite3_int64>(stored, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

bool HoldsInteger(sqlite3_stmt* statement, int column) {
  return sqlite3_column_type(statement, column) == SQLITE_INTEGER;
}

// A short, printable excerpt in quotes: a hand-edited file may hold anything.
std::string Quoted(std::string_view text) {
  static constexpr std::string_view kHex = "0123456789abcdef";
  std::string quoted = "'";
  for (const char character : text.substr(0, kQuotedBytes)) {
    const auto byte = static_cast<unsigned char>(character);
    if (byte < 0x20 || byte == 0x7f || byte == '\\') {
      quoted.append("\\x").append(1, kHex[byte >> 4]).append(1, kHex[byte & 0xf]);
    } else {
      quoted += character;
    }
  }
  return quoted + (text.size() > kQuotedBytes ? "...'" : "'");
}

std::string DescribeNonInteger(sqlite3_stmt* statement, int column) {
  switch (sqlite3_column_type(statement, column)) {
    case SQLITE_FLOAT:
      return "the number " + ColumnText(statement, column);
    case SQLITE_TEXT:
      return "the text " + Quoted(ColumnText(statement, column));
    case SQLITE_BLOB:
      return std::to_string(sqlite3_column_bytes(statement, column)) + " bytes of binary data";
    default:
      return "no value";
  }
}

// The row a statement stands on, its key in column 0 and its value in column 1.
SqliteSettingsStore::Row ReadRow(sqlite3_stmt* statement, const fs::path& path) {
  SqliteSettingsStore::Row row{ColumnText(statement, 0), std::nullopt, {}};
  if (HoldsInteger(statement, 1)) {
    row.value = ReadValue(statement, 1);
  } else {
    row.error = StorePrefix(path) + ": the value of " + Quoted(row.key) + " is " +
                DescribeNonInteger(statement, 1) + ", not a whole number";
  }
  return row;
}

// Every row of a statement that selects key and value.
std::vector<SqliteSettingsStore::Row> ReadRows(sqlite3_stmt* statement, const fs::path& path, int& result) {
  std::vector<SqliteSettingsStore::Row> rows;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) rows.push_back(ReadRow(statement, path));
  return rows;
}

Entries IntegerEntries(const std::vector<SqliteSettingsStore::Row>& rows) {
  Entries entries;
  for (const auto& row : rows) {
    if (row.value) entries.emplace_back(row.key, *row.value);
  }
  return entries;
}

// The settings of a file known to be there, read through a connection of its own that writes
// nothing; uriParameters as for OpenPath.
Entries ReadEntries(const fs::path& path, std::string_view uriParameters) {
  Database database;
  if (sqlite::OpenPath(path, SQLITE_OPEN_READONLY | SQLITE_OPEN_EXRESCODE, database, uriParameters) !=
      SQLITE_OK) {
    ThrowStoreError(database.get(), path, "open it");
  }
  sqlite3_busy_timeout(database.get(), kBusyTimeoutMilliseconds);
  Execute(database.get(), "BEGIN", path);
  if (InspectSnapshot(database.get(), path)) return {};
  const Statement selectAll = Prepare(database.get(), kSelectAllSql);
  if (!selectAll) {
    throw DamagedStore("lacks the settings table the game expects (" +
                       std::string(sqlite3_errmsg(database.get())) + ")");
  }
  int result = SQLITE_DONE;
  Entries entries = IntegerEntries(ReadRows(selectAll.get(), path, result));
  if (result != SQLITE_DONE) ThrowStoreError(database.get(), path, "read its settings");
  return entries;
}

// What tells whether a file was written between two looks at it.
struct FileStamp {
  dev_t device = 0;
  ino_t inode = 0;
  off_t size = 0;
  long long modifiedNanoseconds = 0;
  long long changedNanoseconds = 0;
  bool operator==(const FileStamp&) const = default;
};

long long Nanoseconds(const timespec& time) { return time.tv_sec * 1'000'000'000LL + time.tv_nsec; }

FileStamp StampOf(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return {};
  return {status.st_dev, status.st_ino, status.st_size, Nanoseconds(status.st_mtim), Nanoseconds(status.st_ctim)};
}

// A store some connection has open, or one whose last user was killed, has its log or index
// beside it; a cleanly closed one has neither.
bool HasCompanions(const fs::path& path) {
  std::error_code ignored;
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::symlink_status(fs::path(path.string() + suffix), ignored).type() != fs::file_type::not_found) {
      return true;
    }
  }
  return false;
}

bool UnchangedSince(const fs::path& path, const FileStamp& before) {
  return !HasCompanions(path) && StampOf(path) == before;
}

// Reads a cleanly closed store as an unchanging file, which needs no log or index beside it and so
// creates none. Nothing when a game opened or wrote the file meanwhile and the read may be torn.
std::optional<Entries> ReadClosedStore(const fs::path& path) {
  const FileStamp before = StampOf(path);
  try {
    Entries entries = ReadEntries(path, "immutable=1");
    if (UnchangedSince(path, before)) return entries;
  } catch (const DamagedStore&) {
    if (UnchangedSince(path, before)) throw;
  }
  return std::nullopt;
}

// A cleanly closed file is first looked at as it lies, through a connection that creates nothing
// beside it (to read a store in write-ahead-log mode SQLite makes a -wal and -shm), so that a file
// refused or moved aside gains nothing of ours. What is found counts only when no game opened or
// wrote the file meanwhile; otherwise the file is looked at again as a store in use.
void InspectClosedFile(const fs::path& path) {
  std::error_code error;
  const std::uintmax_t size = fs::file_size(path, error);
  if (error || size == 0 || HasCompanions(path)) return;
  const FileStamp before = StampOf(path);
  try {
    ReadEntries(path, "immutable=1");
  } catch (const StoreError&) {
    if (UnchangedSince(path, before)) throw;
  } catch (const DamagedStore&) {
    if (UnchangedSince(path, before)) throw;
  }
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
  // As Make, moving a damaged file aside first; throws StoreError only.
  static std::unique_ptr<Connection> Replace(const fs::path& path, std::ostream& diagnostics);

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

  // First, so that its descriptor of the file is closed after the connection's.
  StoreLock lock;
  fs::path path;
  Database database;
  Statement select;
  Statement upsert;
  Statement selectAll;
};

std::unique_ptr<SqliteSettingsStore::Connection> SqliteSettingsStore::Connection::Make(const fs::path& path) {
  RequireWritableFolder(path);
  RequireUsableFile(path);
  InspectClosedFile(path);
  auto connection = std::make_unique<Connection>();
  connection->path = path;
  connection->database = OpenDatabase(path);
  sqlite3* database = connection->database.get();
  if (IsBrandNew(database, path)) Execute(database, CreateSchemaSql(), path);
  // Preparing checks the table's shape before anything else is written to the file.
  connection->PrepareStatements();
  // Only once the file has content: on an empty one SQLite answers "wal" before it has written
  // anything, and a failure of the write that follows would leave the store in the old mode.
  EnableWriteAheadLog(database, path);
  Execute(database, "PRAGMA synchronous = NORMAL", path);
  sqlite3_db_config(database, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return connection;
}

std::unique_ptr<SqliteSettingsStore::Connection> SqliteSettingsStore::Connection::Replace(
    const fs::path& path, std::ostream& diagnostics) {
  // Before any folder is made: a path no store can be at is left exactly as it is.
  InspectStorePlace(path);
  CreateFolderFor(path);
  try {
    return Make(path);
  } catch (const DamagedStore& damage) {
    const fs::path aside = MoveAsideAsDamaged(path, std::chrono::system_clock::now());
    diagnostics << StorePrefix(path) << ' ' << OneLine(damage.what()) << "; moved it aside to "
                << aside.string() << " and started an empty store\n";
  }
  try {
    return Make(path);
  } catch (const DamagedStore& damage) {
    throw StoreError(StorePrefix(path) + ' ' + damage.what() + " even after the old file was moved aside");
  }
}

std::unique_ptr<SqliteSettingsStore> SqliteSettingsStore::Open(const fs::path& path,
                                                               std::ostream& diagnostics,
                                                               std::optional<StoreLock::Kind> lock) {
  auto connection = Connection::Replace(path, diagnostics);
  // Once the file at path is the one that stays.
  if (lock) connection->lock.Take(path, *lock);
  return std::make_unique<SqliteSettingsStore>(OpenKey{}, std::move(connection));
}

std::vector<std::pair<std::string, int>> SqliteSettingsStore::ReadSnapshot(const fs::path& path) {
  if (InspectStorePlace(path) == StorePlace::Missing) return {};
  try {
    RequireUsableFile(path);
    for (int attempt = 0; attempt < kSnapshotAttempts; ++attempt) {
      if (HasCompanions(path)) break;
      if (auto entries = ReadClosedStore(path)) return *std::move(entries);
    }
    return ReadEntries(path, {});
  } catch (const DamagedStore& damage) {
    throw StoreError(StorePrefix(path) + ' ' + OneLine(damage.what()));
  }
}

SqliteSettingsStore::SqliteSettingsStore(OpenKey, std::unique_ptr<Connection> connection)
    : connection_(std::move(connection)) {}

SqliteSettingsStore::~SqliteSettingsStore() = default;

int SqliteSettingsStore::ReadInt(std::string_view key, int defaultValue) const {
  const std::optional<Row> row = Find(key);
  return row && row->value ? *row->value : defaultValue;
}

void SqliteSettingsStore::WriteInt(std::string_view key, int value) {
  sqlite3_stmt* upsert = connection_->upsert.get();
  const StatementUse use(upsert);
  BindKey(upsert, key);
  sqlite3_bind_int(upsert, 2, value);
  if (sqlite3_step(upsert) != SQLITE_DONE) connection_->Fail("save " + std::string(key));
}

void SqliteSettingsStore::WriteInts(std::span<const std::pair<std::string_view, int>> values) {
  sqlite3* database = connection_->database.get();
  // Immediate, so that the commit cannot find another writer in its way.
  if (sqlite3_exec(database, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) {
    connection_->Fail("start saving several settings at once");
  }
  try {
    for (const auto& [key, value] : values) WriteInt(key, value);
    if (sqlite3_exec(database, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
      connection_->Fail("save several settings at once");
    }
  } catch (const StoreError&) {
    sqlite3_exec(database, "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

std::vector<std::pair<std::string, int>> SqliteSettingsStore::Entries() const { return IntegerEntries(Rows()); }

std::vector<SqliteSettingsStore::Row> SqliteSettingsStore::Rows() const {
  sqlite3_stmt* selectAll = connection_->selectAll.get();
  const StatementUse use(selectAll);
  int result = SQLITE_DONE;
  std::vector<Row> rows = ReadRows(selectAll, connection_->path, result);
  if (result != SQLITE_DONE) connection_->Fail("list its settings");
  return rows;
}

std::optional<SqliteSettingsStore::Row> SqliteSettingsStore::Find(std::string_view key) const {
  sqlite3_stmt* select = connection_->select.get();
  const StatementUse use(select);
  BindKey(select, key);
  const int result = sqlite3_step(select);
  if (result == SQLITE_DONE) return std::nullopt;
  if (result != SQLITE_ROW) connection_->Fail("read " + std::string(key));
  return ReadRow(select, connection_->path);
}

}  // namespace engine
