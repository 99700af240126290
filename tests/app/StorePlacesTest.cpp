// What the programs do with whatever they find at the store's path, run as the real binary on
// real folders, FIFOs, sockets, devices and links: only a regular file that holds no valid store
// is damage; everything else is an error that leaves the place exactly as it was.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "support/PreparedProcess.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::DropPrivileges;
using testing_support::kNotPrepared;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunPreparedSliceRunner;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// An entry as seen without following links: what "left as it was" compares.
struct EntryState {
  // Holds the file type bits along with the permissions, so a FIFO replaced by a regular file
  // differs even when both are 0644.
  mode_t mode = 0;
  uid_t owner = 0;
  // Kept to the nanosecond, so a rewrite with the same bytes still shows. A folder's time also
  // moves when an entry is made or removed in it.
  long long modifiedNanoseconds = 0;
  std::string content;  // a regular file's bytes or a link's target
  bool operator==(const EntryState&) const = default;
};

// std::oct sticks to a stream, so it is undone before the owner and the numbers after it, which
// would otherwise print in base 8.
std::ostream& operator<<(std::ostream& stream, const EntryState& state) {
  return stream << "mode " << std::oct << state.mode << std::dec << ", owner " << state.owner << ", mtime "
                << state.modifiedNanoseconds << ", " << state.content.size() << " bytes";
}

// Uses lstat, so a link is described itself rather than what it leads to, and a link to itself has
// a state like any other entry. An entry that cannot be looked at gets the default state, whose
// mode 0 no real entry has.
EntryState StateOf(const fs::path& path) {
  struct stat status {};
  if (lstat(path.c_str(), &status) != 0) return {};
  // Seconds and nanoseconds become one number: 2 s and 5 ns give 2,000,000,005.
  EntryState state{status.st_mode, status.st_uid,
                   status.st_mtim.tv_sec * 1'000'000'000LL + status.st_mtim.tv_nsec, {}};
  // Only a regular file is opened: reading a FIFO that nobody writes to would block the test.
  if (S_ISREG(status.st_mode)) state.content = ReadFile(path);
  if (S_ISLNK(status.st_mode)) state.content = fs::read_symlink(path).string();
  return state;
}

// Every entry under folder by its path relative to folder, links not followed. Folders that may
// not be searched are read as root does.
void AddEntries(const fs::path& folder, const fs::path& under, std::map<std::string, EntryState>& entries) {
  // With an error code the iterator does not throw on a folder that cannot be opened; it starts at
  // its end and the loop adds nothing.
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(folder / under, error)) {
    const fs::path name = under / entry.path().filename();
    entries[name.string()] = StateOf(entry.path());
    // The mode comes from lstat, so a link to a folder is listed but not entered, and a loop of
    // links cannot make this recurse for ever.
    if (S_ISDIR(entries[name.string()].mode)) AddEntries(folder, name, entries);
  }
}

// The folder with everything in it: what a run must leave as it was.
std::map<std::string, EntryState> FolderState(const fs::path& folder) {
  // The folder itself goes in as ".", so its own mode, owner and time are compared too. A folder
  // holding just progress.db gives two entries.
  std::map<std::string, EntryState> entries{{".", StateOf(folder)}};
  AddEntries(folder, {}, entries);
  return entries;
}

// A program run on the store at a path, and the exit status it must end with when that path
// cannot be used.
struct ProgramRun {
  const char* name;
  std::vector<std::string> arguments;
  // 2 for dump-level, 1 for the others.
  int failureStatus;
};

// The commands that read, the one that writes and the game itself, each given the path explicitly.
// The command lines are well formed, so a failure can only be about the store.
std::vector<ProgramRun> EveryProgram(const fs::path& store) {
  return {
      {"store get", {"store", "get", "LEVEL", "--store", store.string()}, 1},
      {"store set", {"store", "set", "LEVEL", "9", "--store", store.string()}, 1},
      {"store list", {"store", "list", "--store", store.string()}, 1},
      {"the game", {"--headless", "--max-seconds", "1", "--store", store.string()}, 1},
      {"dump-level", {"dump-level", "--store", store.string()}, 2},
  };
}

// A refusal is the run's exit status, nothing on standard output, and one line on standard error
// that names the program, the path as it was given and the reason.
void ExpectRefused(const ProgramRun& run, const Outcome& outcome, const fs::path& store, const std::string& reason) {
  SCOPED_TRACE(run.name);
  EXPECT_EQ(outcome.exitCode, run.failureStatus) << outcome.err;
  EXPECT_EQ(outcome.out, "");
  EXPECT_TRUE(outcome.err.starts_with("slice-runner: ")) << outcome.err;
  EXPECT_NE(outcome.err.find(store.string()), std::string::npos) << outcome.err;
  EXPECT_NE(outcome.err.find(reason), std::string::npos) << outcome.err;
  EXPECT_EQ(outcome.err.find("Usage:"), std::string::npos) << "a usable command line: " << outcome.err;
  // Exactly one newline: the message is a single line and that line is ended.
  EXPECT_EQ(std::count(outcome.err.begin(), outcome.err.end(), '\n'), 1) << outcome.err;
}

