// A second window game on the store of one that plays is refused and leaves the store as it was,
// as a careful desktop program with one profile does.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

TEST(SecondWindowGame, IsRefusedNamingTheRunningCopyAndLeavesTheStoreAsItWas) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "no display: run the suite through scripts/test, which starts Xvfb";
  const TempFolder folder;
  const fs::path store = folder.Path() / "progress.db";
  const pid_t game = testing_support::StartSliceRunner({"--store", store.string()});
  ASSERT_GT(game, 0);
  ASSERT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"));
  // The intro waits for a click: the running game writes nothing more.
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  const std::string log = store.string() + "-wal";
  const std::string storeBefore = ReadFile(store);
  const std::string logBefore = ReadFile(log);
  const Outcome second = RunSliceRunner(folder.Path(), {"--store", store.string()});
  EXPECT_EQ(second.exitCode, 1);
  EXPECT_EQ(second.err, "slice-runner: settings store " + store.string() +
                            " is in use by another copy of the game (pid " + std::to_string(game) +
                            "); close it first, or give this one a store of its own with --store\n");
  EXPECT_EQ(ReadFile(store), storeBefore);
  EXPECT_EQ(ReadFile(log), logBefore);
  kill(game, SIGTERM);
  EXPECT_EQ(testing_support::WaitForExit(game), 0);
}

}  // namespace
