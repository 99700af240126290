// The files a headless run reads and writes, as a careless user might name them: a script that
// is no file or far too big, a report onto the store, a report on a full disk.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "support/FullDisk.h"
#include "support/PreparedProcess.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// Long enough for a slow machine, short enough that a run stuck on a pipe fails the test.
constexpr std::chrono::seconds kPatience{30};

// Gives each test a folder and a store path of its own. The path is only a name until some run
// opens the store, so a missing file afterwards proves that the run stopped before that point.
class HeadlessFiles : public testing::Test {
 protected:
  fs::path Path(const std::string& name) const { return folder_.Path() / name; }

  // Passes on just the arguments it is given, for the tests that need the store command, a script
  // or the window; Headless below adds the usual options for a short run.
  Outcome Run(std::vector<std::string> arguments) const {
    return RunSliceRunner(folder_.Path(), std::move(arguments), {}, kPatience);
  }
  Outcome Headless(std::vector<std::string> arguments) const {
    // The limit of 0.1 s ends the run without a script, so the tests that use this wait for little
    // more than the reading and writing of files.
    arguments.insert(arguments.begin(), {"--headless", "--store", store_.string(), "--max-seconds", "0.1"});
    return Run(std::move(arguments));
  }

  TempFolder folder_;
  // Path reads folder_, so folder_ has to stay declared before this member: members are
  // initialised in the order of their declaration.
  fs::path store_ = Path("progress.db");
};

// A script path to refuse. The complaint is the whole rest of the error line after the path, with
// its line end, so that the test can compare the error output exactly.
struct NotAScript {
  const char* what;
  fs::path path;
  const char* complaint;
};

TEST_F(HeadlessFiles, AScriptIsABoundedRegularFileOrRefusedBeforeTheStoreIsOpened) {
  // Opening a pipe for reading normally waits until a writer comes. The kind of file therefore has
  // to be found out without such a wait, or the run would hang until the time limit.
  ASSERT_EQ(::mkfifo(Path("fifo").c_str(), 0644), 0) << "no writer will ever open it";
  fs::create_directory(Path("folder"));
  std::ofstream(Path("huge.txt")) << "at 1 end\n";
  // Growing the file sets its size without writing 17 MB of text. It still begins with a good
  // script line, and it is 1 MB over the limit of 16 MB.
  fs::resize_file(Path("huge.txt"), 17 * 1024 * 1024);
  const std::vector<NotAScript> cases{
      {"a device without end", "/dev/zero", ": is not a regular file, so not a script\n"},
      {"a pipe without a writer", Path("fifo"), ": is not a regular file, so not a script\n"},
      {"a folder", Path("folder"), ": is a folder, not a script\n"},
      {"a file over 16 MB", Path("huge.txt"), ": is larger than 16 MB, too large for a script\n"},
      {"a missing file", Path("missing.txt"), ": cannot be read: No such file or directory\n"},
  };
  // Headless, and the window, which reads its script before it opens.
  std::vector<std::vector<std::string>> modes{{"--headless"}};
#ifdef SLICE_RUNNER_WITH_WINDOW
  // An empty argument list stands for the window, which is also how the label below tells the two
  // modes apart.
  modes.emplace_back();
#endif
  for (const std::vector<std::string>& mode : modes) {
    for (const NotAScript& script : cases) {
      std::vector<std::string> arguments = mode;
      arguments.insert(arguments.end(), {"--store", store_.string(), "--script", script.path.string()});
      const Outcome run = Run(arguments);
      const std::string label = std::string(script.what) + (mode.empty() ? " (window)" : " (headless)");
      EXPECT_EQ(run.exitCode, 2) << label;
      EXPECT_EQ(run.err, script.path.string() + script.complaint) << label;
      EXPECT_EQ(run.out, "") << label;
    }
  }
  // One check after both loops is enough, since a store made by any of the refused runs would
  // still be there.
  EXPECT_FALSE(fs::exists(store_)) << "a refused script opened the store";
}

