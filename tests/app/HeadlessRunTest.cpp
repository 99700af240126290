/*
 * Runs the game without a window, mostly as a process of its own, and checks what it leaves
 * behind: exit code, error text, report and store. A typical test saves progress in a temporary
 * folder, writes a script of timed touches, starts the program on both, and picks single values
 * out of the report by their key. The store has to be closed before the program opens the same
 * file, so the helpers that save progress let go of it on return. Two tests work inside the test
 * process instead, pressing touches on a small window with one button.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "app/play/Touches.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/sqlite/SqliteSettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiQueries.h"
#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::ReadFile;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// The text of a value in the report after "key": up to the next comma or closing bracket at
// its own depth: a number, a string with its quotes, or a whole object or array.
std::string ValueOf(const std::string& report, const std::string& key) {
  // The quotes and the colon belong to the marker, so "level" does not match "levels", nor a
  // string that merely equals the key. The first match in the report wins, at whatever depth it
  // lies. A missing key gives "(missing)", which shows up plainly in a failed comparison;
  // std::stof would throw on it.
  const std::string marker = "\"" + key + "\": ";
  const std::size_t start = report.find(marker);
  if (start == std::string::npos) return "(missing)";
  std::size_t at = start + marker.size();
  // Counts the brackets opened inside the value. For [1, {"b": 2}], "c" it goes 1, 2, 1, 0; the
  // commas met at depth 1 or deeper are passed over, and the one after the last bracket ends the
  // value.
  int depth = 0;
  bool inString = false;
  for (std::size_t i = at; i < report.size(); ++i) {
    const char c = report[i];
    if (inString) {
      // The character after a backslash is skipped, so an escaped quote does not end the string.
      // Commas and brackets within a string never reach the tests below.
      if (c == '\\')
        ++i;
      else if (c == '"')
        inString = false;
      continue;
    }
    if (c == '"')
      inString = true;
    else if (c == '{' || c == '[')
      ++depth;
    else if ((c == '}' || c == ']') && depth == 0)
      return report.substr(at, i - at);
    else if (c == '}' || c == ']')
      --depth;
    else if (c == ',' && depth == 0)
      return report.substr(at, i - at);
  }
  // Reached when the report ends before the value does, as with text cut short; the rest is
  // returned as it is.
  return report.substr(at);
}

// Counts occurrences that do not overlap, as each search resumes behind the last match. The part
// must not be empty, or the search would stay at the same place for ever.
int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// A window of 1080 x 1920 pixels (one canvas unit each) with one button along its top edge.
class TopButtonWindow {
 public:
  // The screen gets its size before the scene is loaded, so the button is laid out for 1080 x 1920
  // from the start. The scene's builder keeps a pointer to this object, which therefore must stay
  // where it is.
  TopButtonWindow() : application_(Services(), 1) {
    screen_.Resize(1080, 1920);
    application_.AddScene([this](engine::Scene& scene) { Build(scene); });
    application_.LoadSceneNow(0);
  }

  engine::Application& application() { return application_; }
  engine::Screen& screen() { return screen_; }
  int clicks() const { return clicks_; }

 private:
  // The application is given the very screen that screen() returns, so a test that resizes it
  // resizes the application's window.
  engine::Services Services() {
    engine::Services services;
    services.SetScreen(screen_);
    return services;
  }

  void Build(engine::Scene& scene) {
    engine::GameObject& canvas = engine::CreateUIObject(scene, "Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = engine::CreateUIObject(scene, "next", &canvas.transform());
    // Anchors at both top corners with no extra width stretch the button across the whole window.
    // The pivot on its top edge makes the height of 100 hang downwards, so it covers 0 to 100
    // pixels from the top and its centre is at (540, 50).
    auto* layout = button.GetComponent<engine::RectTransform>();
    layout->SetAnchorMin({0, 1});
    layout->SetAnchorMax({1, 1});
    layout->SetPivot({0.5f, 1});
    layout->SetSizeDelta({0, 100});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks_; });
  }

  // Has to stay declared before application_, whose construction already calls Services() and
  // hands this screen over.
  engine::Screen screen_;
  engine::Application application_;
  int clicks_ = 0;
};

TEST(HeadlessTouches, CountWindowPixelsFromTheTopAsATouchScreenDoes) {
  TopButtonWindow window;
  app::Touches touches(window.application());
  // The point lies 50 pixels above the bottom edge. Were y counted from the bottom instead, 1870
  // would fall within the button and the tap would be counted.
  touches.Press(0, {540, 1870});
  touches.Release(0);
  EXPECT_EQ(window.clicks(), 0) << "a tap at the bottom reached the button at the top";
  touches.Press(0, {540, 50});
  EXPECT_TRUE(touches.IsDown(0));
  // Finger 0 is still down, so 1 is the lowest number left for another finger.
  EXPECT_EQ(touches.FreePointerId(), 1);
  // The new point is still on the button, so the small slide must not spoil the click.
  touches.Drag(0, {600, 60});
  EXPECT_TRUE(touches.Release(0));
  EXPECT_EQ(window.clicks(), 1);
  EXPECT_FALSE(touches.Release(0)) << "a finger lifted twice";

  // The window's height is passed along because the spot is counted from the top, in the same
  // pixels that Press takes.
  const app::ButtonSpot spot = app::FindButtonSpot(window.application().scene(), "next", 1920);
  EXPECT_EQ(spot.problem, "");
  EXPECT_EQ(spot.centre, (engine::Vector2{540, 50}));
  EXPECT_EQ(app::FindButtonSpot(window.application().scene(), "start", 1920).problem,
            "button 'start' is not in the scene");
}

// A script's pixels and names keep working after the window has been resized.
TEST(HeadlessTouches, FollowTheWindowWhenItIsResized) {
  TopButtonWindow window;
  app::Touches touches(window.application());
  // The window changes after the touches were made, so a size remembered from their construction
  // would show here as 1080 x 1920.
  window.screen().Resize(1920, 1080);
  EXPECT_EQ(touches.windowWidth(), 1920);
  EXPECT_EQ(touches.windowHeight(), 1080);
  const app::ButtonSpot spot =
      app::FindButtonSpot(window.application().scene(), "next", touches.windowHeight());
  // Half of the new width of 1920, still 50 pixels below the top edge.
  EXPECT_EQ(spot.centre, (engine::Vector2{960, 50}));
  touches.Press(0, spot.centre);
  touches.Release(0);
  EXPECT_EQ(window.clicks(), 1);
}

// Each test gets a temporary folder for its stores, scripts and reports. Store only puts a path
// together, so a test can check that a refused run has not created the file.
class HeadlessRun : public testing::Test {
 protected:
  fs::path Store(const std::string& name = "progress.db") const { return folder_.Path() / name; }

  fs::path WriteScript(const std::string& name, const std::string& text) const {
    const fs::path path = folder_.Path() / name;
    // The unnamed stream is closed at the end of the statement, so the script is complete on disk
    // before a run reads it.
    std::ofstream(path) << text;
    return path;
  }

  // A store as a player left it: past the first start, on the given level.
  void SaveLevel(const fs::path& store, int level, int sounds = 1) const {
    // The opened store is a local, so it is closed on return and the program finds all the values
    // written.
    std::ostringstream diagnostics;
    auto settings = engine::SqliteSettingsStore::Open(store, diagnostics);
    for (const char* key : {"PREFS_INITED", "MUSIC", "VIBRATIONS"}) settings->SetInt(key, 1);
    settings->SetInt("SOUNDS", sounds);
    settings->SetInt("LEVEL", level);
  }

  // The same on the first level, with the given knife.
  void SaveWeapon(const fs::path& store, int weaponLevel) const {
    // SaveLevel has closed the store again by the time it is opened here to add the knife. This
    // second opening lasts for one statement only.
    SaveLevel(store, 0);
    std::ostringstream diagnostics;
    engine::SqliteSettingsStore::Open(store, diagnostics)->SetInt("WEAPON_LEVEL", weaponLevel);
  }

  // Adds nothing but the mode, so a test names its store itself and can use several side by side.
  Outcome Headless(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "--headless");
    return RunSliceRunner(folder_.Path(), std::move(arguments));
  }

  TempFolder folder_;
};

// The intro takes 1.1 s of boss scene and 3 s of camera travel after the start tap; the run
// starts a second after the first touch on the play area.
constexpr const char* kPlayScript =
    "# start the level, then run with one finger\n"
    "at 0.5 click start\n"
    "at 5.5 press 270 700\n"
    "at 7 drag 300 700\n"
    "at 8 drag 240 700\n"
    "at 9 key K\n"
    "at 10 end\n";

TEST_F(HeadlessRun, AScriptThatStartsTheLevelPlaysIt) {
  const fs::path script = WriteScript("play.txt", kPlayScript);
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ValueOf(run.out, "seconds"), "10");
  const std::string outcome = ValueOf(run.out, "outcome");
  // The finger's moves may bring the runner to a wall before the 10 s are over, so a loss is
  // accepted too; a win or a level that has not begun is not.
  EXPECT_TRUE(outcome == "\"running\"" || outcome == "\"lost\"") << run.out;
  EXPECT_EQ(ValueOf(run.out, "level"), "0");
  EXPECT_EQ(ValueOf(run.out, "layout"), "\"Level1\"");
  EXPECT_NE(ValueOf(run.out, "analytics")
                .find("{\"status\": \"start\", \"progression\": \"Level_0\", \"score\": null}"),
            std::string::npos)
      << run.out;
  EXPECT_GT(std::stof(ValueOf(run.out, "z")), 1.0f) << "the runner did not move: " << run.out;
  EXPECT_EQ(ValueOf(run.out, "bossHitSound"), "1");
  EXPECT_EQ(ValueOf(run.out, "gameStartSound"), "1");
  EXPECT_EQ(ValueOf(run.out, "PREFS_INITED"), "1") << "the first start wrote no defaults";
  EXPECT_EQ(ValueOf(run.out, "warnings"), "[]");
  // A loss puts another screen in front, so the play screen and its label are looked for only
  // while the run goes on.
  if (outcome == "\"running\"") {
    EXPECT_NE(ValueOf(run.out, "screens").find("\"GamePlayScreen\""), std::string::npos) << run.out;
    EXPECT_EQ(ValueOf(run.out, "levelLabel"), "\"LEVEL 1\"");
  }
}

TEST_F(HeadlessRun, TheSameStoreSeedSizeAndScriptGiveTheSameReport) {
  // Each run has a store of its own, saved alike, because a run writes to its store and a second
  // one on the same file might not begin from the same progress. The reports are compared
  // character by character, once from the output and once from a file, so the destination must not
  // change the text either.
  const fs::path script = WriteScript("play.txt", kPlayScript);
  const fs::path first = Store("first.db");
  const fs::path second = Store("second.db");
  SaveLevel(first, 3);
  SaveLevel(second, 3);
  const std::vector<std::string> options{"--seed", "42", "--size", "600x1000", "--script", script.string()};
  std::vector<std::string> toStdout{"--store", first.string()};
  toStdout.insert(toStdout.end(), options.begin(), options.end());
  std::vector<std::string> toFile{"--store", second.string(), "--report",
                                  (folder_.Path() / "report.json").string()};
  toFile.insert(toFile.end(), options.begin(), options.end());

  const Outcome printed = Headless(toStdout);
  const Outcome written = Headless(toFile);
  ASSERT_EQ(printed.exitCode, 0) << printed.err;
  ASSERT_EQ(written.exitCode, 0) << written.err;
  EXPECT_EQ(written.out, "");
  EXPECT_EQ(ReadFile(folder_.Path() / "report.json"), printed.out);
  // Levels are saved counting from 0 and layouts are named from 1, so the saved 3 plays Level4.
  EXPECT_EQ(ValueOf(printed.out, "layout"), "\"Level4\"");
}

// The intro of a landscape window as the report lists it: each element with its screen, its name,
// its text and its rectangle from the top left of the window.
TEST_F(HeadlessRun, TheReportListsTheUiOnScreenInWindowPixels) {
  // Half a second is enough, as the start button already stands on the intro's screen.
  const fs::path script = WriteScript("intro.txt", "at 0.5 end\n");
  const Outcome run =
      Headless({"--store", Store().string(), "--size", "1280x720", "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string ui = ValueOf(run.out, "ui");
  // A rectangle is left, top, width and height. The start button's 480 + 320 / 2 gives 640, the
  // middle of the 1280 pixels. The settings button ends at 1202 + 60 = 1262, 18 pixels from the
  // right edge, just as it is 18 from the top.
  for (const char* element :
       {"{\"screen\": \"AwakeBossScreen\", \"name\": \"start\", \"text\": null, \"rect\": [480, 490, 320, "
        "90], "
        "\"clickable\": true}",
        "{\"screen\": \"AwakeBossScreen\", \"name\": \"settings\", \"text\": null, \"rect\": [1202, 18, 60, "
        "60], "
        "\"clickable\": true}",
        "\"name\": \"start/caption\", \"text\": \"START\"", "\"name\": \"level\", \"text\": \"LEVEL 1\""}) {
    EXPECT_NE(ui.find(element), std::string::npos) << element << " not in " << ui;
  }
  EXPECT_LT(ui.find("\"level\""), ui.find("\"start\"")) << "not in draw order: " << ui;
}

TEST_F(HeadlessRun, SettingsSwitchesAndAHeldResetReachTheStore) {
  SaveLevel(Store(), 3);
  // The times depend on each other: the hold begins at 1.6 s and lasts until 7.1 s, past the 5 s
  // that the reset needs, and the click on close comes only after that. It finds no such button
  // and leaves a warning that names its line, the fifth.
  const fs::path script = WriteScript("settings.txt",
                                      "at 0.5 click settings\n"
                                      "at 1.2 click music\n"
                                      "at 1.4 click vibrations\n"
                                      "at 1.6 hold reset 5.5   # the reset needs 5 seconds\n"
                                      "at 7.5 click close      # gone with the reloaded level\n"
                                      "at 8 end\n");
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // The reset takes the level from 3 to 0 and writes the knife's two values, but leaves the
  // switches alone: music and vibrations stay off as just set, and sounds stay on.
  EXPECT_EQ(ValueOf(run.out, "store"),
            "{\"LEVEL\": 0, \"MUSIC\": 0, \"PREFS_INITED\": 1, \"SOUNDS\": 1, \"VIBRATIONS\": 0, "
            "\"WEAPON_LEVEL\": 0, \"WEAPON_PROGRESS\": 0}");
  EXPECT_EQ(ValueOf(run.out, "levelLabel"), "\"LEVEL 1\"");
  EXPECT_EQ(ValueOf(run.out, "warnings"), "[\"line 5: click close: button 'close' is not on screen\"]");
  EXPECT_EQ(ValueOf(run.out, "buttonClickSound"), "3") << "settings, music and vibrations; the reset has no click";
}

// Every button clicks, the win screen plays its jingle and the loss screen its sting, all through
// the sounds manager, so the sounds switch rules them.
TEST_F(HeadlessRun, ButtonsClickAndTheEndScreensSoundWhileSoundsAreOn) {
  const fs::path lose = WriteScript("lose.txt",
                                    "at 0.5 click start\n"
                                    "at 5.5 press 270 700   # straight on, into the first wall\n"
                                    "at 14 click restart\n"
                                    "at 15 end\n");
  // One run and how often it must play each sound. The counts are kept as text because ValueOf
  // returns the report's own characters.
  struct Case {
    bool won;  // by the autopilot, or lost by the script
    int sounds;
    const char* clicks;
    const char* jingles;
    const char* stings;
  };
  // In the lost case the start and restart buttons make the two clicks. With sounds off the same
  // runs must count none at all, neither clicks nor end sounds.
  const Case cases[] = {
      {false, 1, "2", "0", "1"},
      {false, 0, "0", "0", "0"},
      {true, 1, "3", "1", "0"},
      {true, 0, "0", "0", "0"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(std::string(c.won ? "won" : "lost") + (c.sounds ? " with sounds on" : " with sounds off"));
    // The index keeps the stores apart, so no case starts from the progress that an earlier one
    // saved.
    const fs::path store = Store("sounds" + std::to_string(i) + ".db");
    SaveLevel(store, 0, c.sounds);
    // The report ends with the autopilot's last level: the first one's jingle is in it.
    std::vector<std::string> arguments{"--store", store.string()};
    if (c.won) {
      arguments.insert(arguments.end(), {"--autopilot", "--levels", "2"});
    } else {
      arguments.insert(arguments.end(), {"--script", lose.string()});
    }
    const Outcome run = Headless(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A click that misses its button only leaves a warning, so without this check a restart tapped
    // at the wrong time could pass unnoticed where no clicks are expected.
    EXPECT_EQ(ValueOf(run.out, "warnings"), "[]") << "the restart button was on screen";
    if (c.won) {
      EXPECT_NE(ValueOf(run.out, "levels").find("\"outcome\": \"won\""), std::string::npos);
    }
    EXPECT_EQ(ValueOf(run.out, "buttonClickSound"), c.clicks);
    EXPECT_EQ(ValueOf(run.out, "gameWinSound"), c.jingles);
    EXPECT_EQ(ValueOf(run.out, "gameLostSound"), c.stings);
  }
}

TEST_F(HeadlessRun, AWrongScriptStopsBeforeTheStoreIsOpened) {
  const fs::path script = WriteScript("wrong.txt", "at 1 click start\n\nat 0.5 press 10 10\n");
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, script.string() + ":3: time '0.5' goes back before 1\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(Store())) << "a refused script created the store";

  // A script that does not exist is refused in the same way, with the store still untouched.
  const Outcome missing =
      Headless({"--store", Store().string(), "--script", (folder_.Path() / "none").string()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_FALSE(fs::exists(Store()));
}

TEST_F(HeadlessRun, RefusesBadOptionsWithUsage) {
  // Sizes with a part missing or zero, numbers out of range or not numbers, an option without its
  // value, unknown words, and --levels without the --autopilot it belongs to.
  const std::vector<std::vector<std::string>> cases{
      {"--size", "540"},
      {"--size", "0x960"},
      {"--size", "540x"},
      {"--seed", "-1"},
      {"--levels", "2"},
      {"--autopilot", "--levels", "0"},
      {"--max-seconds", "0"},
      {"--max-seconds", "soon"},
      {"--report"},
      {"--fast"},
      {"extra"},
  };
  for (std::vector<std::string> arguments : cases) {
    // The store is named in each case, so that the check after the loop would find it if one of
    // these runs had got as far as opening it.
    arguments.insert(arguments.end(), {"--store", Store().string()});
    const Outcome run = Headless(arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments.front();
    EXPECT_TRUE(run.err.starts_with("slice-runner: ")) << run.err;
    EXPECT_NE(run.err.find("Usage:"), std::string::npos) << run.err;
  }
  EXPECT_FALSE(fs::exists(Store()));
  const Outcome help = RunSliceRunner(folder_.Path(), {"--help"});
  for (const char* part : {"slice-runner --headless [--store PATH] [--seed N] [--size WxH] [--script FILE]",
                           "[--autopilot [--levels N]] [--max-seconds S]", "[--report FILE | --summary]",
                           "--autopilot", "--max-seconds S", "hold NAME SECONDS",
                           "confetti bursts, their sounds and haptics) is not in the report"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
}

TEST_F(HeadlessRun, ATapOnAButtonNotOnScreenIsAWarning) {
  // The next button belongs to the win screen, which is not showing this early, and finger 4 was
  // never pressed. Both lines are skipped with a warning, and the run goes on and ends with exit
  // code 0.
  const fs::path script = WriteScript("early.txt", "at 0.2 click next\nat 0.3 release 4\nat 1 end\n");
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(
      ValueOf(run.out, "warnings"),
      "[\"line 1: click next: button 'next' is not on screen\", \"line 2: release: finger 4 is not down\"]");
  EXPECT_EQ(ValueOf(run.out, "outcome"), "\"intro\"");
  EXPECT_EQ(ValueOf(run.out, "screens"), "[\"AwakeBossScreen\"]");
}

TEST_F(HeadlessRun, TheMaxSecondsEndTheRun) {
  // With neither a script nor the autopilot, the time limit is what ends this run, while the intro
  // still waits for its start tap.
  const Outcome run = Headless({"--store", Store().string(), "--max-seconds", "1.5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ValueOf(run.out, "seconds"), "1.5");
  EXPECT_EQ(ValueOf(run.out, "outcome"), "\"intro\"");
}

TEST_F(HeadlessRun, TheAutopilotPlaysTheFirstLevelToItsEnd) {
  const Outcome run = Headless({"--store", Store().string(), "--autopilot"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string outcome = ValueOf(run.out, "outcome");
  // The test does not depend on how well the autopilot plays: a win and a loss both pass, and the
  // checks below then follow the outcome that came.
  ASSERT_TRUE(outcome == "\"won\"" || outcome == "\"lost\"") << run.out;
  const std::string levels = ValueOf(run.out, "levels");
  EXPECT_EQ(Count(levels, "\"level\": 0, \"layout\": \"Level1\", \"outcome\": " + outcome), 1) << levels;
  const std::string analytics = ValueOf(run.out, "analytics");
  EXPECT_EQ(Count(analytics, "\"status\": \"start\""), 1) << analytics;
  const bool won = outcome == "\"won\"";
  // The matching end has to be reported exactly once and the opposite one not at all, so a level
  // that ends twice or both ways fails here.
  EXPECT_EQ(Count(analytics, won ? "\"status\": \"complete\"" : "\"status\": \"fail\""), 1)
      << "a level ends once" << analytics;
  EXPECT_EQ(Count(analytics, won ? "\"status\": \"fail\"" : "\"status\": \"complete\""), 0) << analytics;
  EXPECT_NE(ValueOf(run.out, "screens").find(won ? "\"GameWinScreen\"" : "\"GameOverScreen\""),
            std::string::npos)
      << "the run ended before the end screen could be seen";
  EXPECT_LT(std::stof(ValueOf(run.out, "seconds")), 300.0f) << "the run did not end with the level";
}

// The runner meets the boss of the first level at about 47.3 s with the sixth knife, whose fire
// mode carries it there; the finale's slow motion lasts until about 49.3 s.
TEST_F(HeadlessRun, ARestartDuringTheBossSlowMotionPlaysTheReloadedLevelAtNormalSpeed) {
  // This first run only proves the moment: at 48 s the level is finished and the runner has
  // stopped, but the applause has not sounded, so the slow motion is still on. The second run has
  // the same saved progress and default options, so it is in the same state when its script taps
  // restart at that time.
  SaveWeapon(Store("finale.db"), 5);
  const Outcome finale = Headless({"--store", Store("finale.db").string(), "--autopilot", "--script",
                                   WriteScript("finale.txt", "at 48 end\n").string()});
  ASSERT_EQ(finale.exitCode, 0) << finale.err;
  ASSERT_EQ(ValueOf(finale.out, "outcome"), "\"finish\"") << finale.out;
  ASSERT_EQ(ValueOf(finale.out, "stopMoveType"), "\"GameEnd\"") << "not at the boss at 48 s: " << finale.out;
  ASSERT_EQ(ValueOf(finale.out, "applauseSound"), "0") << "the slow motion was over by 48 s";

  SaveWeapon(Store(), 5);
  const fs::path script = WriteScript("restart.txt", "at 48 click restart\nat 60 end\n");
  const Outcome run = Headless({"--store", Store().string(), "--autopilot", "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  // At normal speed the reloaded intro and menu take about 6 s, so the runner is on its way.
  EXPECT_EQ(ValueOf(run.out, "outcome"), "\"running\"") << run.out;
  // One start from the level that was left and one from the reloaded one. The 12 s between restart
  // and end suffice at normal speed, but would not if the slow motion had lived on.
  EXPECT_EQ(Count(ValueOf(run.out, "analytics"), "\"status\": \"start\""), 2) << run.out;
}

// Level2 asks for both edges of the road early on; in a window narrower than 384 pixels, or as
// short as a phone on its side, a finger could not reach them from the centre.
TEST_F(HeadlessRun, TheAutopilotWinsLevel2InSmallWindows) {
  // The first size is narrower than the 384 pixels named above, the second is the phone on its
  // side.
  for (const char* size : {"300x500", "844x390"}) {
    SCOPED_TRACE(size);
    const fs::path store = Store(std::string("level2-") + size + ".db");
    // The saved level counts from 0, so 1 leads to Level2.
    SaveLevel(store, 1);
    const Outcome run = Headless({"--store", store.string(), "--size", size, "--autopilot"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ValueOf(run.out, "outcome"), "\"won\"") << ValueOf(run.out, "levels");
  }
}

// The game hides every knife for a saved index outside its list; the report names none then.
TEST_F(HeadlessRun, AWeaponLevelOutsideTheKnifeListIsReportedWithoutAWeaponName) {
  // The value just past the last knife, one further on, and one before the first. The report still
  // gives the number as saved; only the name is null.
  for (const int weaponLevel : {12, 10, -1}) {
    SCOPED_TRACE(weaponLevel);
    const fs::path store = Store("knife" + std::to_string(weaponLevel) + ".db");
    SaveWeapon(store, weaponLevel);
    const Outcome run =
        Headless({"--store", store.string(), "--script", WriteScript("end.txt", "at 1 end\n").string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(ValueOf(run.out, "weaponLevel"), std::to_string(weaponLevel));
    EXPECT_EQ(ValueOf(run.out, "weaponName"), "null");
  }
}

// Only the boss finale's "complete" carries a score (0); the start, a loss and a win at the score
// wall carry none. The first knife wins at the score wall, the sixth reaches the boss.
TEST_F(HeadlessRun, OnlyTheBossFinaleReportsAScore) {
  for (const int weaponLevel : {0, 5}) {
    SCOPED_TRACE(weaponLevel);
    const fs::path store = Store("score" + std::to_string(weaponLevel) + ".db");
    SaveWeapon(store, weaponLevel);
    const Outcome run = Headless({"--store", store.string(), "--autopilot"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The applause sounds in the boss finale, so its count tells which way the level ended, apart
    // from the score that is under test.
    const bool boss = ValueOf(run.out, "applauseSound") == "1";
    EXPECT_EQ(boss, weaponLevel == 5) << "the level did not end where expected: " << run.out;
    const std::string end = ValueOf(run.out, "outcome") == "\"lost\"" ? "fail" : "complete";
    // Comparing the whole list also proves that there are exactly two events, in this order. At
    // the boss the second ends in "score": 0, and otherwise in "score": null, so a score of nought
    // is kept apart from none.
    EXPECT_EQ(ValueOf(run.out, "analytics"),
              "[{\"status\": \"start\", \"progression\": \"Level_0\", \"score\": null}, {\"status\": \"" +
                  end + "\", \"progression\": \"Level_0\", \"score\": " + (boss ? "0" : "null") + "}]");
  }
}

}  // namespace

// The fixture stands in the unnamed namespace closed just above, whose names remain visible in the
// rest of this source file.
TEST_F(HeadlessRun, TheSummaryTellsAPersonWhatThePlayedLevelsCameTo) {
  const Outcome run = Headless({"--store", Store().string(), "--autopilot", "--levels", "2", "--summary"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("2 levels in "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  LEVEL 1 (Level1): "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Saved progress: LEVEL "), std::string::npos) << run.out;
  // The report is a JSON object, so a single opening brace would mean that it was printed along
  // with the summary or in its place.
  EXPECT_EQ(run.out.find('{'), std::string::npos) << "no JSON";
}
