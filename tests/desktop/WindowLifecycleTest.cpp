// The game's window as a person ends it: a request to quit (closing the window, or the session
// asking the program to stop, which SDL delivers the same way) ends the game at once, cleanly,
// with what it saved intact.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

TEST(WindowLifecycle, AQuitRequestEndsTheGameCleanlyWithItsProgressSaved) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "no display: run the suite through scripts/test, which starts Xvfb";
  TempFolder folder;
  const fs::path store = folder.Path() / "progress.db";
  const pid_t game = testing_support::StartSliceRunner({"--store", store.string()});
  ASSERT_GT(game, 0);
  ASSERT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"))
      << "the game did not start";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(game, SIGTERM);
  EXPECT_EQ(testing_support::WaitForExit(game), 0);
  EXPECT_EQ(RunSliceRunner(folder.Path(), {"store", "list", "--store", store.string()}).out,
            "LEVEL=0\nMUSIC=1\nPREFS_INITED=1\nSOUNDS=1\nVIBRATIONS=1\nWEAPON_LEVEL=0\nWEAPON_PROGRESS=0\n");
}

TEST(WindowLifecycle, AWrongScriptIsRefusedBeforeTheWindowOpensOrTheStoreIsMade) {
  TempFolder folder;
  std::ofstream(folder.Path() / "bad.script") << "at 1 click start\nat 2 jump\n";
  const testing_support::Outcome run =
      RunSliceRunner(folder.Path(), {"--store", (folder.Path() / "progress.db").string(), "--script",
                                     (folder.Path() / "bad.script").string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.err.find("bad.script:2:"), std::string::npos) << run.err;
  EXPECT_FALSE(fs::exists(folder.Path() / "progress.db"));
}

TEST(WindowLifecycle, WithoutADisplayTheGameSaysSoAndFails) {
  TempFolder folder;
  const testing_support::Outcome run = RunSliceRunner(
      folder.Path(), {"--store", (folder.Path() / "progress.db").string()},
      {{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}, {"SDL_VIDEODRIVER", std::nullopt}});
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_NE(run.err.find("slice-runner: no display to open the game's window on"), std::string::npos)
      << run.err;
  EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
}

}  // namespace