TEST_F(HeadlessFiles, AReportOntoTheStoreIsRefusedBeforeAnythingRuns) {
  // Makes the store with one known value, which the list at the end must give back unchanged.
  ASSERT_EQ(Run({"store", "set", "LEVEL", "3", "--store", store_.string()}).exitCode, 0);
  fs::create_directory(Path("sub"));
  // The symbolic link can be followed back to the store's path. The hard link cannot: it is an
  // equal second name of the same file, so comparing paths, however well resolved, would miss it.
  fs::create_symlink(store_, Path("link.db"));
  fs::create_hard_link(store_, Path("hard.db"));
  const std::string storeBytes = ReadFile(store_);
  // The -wal and -shm names are the files SQLite keeps beside a database in write-ahead mode. They
  // need not exist at this moment, so they have to be refused by name.
  const std::vector<fs::path> reports{
      store_,          store_.string() + "-wal", store_.string() + "-shm", Path("sub") / ".." / "progress.db",
      Path("link.db"), Path("hard.db")};
  for (const fs::path& report : reports) {
    const Outcome run = Headless({"--report", report.string()});
    EXPECT_EQ(run.exitCode, 2) << report;
    EXPECT_NE(run.err.find("slice-runner: --report " + report.string() + " is the settings store"),
              std::string::npos)
        << report << ": " << run.err;
    EXPECT_EQ(ReadFile(store_), storeBytes) << report;
  }
  EXPECT_FALSE(fs::exists(store_.string() + "-wal")) << "the store was opened";
  const Outcome list = Run({"store", "list", "--store", store_.string()});
  EXPECT_EQ(list.exitCode, 0) << list.err;
  EXPECT_EQ(list.out, "LEVEL=3\n");
}

// A report path that takes no report, with the two parts of the message that differ from case to
// case.
struct UnwritableReport {
  const char* what;
  fs::path path;
  const char* failed;  // what could not be done with the report's file
  const char* reason;
};

TEST_F(HeadlessFiles, AReportThatCannotBeWrittenSaysWhyAndLeavesAnEarlierOneWhole) {
  const fs::path disk = Path("disk");
  // Mounting a file system may not be permitted where the test runs. The full disk is then left
  // out with a note, and the other two cases are still tried.
  const testing_support::SmallTmpfs tmpfs(disk);
  std::vector<UnwritableReport> cases{
      {"a device that is always full", "/dev/full", "write", "No space left on device"},
      {"a missing folder", Path("none") / "report.json", "create a file beside", "No such file or directory"},
  };
  if (tmpfs.mounted()) {
    // The earlier report has to be written before the disk is filled, while there is still room
    // for it.
    std::ofstream(disk / "report.json") << "the earlier report\n";
    tmpfs.FillUp();
    cases.push_back({"a full disk", disk / "report.json", "write", "No space left on device"});
  } else {
    std::cout << "not tried on a full disk: " << tmpfs.whyNot() << '\n';
  }
  // The exit code is 1, not the 2 of a refused option or script: the command was in order, but its
  // result could not be delivered.
  for (const UnwritableReport& report : cases) {
    const Outcome run = Headless({"--report", report.path.string()});
    EXPECT_EQ(run.exitCode, 1) << report.what;
    EXPECT_EQ(run.out, "") << report.what;
    EXPECT_EQ(run.err, "slice-runner: --headless: the report is not written: cannot " +
                           std::string(report.failed) + " " + report.path.string() + ": " + report.reason +
                           "\n")
        << report.what;
  }
  if (tmpfs.mounted()) {
    // The new report is made in a file beside the old one, so a failed write must leave the old
    // text whole and take its own file away. The names are sorted because a folder is listed in no
    // fixed order.
    EXPECT_EQ(ReadFile(disk / "report.json"), "the earlier report\n");
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(disk)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{".filler", "report.json"})) << "a partial file is left";
  }
}

// A pipe that nobody reads would hold the finished run, with its store open, for ever.
TEST_F(HeadlessFiles, AReportIntoAPipeWithoutAReaderIsRefusedBeforeTheRun) {
  // Opening a pipe for writing without waiting fails at once when nobody reads from it, with the
  // system's "No such device or address".
  const fs::path fifo = Path("report.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  const Outcome run = Headless({"--report", fifo.string()});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_EQ(run.err, "slice-runner: --headless: the report is not written: cannot open " + fifo.string() +
                         ": no program reads from it (No such device or address)\n");
  EXPECT_FALSE(fs::exists(store_)) << "the store was opened before the report's pipe was checked";
}