// Makes something at a place under folder and returns the store path to try; empty when this
// system does not allow making it.
struct Place {
  const char* name;
  // The path returned need not be the thing made: "a path under a file" makes "file" and returns
  // "file/progress.db".
  std::function<fs::path(const fs::path& folder)> make;
  // A piece of the message to look for, not the whole of it.
  const char* reason;
};

// Binding is what creates the socket's entry in the folder, and closing the descriptor does not
// remove it, so the place outlives this call with nobody listening.
fs::path MakeSocket(const fs::path& path) {
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  // The path must fit with its terminating null, hence >= rather than >. This also bounds the
  // strcpy below.
  if (path.string().size() >= sizeof address.sun_path) return {};
  std::strcpy(address.sun_path, path.c_str());
  const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
  const bool bound = bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  close(socketFd);
  return bound ? path : fs::path();
}

// Each place is made in a scratch folder of its own, and the programs run on it one after another.
// A single snapshot from before the first run is compared after the last, so a change by any of
// them fails the place.
TEST(StorePlaces, WhatCannotBeAStoreFileIsAnErrorThatTouchesNothing) {
  const std::vector<Place> places{
      {"a folder",
       [](const fs::path& folder) {
         fs::create_directory(folder / "progress.db");
         // Something inside the folder, so that clearing or replacing the folder would show. The
         // stream is a temporary and is closed by the end of the statement.
         std::ofstream(folder / "progress.db" / "keep.txt") << "someone's file";
         return folder / "progress.db";
       },
       "is a folder"},
      {"a FIFO",
       [](const fs::path& folder) {
         // Nothing holds the other end, so a program that simply opened this for reading would
         // hang instead of reporting an error.
         return mkfifo((folder / "progress.db").c_str(), 0644) == 0 ? folder / "progress.db" : fs::path();
       },
       "is a FIFO"},
      {"a socket", [](const fs::path& folder) { return MakeSocket(folder / "progress.db"); }, "is a socket"},
      {"a character device",
       [](const fs::path& folder) {
         const fs::path path = folder / "progress.db";
         // Making a device node takes privileges; without them the path is empty and the place is
         // passed over.
         return mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 3)) == 0 ? path : fs::path();
       },
       "is a character device"},
      {"a path under a file",
       [](const fs::path& folder) {
         std::ofstream(folder / "file") << "a plain file";
         return folder / "file" / "progress.db";
       },
       "a part of its folder path is a file"},
      {"a link to itself",
       [](const fs::path& folder) {
         // A relative target is resolved from the link's own folder, so this link leads to itself.
         fs::create_symlink("progress.db", folder / "progress.db");
         return folder / "progress.db";
       },
       "Too many levels of symbolic links"},
      {"a path under a loop of links",
       [](const fs::path& folder) {
         // The same loop one step higher: here the folder part of the path cannot be resolved,
         // rather than its last name.
         fs::create_symlink("loop", folder / "loop");
         return folder / "loop" / "progress.db";
       },
       "Too many levels of symbolic links"},
  };
  for (const Place& place : places) {
    SCOPED_TRACE(place.name);
    const TempFolder folder;
    // Apart from the runs' output files, which come and go in the scratch folder.
    const fs::path saves = folder.Path() / "saves";
    fs::create_directory(saves);
    const fs::path store = place.make(saves);
    // Skips this place only; the ones after it are still tried.
    if (store.empty()) {
      std::cout << "not tried here: " << place.name << " (" << std::strerror(errno) << ")\n";
      continue;
    }
    const auto before = FolderState(saves);
    for (const ProgramRun& run : EveryProgram(store)) {
      ExpectRefused(run, RunSliceRunner(folder.Path(), run.arguments), store, place.reason);
    }
    EXPECT_EQ(FolderState(saves), before);
  }
}

// The player's own store, and what takes their right to it away.
struct Permission {
  const char* name;
  // Giving a file to root takes root, so such a case is passed over for other users.
  bool needsRoot;
  std::function<void(const fs::path& store)> takeAway;
};

