// Every command's output sent where it cannot arrive, a full device or a closed standard output:
// the command says so and fails instead of ending as if it had printed.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <functional>
#include <string>
#include <vector>

#include "support/PreparedProcess.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::RunPreparedSliceRunner;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// Redirects descriptor 1 of whichever process calls it, so it has to run in the child and not in
// the test itself. Opening /dev/full succeeds; it is each write to it that fails, with ENOSPC.
bool StdoutOnFullDevice() {
  const int full = ::open("/dev/full", O_WRONLY);
  return full >= 0 && ::dup2(full, STDOUT_FILENO) == STDOUT_FILENO;
}

// With descriptor 1 closed, a write to it fails with EBADF, whose text is the reason expected
// below.
bool StdoutClosed() { return ::close(STDOUT_FILENO) == 0; }

struct BrokenOutput {
  const char* name;
  // Returns false when the broken output could not be set up.
  std::function<bool()> prepare;
  const char* reason;
};

// Runs every command against both broken outputs, 7 times 2 runs, and expects the same single
// message whichever command was printing.
TEST(OutputFailures, EveryCommandTellsThatItsOutputDidNotArrive) {
  const TempFolder folder;
  const std::string store = (folder.Path() / "progress.db").string();
  // Stores a level while the output still works, so that the store commands below have a value to
  // print.
  ASSERT_EQ(RunSliceRunner(folder.Path(), {"store", "set", "LEVEL", "2", "--store", store}).exitCode, 0);
  const std::vector<std::string> headless{"--headless", "--store", store, "--max-seconds", "0.1"};
  const auto withHeadless = [&](std::vector<std::string> more) {
    std::vector<std::string> arguments = headless;
    arguments.insert(arguments.end(), more.begin(), more.end());
    return arguments;
  };
  // The plain headless run belongs here too: it is held to the same failure without asking for a
  // report or a summary.
  const std::vector<std::vector<std::string>> commands{
      {"--help"},
      {"store", "list", "--store", store},
      {"store", "get", "LEVEL", "--store", store},
      {"dump-level", "--store", store},
      headless,
      withHeadless({"--report", "-"}),
      withHeadless({"--summary"}),
  };
  const std::vector<BrokenOutput> outputs{{"a full device", StdoutOnFullDevice, "No space left on device"},
                                          {"a closed output", StdoutClosed, "Bad file descriptor"}};
  for (const BrokenOutput& output : outputs) {
    for (const std::vector<std::string>& command : commands) {
      const Outcome run = RunPreparedSliceRunner(folder.Path(), command, output.prepare);
      EXPECT_EQ(run.exitCode, 1) << command[0] << ' ' << command[1] << " on " << output.name;
      // The whole of the error output is compared, so a second message or a missing line end fails
      // as well.
      EXPECT_EQ(run.err,
                "slice-runner: cannot write the standard output: " + std::string(output.reason) + "\n")
          << command[0] << ' ' << command[1] << " on " << output.name;
    }
  }
}

// /dev/stdout is a link to the descriptor: with the output closed it leads nowhere, and is not to be
// replaced by a file of the report's own.
TEST(OutputFailures, AReportIntoDevStdoutTellsWhyItCannotArrive) {
  const TempFolder folder;
  const std::string store = (folder.Path() / "progress.db").string();
  const std::vector<std::string> arguments{"--headless", "--store",  store,        "--max-seconds",
                                           "0.1",        "--report", "/dev/stdout"};
  const Outcome full = RunPreparedSliceRunner(folder.Path(), arguments, StdoutOnFullDevice);
  EXPECT_EQ(full.exitCode, 1);
  // A report given by path fails with a message of its own, naming the path, unlike the general
  // one for the standard output.
  EXPECT_EQ(full.err,
            "slice-runner: --headless: the report is not written: cannot write /dev/stdout: No space left on "
            "device\n");
  const Outcome closed = RunPreparedSliceRunner(folder.Path(), arguments, StdoutClosed);
  EXPECT_EQ(closed.exitCode, 1);
  // Here the reason is the link's missing target, not the "Bad file descriptor" that a direct
  // write would give.
  EXPECT_EQ(closed.err,
            "slice-runner: --headless: the report is not written: cannot write /dev/stdout: it is a "
            "link to /proc/self/fd/1, which does not exist\n");
  // is_symlink looks at the link itself without following it, so a regular file put in its place
  // would be noticed.
  EXPECT_TRUE(fs::is_symlink("/dev/stdout"));
}

TEST(OutputFailures, AReportToADashIsPrintedOnTheStandardOutput) {
  const TempFolder folder;
  const std::string store = (folder.Path() / "progress.db").string();
  const Outcome run = RunSliceRunner(
      folder.Path(), {"--headless", "--store", store, "--max-seconds", "0.1", "--report", "-"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_TRUE(run.out.starts_with("{")) << run.out.substr(0, 80);
  // A file of this name would mean that the dash had been taken for a path.
  EXPECT_FALSE(fs::exists(folder.Path() / "-"));
}

}  // namespace
