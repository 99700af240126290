// Two copies of the game on one store would mix their writes key by key: while one plays, another
// game or a store write on that store is refused, naming the store and the copy that holds it.
#include <gtest/gtest.h>
#include <signal.h>

#include <string>
#include <vector>

#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

struct Contender {
  const char* what;
  std::vector<std::string> arguments;
};

TEST(OneGamePerStore, WhileAHeadlessGamePlaysAnotherGameOrAStoreWriteIsRefused) {
  const TempFolder folder;
  const fs::path store = folder.Path() / "progress.db";
  const pid_t game =
      testing_support::StartSliceRunner({"--headless", "--store", store.string(), "--autopilot", "--levels",
                                         "100000", "--max-seconds", "1000000", "--summary"});
  ASSERT_GT(game, 0);
  ASSERT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"));
  const std::string refusal = "slice-runner: settings store " + store.string() +
                              " is in use by another copy of the game (pid " + std::to_string(game) +
                              "); close it first, or give this one a store of its own with --store\n";
  std::vector<Contender> contenders{
      {"a headless game", {"--headless", "--store", store.string(), "--max-seconds", "0.1"}},
      {"a store write", {"store", "set", "LEVEL", "7", "--store", store.string()}},
  };
#ifdef SLICE_RUNNER_WITH_WINDOW
  // Refused before it looks for a display.
  contenders.push_back({"a window game", {"--store", store.string()}});
#endif
  for (const Contender& contender : contenders) {
    const Outcome run = RunSliceRunner(folder.Path(), contender.arguments, {{"DISPLAY", std::nullopt}});
    EXPECT_EQ(run.exitCode, 1) << contender.what;
    EXPECT_EQ(run.err, refusal) << contender.what;
    EXPECT_EQ(run.out, "") << contender.what;
  }
  // Reading is safe, and says that the values may change.
  const Outcome get =
      RunSliceRunner(folder.Path(), {"store", "get", "PREFS_INITED", "--store", store.string()});
  EXPECT_EQ(get.exitCode, 0);
  EXPECT_EQ(get.out, "1\n");
  EXPECT_EQ(get.err, "slice-runner: settings store " + store.string() +
                         " is in use by another copy of the game (pid " + std::to_string(game) +
                         "); it may change these values as it plays\n");
  const Outcome dump = RunSliceRunner(folder.Path(), {"dump-level", "--store", store.string()});
  EXPECT_EQ(dump.exitCode, 0) << dump.err;
  EXPECT_TRUE(dump.out.starts_with("{\"layout\": ")) << dump.out.substr(0, 80);
  kill(game, SIGKILL);
  testing_support::WaitForExit(game);
  // The lock goes with the process, however it ended.
  const Outcome set =
      RunSliceRunner(folder.Path(), {"store", "set", "LEVEL", "7", "--store", store.string()});
  EXPECT_EQ(set.exitCode, 0) << set.err;
  EXPECT_EQ(set.err, "");
}

}  // namespace