// Root is not held back by permission bits, so under root the programs run as nobody. Each case
// makes a good store, hands it to the player, takes one right away, expects refusals, then gives
// the right back and reads the value again.
TEST(StorePlaces, AStoreThePlayerMayNotReadIsAnErrorAndStaysAsItIs) {
  const uid_t player = geteuid() == 0 ? testing_support::kNobody : geteuid();
  const std::vector<Permission> permissions{
      {"mode 000", false, [](const fs::path& store) { fs::permissions(store, fs::perms::none); }},
      {"root's, mode 0600, left by a sudo run", true,
       [](const fs::path& store) {
         ASSERT_EQ(chown(store.c_str(), 0, 0), 0);
         // With root as owner, the player falls under the group's or others' bits, and 0600 grants
         // those nothing.
         fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
       }},
      {"in a folder the player may not search", false,
       [](const fs::path& store) {
         // Without the execute bit a folder's names can be listed, but nothing in it can be opened
         // by path.
         fs::permissions(store.parent_path(), fs::perms::owner_read | fs::perms::owner_write);
       }},
  };
  for (const Permission& permission : permissions) {
    SCOPED_TRACE(permission.name);
    if (permission.needsRoot && geteuid() != 0) continue;
    const TempFolder folder;
    // The player must reach the scratch folder to be refused only what the case takes away.
    fs::permissions(folder.Path(), fs::perms::owner_all | fs::perms::others_read | fs::perms::others_exec);
    const fs::path store = folder.Path() / "saves" / "progress.db";
    // The program makes the saves folder itself here; the 5 is read back at the end of the case.
    ASSERT_EQ(RunSliceRunner(folder.Path(), {"store", "set", "LEVEL", "5", "--store", store.string()}).exitCode, 0);
    // Under root both would belong to root. They go to the player first, so that a refusal comes
    // from what the case takes away and nothing else.
    for (const fs::path& path : {store.parent_path(), store}) ASSERT_EQ(chown(path.c_str(), player, player), 0);
    permission.takeAway(store);
    const auto before = FolderState(store.parent_path());

    for (const ProgramRun& run : EveryProgram(store)) {
      const Outcome outcome = RunPreparedSliceRunner(folder.Path(), run.arguments, DropPrivileges);
      // This status tells a failed preparation from a refusal by the program. The skip leaves the
      // whole test, not just this run.
      if (outcome.exitCode == kNotPrepared) GTEST_SKIP() << "root may not become nobody (setuid refused) here";
      ExpectRefused(run, outcome, store, "Permission denied");
    }

    EXPECT_EQ(FolderState(store.parent_path()), before);
    // The folder comes first: until it may be searched, the store in it cannot be reached to
    // change its mode.
    fs::permissions(store.parent_path(), fs::perms::owner_all);
    fs::permissions(store, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(RunSliceRunner(folder.Path(), {"store", "get", "LEVEL", "--store", store.string()}).out, "5\n");
  }
}

// Reading must leave no trace, whether the store is good or damaged. As the folder's own time is
// compared, a side file made and removed again during the run would show as well.
TEST(StorePlaces, DumpLevelLeavesAStoreAndItsFolderAsItFoundThem) {
  const TempFolder folder;
  const fs::path store = folder.Path() / "saves" / "progress.db";
  ASSERT_EQ(RunSliceRunner(folder.Path(), {"store", "set", "LEVEL", "3", "--store", store.string()}).exitCode, 0);
  const auto closed = FolderState(store.parent_path());
  ASSERT_EQ(closed.size(), 2u) << "a closed store has no log or index beside it";

  const Outcome dump = RunSliceRunner(folder.Path(), {"dump-level", "--store", store.string()});

  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  // The layout's number is one above the stored LEVEL: 3 gives Level4.
  EXPECT_NE(dump.out.find(R"("layout": "Level4")"), std::string::npos);
  EXPECT_EQ(FolderState(store.parent_path()), closed);

  // Still a regular file, but with no valid store in it, so the complaint is about the content and
  // not the kind of place.
  std::ofstream(store, std::ios::trunc) << "these bytes are no database";
  const auto damaged = FolderState(store.parent_path());
  const ProgramRun run{"dump-level on a damaged store", {"dump-level", "--store", store.string()}, 2};
  ExpectRefused(run, RunSliceRunner(folder.Path(), run.arguments), store, "is not a SQLite database");
  EXPECT_EQ(FolderState(store.parent_path()), damaged);
}

// Read as URIs, "file:y.db" would open y.db, "?mode=memory" would keep the store in memory with no
// file, and "%41" would decode to "A". The last name has the special characters without the
// scheme.
TEST(StorePlaces, AStorePathIsAlwaysAFileNameNeverAnSqliteUri) {
  const TempFolder folder;
  for (const std::string name : {"file:y.db", "file:z.db?mode=memory", "file:%41.db", "50% off ?#.db"}) {
    SCOPED_TRACE(name);
    // The name has to be passed relative for it to start with "file:"; a full path would start
    // with a slash.
    const auto inScratch = [&] { return chdir(folder.Path().c_str()) == 0; };
    const Outcome set = RunPreparedSliceRunner(folder.Path(), {"store", "set", "LEVEL", "3", "--store", name}, inScratch);
    EXPECT_EQ(set.exitCode, 0) << set.err;
    EXPECT_TRUE(fs::is_regular_file(folder.Path() / name));
    // A separate process reads the value back, which a store held in memory would not survive.
    const Outcome get = RunPreparedSliceRunner(folder.Path(), {"store", "get", "LEVEL", "--store", name}, inScratch);
    EXPECT_EQ(get.out, "3\n") << get.err;
  }
  // The names that a URI reading would have used.
  for (const char* stray : {"y.db", "z.db", "A.db"}) EXPECT_FALSE(fs::exists(folder.Path() / stray)) << stray;
}

}  // namespace