TEST_F(HeadlessFiles, AReportIntoAPipeWithAReaderArrivesWhole) {
  const fs::path fifo = Path("report.fifo");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0644), 0);
  // A reader in place before the run starts, and a writer of the test's own that keeps the
  // reader from seeing the end before the run has written.
  const int readEnd = ::open(fifo.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  // This open would wait for a reader, so it has to come after the read end is open. The
  // close-on-exec flag on both ends keeps them from being passed on to the program under test,
  // where they would count as further readers and writers.
  const int keepOpen = ::open(fifo.c_str(), O_WRONLY | O_CLOEXEC);
  ASSERT_GE(readEnd, 0);
  ASSERT_GE(keepOpen, 0);
  // The read end was opened without waiting, only to get past the missing writer. Reads must wait
  // from here on: otherwise the first read of an empty pipe would fail and end the loop below.
  ASSERT_EQ(::fcntl(readEnd, F_SETFL, 0), 0);
  std::string received;
  // A pipe holds a limited amount, so a longer report is only written to its end if someone reads
  // meanwhile. This thread does so while the test waits for the program.
  std::thread reader([&] {
    char chunk[4096];
    for (ssize_t got; (got = ::read(readEnd, chunk, sizeof chunk)) > 0;)
      received.append(chunk, static_cast<std::size_t>(got));
  });
  const Outcome run = Headless({"--report", fifo.string()});
  ::close(keepOpen);
  // The test's own write end has to be closed before this join: a read returns 0 only when no
  // writer is left, so the thread would otherwise never finish. The text is looked at after the
  // join, when no other thread touches it.
  reader.join();
  ::close(readEnd);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(received.starts_with("{")) << received.substr(0, 80);
  EXPECT_TRUE(received.ends_with("}\n")) << received.substr(received.size() > 80 ? received.size() - 80 : 0);
}

// Under a file-size limit a write fails and is told (here the store's log is the first to reach
// it), instead of the kernel's signal ending the game without a word.
TEST_F(HeadlessFiles, AWritePastTheFileSizeLimitIsToldNotKilled) {
  ASSERT_EQ(Headless({}).exitCode, 0) << "the store is made before the limit is set";
  // The function is handed over to prepare the program's process. Soft and hard limit are both
  // 4096 bytes. A write beyond them fails with "File too large" only if the signal that comes with
  // it does not end the process.
  const auto limitWrites = [] {
    const rlimit limit{4096, 4096};
    return setrlimit(RLIMIT_FSIZE, &limit) == 0;
  };
  const fs::path report = Path("report.json");
  const Outcome run = testing_support::RunPreparedSliceRunner(
      folder_.Path(), {"--headless", "--store", store_.string(), "--max-seconds", "0.1", "--report", report.string()},
      limitWrites);
  EXPECT_EQ(run.exitCode, 1) << run.err;
  EXPECT_TRUE(run.err.starts_with("slice-runner: ")) << run.err;
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(report));
}

TEST_F(HeadlessFiles, TheReportIsUtf8WhateverAStoreKeyHolds) {
  {
    // The inner block closes the store before the run below opens the same file.
    std::ostringstream diagnostics;
    auto settings = engine::SqliteSettingsStore::Open(store_, diagnostics);
    // The first key is valid UTF-8. In the second, 0xff never occurs in UTF-8 and 0xc3 lacks the
    // byte that should follow it, so each becomes one replacement character. The third starts with
    // the three-byte form of a surrogate, which UTF-8 does not allow, and gives three
    // replacements.
    settings->SetInt("caf\xc3\xa9", 1);
    settings->SetInt("bad\xff\xc3", 2);
    settings->SetInt("\xed\xa0\x80surrogate", 3);
  }
  const Outcome run = Headless({});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("\"caf\xc3\xa9\": 1"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"bad\\ufffd\\ufffd\": 2"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("\"\\ufffd\\ufffd\\ufffdsurrogate\": 3"), std::string::npos) << run.out;
}

}  // namespace
