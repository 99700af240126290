/*
 * Runs the slice-runner program as a separate process with its store command and checks the exit
 * code, the two output streams and what ends up in the database. The fixture gives each test a
 * scratch folder and a store path inside it, which its helpers add to the arguments. Exit code 0
 * means done, 1 that the store could not do it, and 2 that the command line was wrong. Some tests
 * also open the database directly, to prepare it or to check it without trusting the command's own
 * answer. The last one forks a second writer and steers it through pipes.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "support/PreparedProcess.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::EnvironmentChange;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// Quotes each argument, so that an empty one or one with spaces can be seen in a failure:
// slice-runner 'store' 'set' '' '5'.
std::string Describe(const std::vector<std::string>& arguments) {
  std::string text = "slice-runner";
  for (const std::string& argument : arguments) text += " '" + argument + "'";
  return text;
}

class StoreCommand : public testing::Test {
 protected:
  // Takes the arguments by value because it adds to them: {"get", "LEVEL"} becomes store get LEVEL
  // --store PATH.
  Outcome Store(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "store");
    arguments.insert(arguments.end(), {"--store", storePath_.string()});
    return RunSliceRunner(folder_.Path(), std::move(arguments));
  }

  // Runs a command that must succeed and returns what it printed.
  std::string StoreOk(const std::vector<std::string>& arguments) {
    const Outcome run = Store(arguments);
    // EXPECT and not ASSERT, since ASSERT returns without a value and cannot be used in a function
    // that returns a string.
    EXPECT_EQ(run.exitCode, 0) << Describe(arguments) << ": " << run.err;
    // A command that succeeds must also be silent on the error stream, so a mere warning fails the
    // test too.
    EXPECT_EQ(run.err, "") << Describe(arguments);
    return run.out;
  }

  // Has to stay above storePath_, whose initial value is built from this folder's path.
  TempFolder folder_;
  // The "saves" folder does not exist at first. The first write has to create it, and its absence
  // shows that a refused command wrote nothing.
  fs::path storePath_ = folder_.Path() / "saves" / "progress.db";
};

TEST_F(StoreCommand, SetsGetsAndListsSortedByKey) {
  EXPECT_EQ(StoreOk({"set", "WEAPON_LEVEL", "3"}), "");
  // The lowest 32-bit integer is accepted, and the later write of -12 to the same key replaces it,
  // so the list holds LEVEL once.
  EXPECT_EQ(StoreOk({"set", "LEVEL", "-2147483648"}), "");
  EXPECT_EQ(StoreOk({"set", "MUSIC", "2147483647"}), "");
  EXPECT_EQ(StoreOk({"set", "LEVEL", "-12"}), "");
  // The option may stand before, between or after the other words; the other commands here have it
  // last. The value "007" is read as a number and comes back as 7.
  const Outcome storeFirst =
      RunSliceRunner(folder_.Path(), {"store", "--store", storePath_.string(), "set", "BONUS", "007"});
  EXPECT_EQ(storeFirst.exitCode, 0) << storeFirst.err;
  const Outcome storeBetween =
      RunSliceRunner(folder_.Path(), {"store", "set", "--store", storePath_.string(), "ARMOR", "0"});
  EXPECT_EQ(storeBetween.exitCode, 0) << storeBetween.err;

  EXPECT_EQ(StoreOk({"get", "LEVEL"}), "-12\n");
  EXPECT_EQ(StoreOk({"get", "MUSIC"}), "2147483647\n");
  // A key that was never set reads as 0 without an error, and reading it does not add it to the
  // list below.
  EXPECT_EQ(StoreOk({"get", "NEVER_SET"}), "0\n");
  EXPECT_EQ(StoreOk({"list"}), "ARMOR=0\nBONUS=7\nLEVEL=-12\nMUSIC=2147483647\nWEAPON_LEVEL=3\n");
}

TEST_F(StoreCommand, ListsNothingForANewStore) { EXPECT_EQ(StoreOk({"list"}), ""); }

struct BadCommandLine {
  std::vector<std::string> arguments;
  // A piece of the error text, usually the offending word in its quotes; the rest of the message
  // is not pinned down.
  std::string complaint;
};

TEST_F(StoreCommand, RefusesABadCommandLineWithoutTouchingTheStore) {
  // The two long numbers lie one past either end of the 32-bit range. Keys with '=' or a line
  // break would make the KEY=VALUE lines of the list ambiguous.
  const std::vector<BadCommandLine> cases{
      {{"store", "set", "LEVEL", "abc"}, "'abc'"},
      {{"store", "set", "LEVEL", "2147483648"}, "'2147483648'"},
      {{"store", "set", "LEVEL", "-2147483649"}, "'-2147483649'"},
      {{"store", "set", "LEVEL", "12x"}, "'12x'"},
      {{"store", "set", "LEVEL", "+5"}, "'+5'"},
      {{"store", "set", "LEVEL", ""}, "VALUE"},
      {{"store", "set", "LEVEL"}, "missing VALUE"},
      {{"store", "set"}, "missing KEY"},
      {{"store", "set", "", "5"}, "KEY"},
      {{"store", "set", "LEVEL", "5", "6"}, "'6'"},
      {{"store", "set", "LEVEL=2", "5"}, "KEY must not hold '='"},
      {{"store", "set", "LINE\nBREAK", "5"}, "KEY must not hold"},
      {{"store", "set", "TAB\tKEY", "5"}, "KEY must not hold"},
      {{"store", "set", "DEL\x7f", "5"}, "KEY must not hold"},
      {{"store", "get"}, "missing KEY"},
      {{"store", "get", "LEVEL", "MUSIC"}, "'MUSIC'"},
      {{"store", "list", "LEVEL"}, "'LEVEL'"},
      {{"store", "delete", "LEVEL"}, "'delete'"},
      {{"store"}, "missing"},
      {{"store", "list", "--verbose"}, "'--verbose'"},
      {{"store", "list", "--store"}, "--store needs a PATH"},
      {{"play"}, "'play'"},
#ifdef SLICE_RUNNER_WITH_WINDOW
      {{"--version"}, "'--version'"},
      {{"--size", "big"}, "'big'"},
#else
      {{"--size", "540x960"}, "this build has no window"},
#endif
  };
  const auto expectRefused = [&](const BadCommandLine& bad) {
    std::vector<std::string> arguments = bad.arguments;
    if (!arguments.empty() && arguments.front() == "store") {
      // The path goes right behind "store" and not at the end, where it would complete the case
      // whose final --store has no PATH. Command lines that do not start with "store" run as they
      // are.
      arguments.insert(arguments.begin() + 1, {"--store", storePath_.string()});
    }
    const Outcome run = RunSliceRunner(folder_.Path(), arguments);
    EXPECT_EQ(run.exitCode, 2) << Describe(arguments);
    EXPECT_EQ(run.out, "") << Describe(arguments);
    EXPECT_TRUE(run.err.starts_with("slice-runner: ")) << Describe(arguments) << run.err;
    EXPECT_NE(run.err.find(bad.complaint), std::string::npos) << Describe(arguments) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << Describe(arguments) << run.err;
  };

  for (const BadCommandLine& bad : cases) expectRefused(bad);
  // Looks for the folder and not just the file, so even a directory made before the refusal would
  // be noticed. This must come before the set below, which creates it.
  EXPECT_FALSE(fs::exists(storePath_.parent_path())) << "a refused command created the store";

  StoreOk({"set", "LEVEL", "1"});
  // The same cases run again with a store in place: LEVEL has to keep its 1, although several of
  // them name LEVEL with another value.
  for (const BadCommandLine& bad : cases) expectRefused(bad);
  EXPECT_EQ(StoreOk({"list"}), "LEVEL=1\n");
}

TEST_F(StoreCommand, HelpNamesEveryCommandAndTheDefaultStore) {
  // Help that was asked for goes to the normal output with exit code 0, unlike the usage text that
  // follows a refusal on the error stream.
  const Outcome run = RunSliceRunner(folder_.Path(), {"--help"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  for (const char* expected :
       {"slice-runner store list [--store PATH]", "slice-runner store get KEY [--store PATH]",
        "slice-runner store set KEY VALUE [--store PATH]", "--store PATH",
        "$XDG_DATA_HOME/slice-runner/progress.db", "~/.local/share/slice-runner/progress.db"}) {
    EXPECT_NE(run.out.find(expected), std::string::npos) << expected;
  }
}

struct DefaultPlace {
  const char* name;
  // An empty string sets the variable to nothing, while nullopt removes it; both must lead to the
  // place under HOME.
  std::vector<EnvironmentChange> environment;
  fs::path expectedUnderScratch;
};

TEST_F(StoreCommand, UsesTheDefaultStoreWithoutStoreOption) {
  const fs::path scratch = folder_.Path();
  const std::vector<DefaultPlace> cases{
      {"XDG_DATA_HOME set",
       {{"XDG_DATA_HOME", (scratch / "data").string()}, {"HOME", (scratch / "home").string()}},
       "data/slice-runner/progress.db"},
      {"XDG_DATA_HOME empty",
       {{"XDG_DATA_HOME", ""}, {"HOME", (scratch / "home").string()}},
       "home/.local/share/slice-runner/progress.db"},
      {"XDG_DATA_HOME unset",
       {{"XDG_DATA_HOME", std::nullopt}, {"HOME", (scratch / "other-home").string()}},
       "other-home/.local/share/slice-runner/progress.db"},
      {"XDG_DATA_HOME relative, which is to be ignored",
       {{"XDG_DATA_HOME", "data"}, {"HOME", (scratch / "home").string()}},
       "home/.local/share/slice-runner/progress.db"},
  };
  // In the scratch folder, so that a relative place taken after all lands there.
  const auto inScratch = [&] { return chdir(scratch.c_str()) == 0; };
  for (const DefaultPlace& place : cases) {
    SCOPED_TRACE(place.name);
    const Outcome set = testing_support::RunPreparedSliceRunner(scratch, {"store", "set", "LEVEL", "4"}, inScratch,
                                                                place.environment);
    EXPECT_EQ(set.exitCode, 0) << set.err;
    const fs::path expected = scratch / place.expectedUnderScratch;
    std::ostringstream diagnostics;
    // Reads the expected file directly. Were only the get command asked, set and get could agree
    // on the same wrong place and still pass.
    EXPECT_EQ(engine::SqliteSettingsStore::Open(expected, diagnostics)->GetInt("LEVEL"), 4);
    EXPECT_EQ(diagnostics.str(), "");
    const Outcome get =
        testing_support::RunPreparedSliceRunner(scratch, {"store", "get", "LEVEL"}, inScratch, place.environment);
    EXPECT_EQ(get.out, "4\n") << get.err;
    // The second and fourth cases expect the same file under "home", so a 4 left behind by one
    // would hide a failed write in the other.
    fs::remove_all(expected.parent_path());
  }
}

TEST_F(StoreCommand, FailsClearlyWhereNothingCanBeStored) {
  // A plain file stands where a folder is needed, so creating the store fails for any user, even
  // one whom file permissions do not stop.
  std::ofstream(folder_.Path() / "file") << "a plain file";
  const fs::path impossible = folder_.Path() / "file" / "progress.db";
  const Outcome run =
      RunSliceRunner(folder_.Path(), {"store", "set", "LEVEL", "1", "--store", impossible.string()});
  // The command line was well formed and the work failed, hence 1 and not 2.
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_TRUE(run.err.starts_with("slice-runner: ")) << run.err;
  EXPECT_NE(run.err.find(impossible.string()), std::string::npos) << run.err;
}

TEST_F(StoreCommand, MovesADamagedStoreAsideAndCarriesOn) {
  fs::create_directories(storePath_.parent_path());
  std::ofstream(storePath_) << "these bytes are no database";

  const Outcome run = Store({"set", "LEVEL", "2"});

  EXPECT_EQ(run.exitCode, 0);
  // One line of warning, naming the store, and the value is still written. The list afterwards
  // must be silent, so the damage is reported once and not on each later command.
  EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
  EXPECT_NE(run.err.find(storePath_.string()), std::string::npos) << run.err;
  EXPECT_EQ(StoreOk({"list"}), "LEVEL=2\n");
}

// Writes values of other types beside the game's integers, as a hand edit with sqlite3 would.
void HandEdit(const fs::path& storePath, const char* sql) {
  sqlite3* database = nullptr;
  // Leaves only this helper when it fails; the calling test goes on.
  ASSERT_EQ(sqlite3_open(storePath.c_str(), &database), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(database, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(database);
  sqlite3_close(database);
}

TEST_F(StoreCommand, AValueThatIsNotAnIntegerIsAnErrorNamingItsKey) {
  // Also creates the database and its settings table, which the INSERT below needs.
  StoreOk({"set", "LEVEL", "3"});
  // The line break in the last key is a real one, since C++ turns \n into it before SQLite sees
  // the text.
  HandEdit(storePath_,
           "INSERT INTO settings VALUES('MUSIC', 'loud'), ('RATIO', 2.5), ('BLOB', x'00ff'), "
           "('ODD\nKEY', 'x')");

  const Outcome list = Store({"list"});
  EXPECT_EQ(list.exitCode, 1);
  EXPECT_EQ(list.out, "LEVEL=3\n") << "the integers are still listed";
  for (const char* named : {"'MUSIC' is the text 'loud'", "'RATIO' is the number 2.5", "'BLOB' is 2 bytes",
                            "'ODD\\x0aKEY'"}) {
    EXPECT_NE(list.err.find(named), std::string::npos) << named << " in " << list.err;
  }
  // One line for each of the four wrong values. The key's own line break must be printed as \x0a,
  // or there would be five.
  EXPECT_EQ(std::count(list.err.begin(), list.err.end(), '\n'), 4) << list.err;

  const Outcome get = Store({"get", "MUSIC"});
  EXPECT_EQ(get.exitCode, 1);
  EXPECT_EQ(get.out, "");
  EXPECT_NE(get.err.find(storePath_.string() + ": the value of 'MUSIC' is the text 'loud', not a whole number"),
            std::string::npos)
      << get.err;
  EXPECT_EQ(StoreOk({"get", "LEVEL"}), "3\n");
  // Setting the key again replaces the text with an integer, after which get works as usual.
  EXPECT_EQ(StoreOk({"set", "MUSIC", "1"}), "");
  EXPECT_EQ(StoreOk({"get", "MUSIC"}), "1\n");
}

// Runs in a forked child as the game would: writes GAME_1, GAME_2, ... until told to stop, then
// reports how many it wrote.
[[noreturn]] void PlayUntilStopped(const fs::path& storePath, int startedFd, int stopFd, int countFd) {
  // No exception may leave this function, or the forked copy of the test runner would carry on
  // with the tests.
  try {
    const auto store = engine::SqliteSettingsStore::Open(storePath, std::cerr);
    // With nothing to read and the other end still open, read now returns -1 at once and the loop
    // goes on writing. It returns 0 only when every writing end is closed, and that is the signal
    // to stop.
    fcntl(stopFd, F_SETFL, O_NONBLOCK);
    int written = 0;
    char ignored = 0;
    while (read(stopFd, &ignored, 1) != 0) {
      ++written;
      store->SetInt("GAME_" + std::to_string(written), written);
      // Reported after the first value is stored, so the commands start while the game is already
      // writing.
      if (written == 1 && write(startedFd, "s", 1) != 1) _exit(3);
    }
    // _exit skips destructors and exit handlers, so the child does not remove the scratch folder
    // that the parent still uses. The store is not closed either, so each SetInt must have reached
    // the database by itself.
    _exit(write(countFd, &written, sizeof written) == sizeof written ? 0 : 3);
  } catch (...) {
    _exit(2);
  }
}

TEST_F(StoreCommand, GameAndCommandWriteTheSameStoreAtOnce) {
  // The child writes to started and count; stop carries no data, and closing it is the message.
  std::array<int, 2> started{}, stop{}, count{};
  // Close-on-exec, so that only the game holds the pipes' ends and not the commands.
  ASSERT_EQ(pipe2(started.data(), O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(stop.data(), O_CLOEXEC), 0);
  ASSERT_EQ(pipe2(count.data(), O_CLOEXEC), 0);
  const pid_t game = fork();
  ASSERT_NE(game, -1);
  if (game == 0) {
    close(started[0]);
    // If the child kept its own copy of this end, its read would never return 0 and it would write
    // for ever.
    close(stop[1]);
    close(count[0]);
    PlayUntilStopped(storePath_, started[1], stop[0], count[1]);
  }
  // With the parent's copy closed, a child that dies early makes the read below return 0, and the
  // test fails where it would otherwise hang.
  close(started[1]);
  close(stop[0]);
  close(count[1]);
  char signal = 0;
  ASSERT_EQ(read(started[0], &signal, 1), 1) << "the game never started writing";

  constexpr int kCommands = 40;
  for (int index = 1; index <= kCommands; ++index) {
    // Commands use keys of their own and negative values, such as COMMAND_3 = -3, so a value under
    // the wrong writer's key would stand out.
    const Outcome run = Store({"set", "COMMAND_" + std::to_string(index), std::to_string(-index)});
    EXPECT_EQ(run.exitCode, 0) << run.err;
  }
  // Must come before the count is read: the child sends it only after this close, and the parent
  // would wait for ever.
  close(stop[1]);
  int gameWrites = 0;
  ASSERT_EQ(read(count[0], &gameWrites, sizeof gameWrites), static_cast<ssize_t>(sizeof gameWrites));
  int status = 0;
  ASSERT_EQ(waitpid(game, &status, 0), game);
  // Code 2 means that the store threw in the child, 3 that a pipe write failed.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  close(started[0]);
  close(count[0]);

  std::ostringstream diagnostics;
  const auto store = engine::SqliteSettingsStore::Open(storePath_, diagnostics);
  EXPECT_EQ(diagnostics.str(), "");
  EXPECT_GT(gameWrites, 0);
  for (int index = 1; index <= gameWrites; ++index) {
    // The fallback of -1 equals no value the game wrote, so a lost write cannot pass. ASSERT stops
    // at the first one, as there may be very many.
    ASSERT_EQ(store->GetInt("GAME_" + std::to_string(index), -1), index);
  }
  for (int index = 1; index <= kCommands; ++index) {
    EXPECT_EQ(store->GetInt("COMMAND_" + std::to_string(index)), -index);
  }
  // The total rules out stray entries as well as lost ones: 500 game writes, for example, would
  // have to give 540.
  EXPECT_EQ(store->Entries().size(), static_cast<std::size_t>(gameWrites + kCommands));
}

}  // namespace
