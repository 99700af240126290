/*
 * Tests the settings stores, first through a contract that the in-memory and the SQLite store both
 * have to meet, then through what the SQLite store does with its file. The file tests work in
 * temporary folders and prepare a progress.db that is missing, empty, damaged, foreign, read-only
 * or in use. Where opening may refuse or move a file, they compare names and bytes from before and
 * after. Others fork children or run a separate program to check simultaneous creation, a kill
 * during writing and sharing. The snapshot tests check that reading leaves no trace.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/MemorySettingsStore.h"
#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/SqliteAnalyticsOutbox.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "engine/platform/sqlite/StorePath.h"
#include "support/PreparedProcess.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::SqliteSettingsStore;
using engine::StoreError;
using Entries = std::vector<std::pair<std::string, int>>;

// A fresh folder per test, removed afterwards even where a test took its permissions away.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (fs::temp_directory_path() / "settings-store-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temp folder");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    // The folder's own mode has to come first: without read and execute the loop below could not
    // look inside, and without write remove_all could not delete the entries.
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    for (const auto& entry : fs::recursive_directory_iterator(path_, ignored)) {
      fs::permissions(entry.path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    fs::remove_all(path_, ignored);
  }
  // A copy would remove the same folder a second time, possibly while the other object still uses
  // it.
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const fs::path& Path() const { return path_; }

 private:
  fs::path path_;
};

// A file that cannot be opened gives an empty string, just like an empty file, so only a
// comparison with non-empty text proves that the file is there.
std::string ReadFile(const fs::path& path) {
  std::ifstream stream(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Replaces any earlier content. The temporary stream is closed at the end of the statement, so the
// bytes are in the file when the function returns.
void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every file under folder by its path relative to folder, with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    // Directories are left out, so a snapshot does not show an empty folder that was added.
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = ReadFile(entry.path());
  }
  return files;
}

// The names in folder that a damaged store was moved to, companions left out.
std::vector<std::string> DamagedNames(const fs::path& folder) {
  // Matches progress.db.damaged-20261223T143005Z and the same name ending in -3, but not one
  // ending in -wal, since regex_match has to cover the whole name and the last part takes digits
  // only.
  static const std::regex kDamaged(R"(progress\.db\.damaged-\d{8}T\d{6}Z(-\d+)?)");
  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (std::regex_match(name, kDamaged)) names.push_back(name);
  }
  return names;
}

// A diagnostic is recorded as a failure but does not stop the test; the store is returned either
// way.
std::unique_ptr<SqliteSettingsStore> OpenSilently(const fs::path& path) {
  std::ostringstream diagnostics;
  auto store = SqliteSettingsStore::Open(path, diagnostics);
  EXPECT_EQ(diagnostics.str(), "") << "opening " << path;
  return store;
}

// --- What every store promises the game -------------------------------------------------------

using StoreFactory = std::function<std::unique_ptr<SettingsStore>(const fs::path& folder)>;

struct StoreKind {
  std::string name;
  StoreFactory make;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in its messages;
// otherwise it would fall back to dumping the object's bytes.
void PrintTo(const StoreKind& kind, std::ostream* stream) { *stream << kind.name; }

class SettingsStoreContract : public testing::TestWithParam<StoreKind> {
 protected:
  TempFolder folder_;
  // Has to stay declared after folder_: members are built in order and destroyed in reverse, so
  // the store is closed before its folder is removed.
  std::unique_ptr<SettingsStore> store_ = GetParam().make(folder_.Path());
};

TEST_P(SettingsStoreContract, ReadsTheLastValueWrittenAndTheDefaultForMissingKeys) {
  store_->SetInt("LEVEL", 3);
  store_->SetInt("LEVEL", 4);
  store_->SetInt("LOWEST", INT_MIN);
  store_->SetInt("HIGHEST", INT_MAX);
  store_->SetInt("NEGATIVE", -7);
  // A default string_view has a null data pointer and length zero. It has to address the same key
  // as "", which is how it is read back below.
  store_->SetInt(std::string_view(), 9);

  // The default differs from both written values, so a lookup that missed the key would show as
  // 42.
  EXPECT_EQ(store_->GetInt("LEVEL", 42), 4);
  EXPECT_EQ(store_->GetInt("LOWEST"), INT_MIN);
  EXPECT_EQ(store_->GetInt("HIGHEST"), INT_MAX);
  EXPECT_EQ(store_->GetInt("NEGATIVE"), -7);
  EXPECT_EQ(store_->GetInt(""), 9);
  EXPECT_EQ(store_->GetInt("MISSING"), 0);
  EXPECT_EQ(store_->GetInt("MISSING", 42), 42);
  EXPECT_EQ(store_->GetInt("level", 42), 42) << "keys are case-sensitive";
}

TEST_P(SettingsStoreContract, SetsSeveralValuesInTheirOrder) {
  store_->SetInt("KEPT", 1);
  // LEVEL comes twice, so the result shows whether the order was kept: the later 0 has to win over
  // the 1.
  const std::pair<std::string_view, int> values[] = {{"LEVEL", 1}, {"MUSIC", 1}, {"LEVEL", 0}};
  store_->SetInts(values);
  EXPECT_EQ(store_->Entries(), (Entries{{"KEPT", 1}, {"LEVEL", 0}, {"MUSIC", 1}}));
}

TEST_P(SettingsStoreContract, ABatchHoldsItsWritesBackUntilItCommitsThemInOne) {
  store_->SetInt("KEPT", 1);
  {
    SettingsStore::Batch batch(*store_);
    store_->SetInt("WEAPON_PROGRESS", 100);
    store_->SetInt("WEAPON_LEVEL", 1);
    {
      SettingsStore::Batch joined(*store_);
      store_->SetInt("WEAPON_PROGRESS", 0);
      // Committing the inner batch must not write anything yet, since it has joined the outer one;
      // Entries() below still lists only KEPT.
      joined.Commit();
    }
    // During a batch the two ways of reading differ: GetInt sees the pending writes, while Entries
    // lists committed values only.
    EXPECT_EQ(store_->GetInt("WEAPON_LEVEL"), 1) << "read back as written";
    // With 7 as the default, a result of 0 has to be the pending value and not a missing key.
    EXPECT_EQ(store_->GetInt("WEAPON_PROGRESS", 7), 0);
    EXPECT_EQ(store_->Entries(), (Entries{{"KEPT", 1}})) << "nothing committed while the batch is open";
    batch.Commit();
  }
  EXPECT_EQ(store_->Entries(), (Entries{{"KEPT", 1}, {"WEAPON_LEVEL", 1}, {"WEAPON_PROGRESS", 0}}));
}

TEST_P(SettingsStoreContract, ABatchGoneWithoutCommittingDropsItsWrites) {
  {
    SettingsStore::Batch batch(*store_);
    store_->SetInt("LEVEL", 3);
  }
  EXPECT_EQ(store_->GetInt("LEVEL", 42), 42);
  store_->SetInt("LEVEL", 4);
  EXPECT_EQ(store_->Entries(), (Entries{{"LEVEL", 4}})) << "later writes are committed at once again";
}

TEST_P(SettingsStoreContract, ListsEntriesSortedByKeyBytes) {
  const Entries written{{"b", 1}, {"\xC3\xA9", 2}, {"aa", 3}, {"B", 4}, {"_x", 5}, {"a", 6}};
  for (const auto& [key, value] : written) store_->SetInt(key, value);
  store_->SetInt("a", 7);

  // Bytes decide, not letters: B is 0x42, _ is 0x5F, a is 0x61, b is 0x62 and the accented letter
  // starts with 0xC3. That byte has to be compared as unsigned; as a signed char it would be
  // negative and sort first. A prefix such as a comes before aa.
  const Entries expected{{"B", 4}, {"_x", 5}, {"a", 7}, {"aa", 3}, {"b", 1}, {"\xC3\xA9", 2}};
  EXPECT_EQ(store_->Entries(), expected);
}

// The last lambda supplies the end of each test's name, such as Memory, and GoogleTest accepts
// only letters, digits and underscores there.
INSTANTIATE_TEST_SUITE_P(EveryStore, SettingsStoreContract,
                         testing::Values(StoreKind{"Memory",
                                                   [](const fs::path&) {
                                                     return std::make_unique<engine::MemorySettingsStore>();
                                                   }},
                                         StoreKind{
                                             "Sqlite",
                                             [](const fs::path& folder) -> std::unique_ptr<SettingsStore> {
                                               return OpenSilently(folder / "progress.db");
                                             }}),
                         [](const testing::TestParamInfo<StoreKind>& info) { return info.param.name; });

// --- The SQLite store's file --------------------------------------------------------------------

TEST(SqliteSettingsStore, KeepsValuesAcrossReopeningFromAMissingOrEmptyFile) {
  for (const bool startEmptyFile : {false, true}) {
    SCOPED_TRACE(startEmptyFile ? "empty file" : "no file");
    const TempFolder folder;
    // Without a file neither parent folder exists, so opening has to create both. The empty-file
    // case makes them itself in order to place the file.
    const fs::path path = folder.Path() / "nested" / "deeper" / "progress.db";
    if (startEmptyFile) {
      fs::create_directories(path.parent_path());
      WriteFile(path, "");
    }
    {
      const auto store = OpenSilently(path);
      store->SetInt("LEVEL", 12);
      store->SetInt("LOWEST", INT_MIN);
      store->SetInt("HIGHEST", INT_MAX);
    }
    const auto reopened = OpenSilently(path);
    EXPECT_EQ(reopened->Entries(), (Entries{{"HIGHEST", INT_MAX}, {"LEVEL", 12}, {"LOWEST", INT_MIN}}));
    EXPECT_EQ(reopened->GetInt("MISSING", -5), -5);
    // An empty file counts as a new store and not as a damaged one, so nothing may have been
    // moved.
    EXPECT_TRUE(DamagedNames(path.parent_path()).empty());
  }
}

// A store of ours, closed so that all of it is in the main file.
void WriteStoreWithManyKeys(const fs::path& path) {
  const auto store = OpenSilently(path);
  // Hundreds of rows give the cases that cut the file in half or overwrite part of it some real
  // content to destroy.
  for (int index = 0; index < 400; ++index) store->SetInt("KEY_NUMBER_" + std::to_string(index), index);
}

// Overwrites the application id in the SQLite header (4 bytes, big-endian, at offset 68).
void MarkAs(const fs::path& path, unsigned applicationId) {
  // Opening for both input and output keeps the existing content; output alone would truncate the
  // file.
  std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
  file.seekp(68);
  // The highest byte goes first: 0x1234567 is written as 01 23 45 67.
  for (const int shift : {24, 16, 8, 0}) file.put(static_cast<char>((applicationId >> shift) & 0xffu));
}

struct DamageCase {
  const char* name;
  std::function<void(const fs::path& path)> damage;
};

TEST(SqliteSettingsStore, MovesADamagedFileAsideIntactAndStartsAnEmptyStore) {
  const std::vector<DamageCase> cases{
      {"random garbage bytes",
       [](const fs::path& path) {
         // A fixed seed produces the same garbage on every run, so a failure can be repeated.
         std::mt19937 random(7);
         std::string bytes(5000, '\0');
         for (char& byte : bytes) byte = static_cast<char>(random());
         WriteFile(path, bytes);
       }},
      {"garbage with its -wal and -shm companions",
       [](const fs::path& path) {
         WriteFile(path, "not a database at all");
         WriteFile(path.string() + "-wal", "a log of the damaged file");
         WriteFile(path.string() + "-shm", "its index");
       }},
      {"a store truncated mid-file",
       [](const fs::path& path) {
         WriteStoreWithManyKeys(path);
         fs::resize_file(path, fs::file_size(path) / 2);
       }},
      {"a store with a page overwritten",
       [](const fs::path& path) {
         WriteStoreWithManyKeys(path);
         std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
         // Overwrites bytes 8192 to 12287. The header at the start stays intact, so the file still
         // looks like a database and the damage shows only to a check that reads further.
         file.seekp(2 * 4096);
         file << std::string(4096, 'x');
       }},
      {"a file too short for a database header", [](const fs::path& path) { WriteFile(path, "SQLite"); }},
  };
  for (const DamageCase& damageCase : cases) {
    SCOPED_TRACE(damageCase.name);
    const TempFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    damageCase.damage(path);
    const auto before = Snapshot(folder.Path());

    std::ostringstream diagnostics;
    const auto store = SqliteSettingsStore::Open(path, diagnostics);

    const std::string message = diagnostics.str();
    // One newline means exactly one line of diagnostics, even where companions were moved along
    // with the main file.
    EXPECT_EQ(std::count(message.begin(), message.end(), '\n'), 1) << message;
    EXPECT_NE(message.find(path.string()), std::string::npos) << message;
    const auto damaged = DamagedNames(folder.Path());
    // Has to be an ASSERT, because damaged.front() below needs an element.
    ASSERT_EQ(damaged.size(), 1u);
    // The new store is open at this point, so its own files are in this snapshot too. Only the
    // names under which the old files should now lie are compared.
    const auto after = Snapshot(folder.Path());
    for (const auto& [name, bytes] : before) {
      // Keeps what follows the 11 characters of progress.db: progress.db-wal leaves -wal, which is
      // appended to the damaged name, and progress.db itself leaves nothing.
      const std::string movedName = damaged.front() + name.substr(std::string("progress.db").size());
      ASSERT_EQ(after.count(movedName), 1u) << name << " was not moved to " << movedName;
      EXPECT_TRUE(after.at(movedName) == bytes) << movedName << " differs from the original";
    }
    // Both counts are 1 where the case wrote companions and 0 elsewhere. A check that opened the
    // damaged file and left a log behind would give 1 against 0.
    for (const char* suffix : {"-wal", "-shm"}) {
      EXPECT_EQ(after.count(damaged.front() + suffix), before.count(std::string("progress.db") + suffix))
          << "the check of the damaged file left a " << suffix << " beside it";
    }
    EXPECT_EQ(store->Entries(), Entries{});
    store->SetInt("LEVEL", 2);
    EXPECT_EQ(OpenSilently(path)->GetInt("LEVEL"), 2);
  }
}

TEST(MoveAsideAsDamaged, TakesTheFirstFreeNameAndMovesTheCompanionsAlong) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  WriteFile(path, "main");
  WriteFile(path.string() + "-wal", "log");
  WriteFile(path.string() + "-shm", "index");
  const std::string stamped = path.string() + ".damaged-20261223T143005Z";
  WriteFile(stamped, "damaged earlier");
  // The plain stamped name is taken. The name ending in -2 is free itself, but its log name is
  // not, and moving the log there would overwrite this one. The first name free for all three
  // files is therefore the one ending in -3.
  WriteFile(stamped + "-2-wal", "an orphaned log");
  using namespace std::chrono;
  // The extra 900 ms check that the stamp is cut to whole seconds and not rounded: 14:30:05.9 has
  // to give 143005.
  const system_clock::time_point now = sys_days{2026y / December / 23} + 14h + 30min + 5s + 900ms;

  const fs::path aside = engine::MoveAsideAsDamaged(path, now);

  EXPECT_EQ(aside, stamped + "-3");
  EXPECT_EQ(ReadFile(stamped + "-3"), "main");
  EXPECT_EQ(ReadFile(stamped + "-3-wal"), "log");
  EXPECT_EQ(ReadFile(stamped + "-3-shm"), "index");
  EXPECT_EQ(ReadFile(stamped), "damaged earlier");
  EXPECT_EQ(ReadFile(stamped + "-2-wal"), "an orphaned log");
  EXPECT_FALSE(fs::exists(path));
  EXPECT_FALSE(fs::exists(path.string() + "-wal"));
  EXPECT_FALSE(fs::exists(path.string() + "-shm"));
}

// A refusal has to arrive as a StoreError that names the path, with diagnostics left empty. Any
// other exception type passes through and fails the calling test.
void ExpectStoreError(const fs::path& path) {
  std::ostringstream diagnostics;
  try {
    SqliteSettingsStore::Open(path, diagnostics);
    ADD_FAILURE() << "opened " << path;
  } catch (const StoreError& error) {
    EXPECT_NE(std::string(error.what()).find(path.string()), std::string::npos) << error.what();
  }
  EXPECT_EQ(diagnostics.str(), "");
}

TEST(SqliteSettingsStore, RefusesAPlaceWhoseFolderIsAFile) {
  const TempFolder folder;
  WriteFile(folder.Path() / "file", "a plain file");
  ExpectStoreError(folder.Path() / "file" / "progress.db");
  EXPECT_EQ(ReadFile(folder.Path() / "file"), "a plain file");
}

// A valid database that is not the game's, or a store of a newer game, is refused: nothing is
// moved, changed or added beside it, even while another program writes in it.
TEST(SqliteSettingsStore, RefusesAnotherProgramsDatabaseOrANewerStoreAndLeavesItAsItWas) {
  const std::vector<DamageCase> cases{
      {"another program's database",
       [](const fs::path& path) {
         WriteStoreWithManyKeys(path);
         // The file stays a complete store of ours apart from these four bytes, so the application
         // id alone has to cause the refusal.
         MarkAs(path, 0x1234567u);
       }},
      {"an unmarked database with tables",
       [](const fs::path& path) {
         WriteStoreWithManyKeys(path);
         // Zero is what SQLite leaves in a database that nobody marked. Together with existing
         // tables that means refusal, whereas an empty file is accepted as a new store.
         MarkAs(path, 0u);
       }},
      {"a store of a newer game",
       [](const fs::path& path) {
         WriteStoreWithManyKeys(path);
         std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
         file.seekp(60);  // the user version, big-endian
         // The length is given because the bytes contain zeros, at which a plain string insertion
         // would stop. The version becomes 2.
         file.write("\0\0\0\x02", 4);
       }},
  };
  for (const DamageCase& refused : cases) {
    SCOPED_TRACE(refused.name);
    const TempFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    refused.damage(path);
    const auto before = Snapshot(folder.Path());
    ExpectStoreError(path);
    // File names are compared along with the bytes, so a log or journal left beside the database
    // would fail here as well.
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST(SqliteSettingsStore, LeavesADatabaseThatAnotherProgramWritesInTheMiddleOfATransaction) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  const auto run = [&](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };
  // The table is committed on its own before BEGIN IMMEDIATE takes the write lock. The opening
  // below thus meets a foreign database with an unfinished transaction, and a locked file must not
  // be mistaken for a damaged one.
  ASSERT_EQ(run("CREATE TABLE notes(text TEXT); BEGIN IMMEDIATE; INSERT INTO notes VALUES('half done');"),
            SQLITE_OK);
  ExpectStoreError(path);
  // The commit can only succeed if the refused opening left neither a lock nor a change in its
  // way.
  EXPECT_EQ(run("COMMIT"), SQLITE_OK) << sqlite3_errmsg(other);
  sqlite3_close(other);
  EXPECT_TRUE(DamagedNames(folder.Path()).empty());
  // A -wal file here would mean that the refused opening had switched the other program's database
  // to write-ahead logging.
  EXPECT_FALSE(fs::exists(path.string() + "-wal"));
}

// Refused with an error that names the path, and nothing said on diagnostics.
bool Refused(const fs::path& path) {
  std::ostringstream diagnostics;
  try {
    SqliteSettingsStore::Open(path, diagnostics);
  } catch (const StoreError& error) {
    return std::string(error.what()).find(path.string()) != std::string::npos && diagnostics.str().empty();
  }
  return false;
}

// Runs check in a child that has left root's privileges (root writes into read-only folders):
// 0 when the check held, testing_support::kNotPrepared when privileges cannot be dropped here.
int StatusWithoutPrivileges(const std::function<bool()>& check) {
  const pid_t child = fork();
  // _exit skips the destructors and exit handlers copied from the parent; a normal return would
  // let the child delete the parent's temporary folder.
  if (child == 0) _exit(!testing_support::DropPrivileges() ? testing_support::kNotPrepared : check() ? 0 : 1);
  int status = 0;
  waitpid(child, &status, 0);
  // A child ended by a signal gives -1, which matches neither success nor kNotPrepared.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(SqliteSettingsStore, RefusesAReadOnlyFolderAndLeavesItsFileAlone) {
  // Under root the files are handed to nobody, the user the child is to become, so ownership
  // cannot be the reason for the refusal.
  const uid_t player = geteuid() == 0 ? testing_support::kNobody : geteuid();
  const std::vector<DamageCase> cases{
      {"no file yet", [](const fs::path&) {}},
      {"a store of ours", [](const fs::path& path) { OpenSilently(path)->SetInt("LEVEL", 3); }},
      {"a damaged file", [](const fs::path& path) { WriteFile(path, "garbage"); }},
  };
  for (const DamageCase& folderCase : cases) {
    SCOPED_TRACE(folderCase.name);
    const TempFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    folderCase.damage(path);
    // The player's own folder and files, so that only the folder's mode stands in the way.
    for (const fs::path& entry : {folder.Path(), path}) {
      if (fs::exists(entry)) {
        ASSERT_EQ(chown(entry.c_str(), player, player), 0);
      }
    }
    const auto before = Snapshot(folder.Path());
    // Read and execute still allow listing the folder and opening its files, but without write
    // nothing can be created, renamed or deleted there. That rules out a new store, a log beside
    // an old one and moving a damaged file aside.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec);

    const int status = StatusWithoutPrivileges([&] { return Refused(path); });

    // Leaves the whole test, since the remaining cases would need the same change of user.
    if (status == testing_support::kNotPrepared) GTEST_SKIP() << "root may not become nobody (setuid refused) here";
    EXPECT_EQ(status, 0) << "opened, or refused without naming " << path;
    EXPECT_EQ(Snapshot(folder.Path()), before);
  }
}

TEST(SqliteSettingsStore, TwoStoresOnOneFileSeeEachOthersWrites) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  const auto game = OpenSilently(path);
  const auto command = OpenSilently(path);

  game->SetInt("LEVEL", 1);
  // The store that reads was opened before this write, so a copy of the values loaded at opening
  // would give 0 here.
  EXPECT_EQ(command->GetInt("LEVEL"), 1);
  command->SetInt("MUSIC", 0);
  command->SetInt("LEVEL", 5);
  EXPECT_EQ(game->GetInt("LEVEL"), 5);
  game->SetInt("WEAPON_LEVEL", 2);
  EXPECT_EQ(command->Entries(), (Entries{{"LEVEL", 5}, {"MUSIC", 0}, {"WEAPON_LEVEL", 2}}));
  EXPECT_EQ(game->Entries(), command->Entries());
}

TEST(SqliteSettingsStore, ProcessesCreatingOneNewStoreAtOnceAllSucceed) {
  constexpr int kProcesses = 12;
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const TempFolder folder;
    const fs::path path = folder.Path() / "progress.db";
    // Serves as a starting signal: a read on it blocks as long as any process holds the write end
    // open.
    std::array<int, 2> go{};
    ASSERT_EQ(pipe(go.data()), 0);
    std::vector<pid_t> children;
    for (int index = 0; index < kProcesses; ++index) {
      const pid_t child = fork();
      ASSERT_NE(child, -1);
      if (child == 0) {
        // Without this the child's own copy of the write end would keep its read from ever
        // returning.
        close(go[1]);
        char ignored = 0;
        // All start together once the parent closes the pipe.
        if (read(go[0], &ignored, 1) != 0) _exit(3);
        // The exit code tells the parent what happened: 0 for success, 2 for an exception, 3 for
        // an unexpected result from the pipe and 4 for a diagnostic. The store is a temporary that
        // is closed before the code is chosen.
        try {
          std::ostringstream diagnostics;
          SqliteSettingsStore::Open(path, diagnostics)->SetInt("K" + std::to_string(index), index);
          _exit(diagnostics.str().empty() ? 0 : 4);
        } catch (...) {
          _exit(2);
        }
      }
      children.push_back(child);
    }
    close(go[0]);
    // Closes the parent's copy of the write end, the last one left once the children have closed
    // theirs, and so releases them.
    close(go[1]);
    for (const pid_t child : children) {
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "status " << status;
    }
    // Each child wrote a key of its own, K0 to K11, so a count of 12 shows that no process
    // replaced a file another had already written to.
    EXPECT_EQ(OpenSilently(path)->Entries().size(), static_cast<std::size_t>(kProcesses));
    EXPECT_TRUE(DamagedNames(folder.Path()).empty());
  }
}

// Runs in a forked child: writes K = next, next + 1, ... and reports each value once committed.
[[noreturn]] void WriteCountingUp(const fs::path& path, int reportFd) {
  try {
    std::ostringstream diagnostics;
    const auto store = SqliteSettingsStore::Open(path, diagnostics);
    // Continues from the stored value, so K keeps growing over the rounds; in a new store the
    // missing key reads as 0 and the first value written is 1.
    for (int value = store->GetInt("K") + 1;; ++value) {
      // The write has to come before the report: the parent relies on every value it receives
      // having been committed already.
      store->SetInt("K", value);
      if (write(reportFd, &value, sizeof value) != sizeof value) _exit(3);
    }
  } catch (...) {
    _exit(2);
  }
}

// Reads the child's reports until it has sent `before` of them, kills it, and returns the last one.
int KillAfterReports(pid_t child, int reportFd, int before) {
  int last = 0;
  int received = 0;
  int value = 0;
  // Keeps reading after the kill, because reports sent earlier may still wait in the pipe. The
  // loop ends when no write end is left open.
  while (read(reportFd, &value, sizeof value) == sizeof value) {
    last = value;
    // Equality makes the signal go out once, although later reports are still counted.
    if (++received == before) kill(child, SIGKILL);
  }
  return last;
}

TEST(SqliteSettingsStore, SurvivesTheProcessBeingKilledMidWrite) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    std::array<int, 2> report{};
    ASSERT_EQ(pipe(report.data()), 0);
    const pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
      close(report[0]);
      WriteCountingUp(path, report[1]);
    }
    // If the parent kept its own write end open, the reading loop would wait forever after the
    // child's death.
    close(report[1]);
    const int lastReported = KillAfterReports(child, report[0], 300);
    close(report[0]);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // The writer's loop has no end of its own, so any other ending means that a write or a report
    // failed.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
        << "the writer stopped by itself: " << status;

    // At least and not exactly: the child may die between committing a value and reporting it.
    // With 312 as the last report, the store may hold 312 or 313.
    EXPECT_GE(OpenSilently(path)->GetInt("K"), lastReported);
    EXPECT_TRUE(DamagedNames(folder.Path()).empty());
  }
}

}  // namespace

// Each file in folder with its bytes and modification time.
std::map<std::string, std::pair<std::string, fs::file_time_type>> FilesAndTimes(const fs::path& folder) {
  std::map<std::string, std::pair<std::string, fs::file_time_type>> files;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // The time reveals a file that was rewritten with the same bytes, which comparing the content
    // alone would miss.
    files[entry.path().filename().string()] = {ReadFile(entry.path()), fs::last_write_time(entry.path())};
  }
  return files;
}

TEST(SqliteSettingsStore, ASnapshotReadsWithoutWritingAnything) {
  TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  EXPECT_TRUE(SqliteSettingsStore::ReadSnapshot(path).empty());
  EXPECT_FALSE(fs::exists(path)) << "a missing store is not created";
  OpenSilently(path)->SetInt("LEVEL", 4);
  const auto closed = FilesAndTimes(folder.Path());
  ASSERT_EQ(closed.size(), 1u) << "a closed store has no log or index beside it";
  EXPECT_EQ(SqliteSettingsStore::ReadSnapshot(path), (Entries{{"LEVEL", 4}}));
  EXPECT_EQ(FilesAndTimes(folder.Path()), closed) << "a snapshot left a file changed or added";
  WriteFile(path, "not a store at all");
  // Unlike Open, which moves a damaged file aside and starts afresh, a snapshot throws and leaves
  // the file where it is.
  EXPECT_THROW(SqliteSettingsStore::ReadSnapshot(path), StoreError);
  EXPECT_EQ(ReadFile(path), "not a store at all");
  EXPECT_TRUE(DamagedNames(folder.Path()).empty()) << "nothing is moved aside";
}

TEST(SqliteSettingsStore, ASnapshotOfAStoreInUseHoldsItsLatestWrites) {
  TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  const auto game = OpenSilently(path);
  game->SetInt("LEVEL", 4);
  // A precondition of the test: with the value already in the main file, a snapshot that ignored
  // the log would pass too.
  ASSERT_TRUE(fs::exists(path.string() + "-wal")) << "the write is expected in the log, not yet in the file";
  EXPECT_EQ(SqliteSettingsStore::ReadSnapshot(path), (Entries{{"LEVEL", 4}}));
  // The second write shows that a later snapshot reads the store again and does not repeat the
  // first result.
  game->SetInt("LEVEL", 5);
  EXPECT_EQ(SqliteSettingsStore::ReadSnapshot(path), (Entries{{"LEVEL", 5}}));
}

// Another program (the store command) opening and closing the file while the game holds it
// open twice (its store and its analytics outbox) must not take the game's store for unused:
// if it did, it would delete the game's log and every later write of the game would be lost.
TEST(SqliteSettingsStore, WritesOfAGameHoldingTheFileTwiceSurviveAnotherProgramClosingIt) {
  const TempFolder folder;
  const fs::path path = folder.Path() / "progress.db";
  const auto game = OpenSilently(path);
  std::ostringstream diagnostics;
  // The second opening in the same process matters because POSIX file locks belong to the process:
  // closing any descriptor of a file drops all the locks the process holds on it.
  const auto outbox = engine::SqliteAnalyticsOutbox::Open(path, diagnostics);
  // A program of its own, not a fork: a forked child would inherit SQLite's view of the locks.
  const auto otherProgramReads = [&] {
    return testing_support::RunSliceRunner(folder.Path(), {"store", "get", "LEVEL", "--store", path.string()})
        .out;
  };
  // The key is still missing, so the command prints 0. The call matters more for its side effect:
  // the other program opens and closes the file before the game's first write.
  EXPECT_EQ(otherProgramReads(), "0\n");
  game->SetInt("LEVEL", 7);
  EXPECT_TRUE(fs::exists(path.string() + "-wal")) << "the game's log was deleted under it";
  // Reading through the other program shows that the value is in files both can reach, and not
  // just in a log that was deleted while the game still held it open.
  EXPECT_EQ(otherProgramReads(), "7\n") << "another program does not see what the game wrote";
}
