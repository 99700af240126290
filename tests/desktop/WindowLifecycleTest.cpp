// The game's window as a person ends it: a request to quit (closing the window, or the session
// asking the program to stop, which SDL delivers the same way) ends the game at once, cleanly,
// with what it saved intact.
#include <gtest/gtest.h>
#include <signal.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/FullDisk.h"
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
  // Waiting for the stored value, then half a second more, keeps SIGTERM from arriving while the
  // process is still starting, when the signal's default action could end it without a clean exit
  // code.
  ASSERT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"))
      << "the game did not start";
  std::this_thread::sleep_for(std::chrono::milliseconds(500));
  kill(game, SIGTERM);
  EXPECT_EQ(testing_support::WaitForExit(game), 0);
  // The store is read through the binary's own list command once the game has exited. The whole
  // output is compared, so a missing, extra or reordered key fails the test as well as a changed
  // value.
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

struct NoWindow {
  std::vector<testing_support::EnvironmentChange> environment;
  const char* message;
};

TEST(WindowLifecycle, WithoutAUsableDisplayTheGameSaysWhyAndFails) {
  TempFolder folder;
  const std::vector<NoWindow> cases{
      {{{"DISPLAY", std::nullopt}, {"WAYLAND_DISPLAY", std::nullopt}},
       "slice-runner: no display to open the game's window on (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
      {{{"DISPLAY", ":4093"}, {"WAYLAND_DISPLAY", std::nullopt}},
       "slice-runner: the display could not be opened (DISPLAY=:4093)"},
  };
  // Each case is copied because the list is const and one more change is added to it. Unsetting
  // SDL_VIDEODRIVER keeps a driver chosen in the caller's environment from letting SDL start
  // without a display.
  for (NoWindow noWindow : cases) {
    noWindow.environment.push_back({"SDL_VIDEODRIVER", std::nullopt});
    const testing_support::Outcome run = RunSliceRunner(
        folder.Path(), {"--store", (folder.Path() / "progress.db").string()}, noWindow.environment);
    EXPECT_EQ(run.exitCode, 1) << noWindow.message;
    EXPECT_NE(run.err.find(noWindow.message), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("--headless"), std::string::npos) << run.err;
  }
}

// A screenshot on a full disk: one line says it was not saved, nothing is left in its folder,
// and the game plays on to its end.
TEST(WindowLifecycle, AScreenshotOnAFullDiskIsToldAndLeavesNothing) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "no display: run the suite through scripts/test, which starts Xvfb";
  TempFolder folder;
  const fs::path pictures = folder.Path() / "Pictures";
  // Declared after the temporary folder, so it is destroyed before the folder that holds its mount
  // point.
  const testing_support::SmallTmpfs tmpfs(pictures);
  if (!tmpfs.mounted()) GTEST_SKIP() << tmpfs.whyNot();
  // Made while there is still room: on a full disk creating the folder could fail too, and the
  // test is about writing the picture's file.
  fs::create_directory(pictures / "slice-runner");
  tmpfs.FillUp();
  std::ofstream(folder.Path() / "shot.script") << "at 0.5 key K\nat 1 end\n";
  const testing_support::Outcome run =
      RunSliceRunner(folder.Path(),
                     {"--store", (folder.Path() / "progress.db").string(), "--fixed-step", "--script",
                      (folder.Path() / "shot.script").string()},
                     {{"XDG_PICTURES_DIR", pictures.string()}}, std::chrono::seconds(60));
  EXPECT_EQ(run.exitCode, 0) << run.err;
  const std::string said = "slice-runner: screenshot not saved: cannot write " +
                           (pictures / "slice-runner").string() + "/screenshot_";
  // The second search starts where the first one matched, so the reason has to follow the path.
  // The rest of the file name between them is left open.
  const std::size_t at = run.err.find(said);
  ASSERT_NE(at, std::string::npos) << run.err;
  EXPECT_NE(run.err.find(".png: No space left on device\n", at), std::string::npos) << run.err;
  EXPECT_TRUE(fs::is_empty(pictures / "slice-runner"));
}

}  // namespace
