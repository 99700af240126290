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

#include "app/headless/Touches.h"
#include "engine/core/Application.h"
#include "engine/core/Scene.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SqliteSettingsStore.h"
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
  const std::string marker = "\"" + key + "\": ";
  const std::size_t start = report.find(marker);
  if (start == std::string::npos) return "(missing)";
  std::size_t at = start + marker.size();
  int depth = 0;
  bool inString = false;
  for (std::size_t i = at; i < report.size(); ++i) {
    const char c = report[i];
    if (inString) {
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
  return report.substr(at);
}

int Count(const std::string& text, const std::string& part) {
  int count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++count;
  return count;
}

// A window of 1080 x 1920 pixels (one canvas unit each) with one button along its top edge.
class TopButtonWindow {
 public:
  TopButtonWindow() : application_(Services(), 1) {
    screen_.Resize(1080, 1920);
    application_.AddScene([this](engine::Scene& scene) { Build(scene); });
    application_.LoadSceneNow(0);
  }

  engine::Application& application() { return application_; }
  engine::Screen& screen() { return screen_; }
  int clicks() const { return clicks_; }

 private:
  engine::Services Services() {
    engine::Services services;
    services.screen = &screen_;
    return services;
  }

  void Build(engine::Scene& scene) {
    engine::GameObject& canvas = engine::CreateUIObject(scene, "Canvas");
    canvas.AddComponent<engine::Canvas>();
    engine::GameObject& button = engine::CreateUIObject(scene, "next", &canvas.transform());
    auto* layout = button.GetComponent<engine::RectTransform>();
    layout->SetAnchorMin({0, 1});
    layout->SetAnchorMax({1, 1});
    layout->SetPivot({0.5f, 1});
    layout->SetSizeDelta({0, 100});
    button.AddComponent<engine::Image>();
    button.AddComponent<engine::Button>().onClick.AddListener([this] { ++clicks_; });
  }

  engine::Screen screen_;
  engine::Application application_;
  int clicks_ = 0;
};

TEST(HeadlessTouches, CountWindowPixelsFromTheTopAsATouchScreenDoes) {
  TopButtonWindow window;
  app::Touches touches(window.application(), 1080, 1920);
  touches.Press(0, {540, 1870});
  touches.Release(0);
  EXPECT_EQ(window.clicks(), 0) << "a tap at the bottom reached the button at the top";
  touches.Press(0, {540, 50});
  EXPECT_TRUE(touches.IsDown(0));
  EXPECT_EQ(touches.FreePointerId(), 1);
  touches.Drag(0, {600, 60});
  EXPECT_TRUE(touches.Release(0));
  EXPECT_EQ(window.clicks(), 1);
  EXPECT_FALSE(touches.Release(0)) << "a finger lifted twice";

  const app::ButtonSpot spot = app::FindButtonSpot(window.application().scene(), "next", 1920);
  EXPECT_EQ(spot.problem, "");
  EXPECT_EQ(spot.centre, (engine::Vector2{540, 50}));
  EXPECT_EQ(app::FindButtonSpot(window.application().scene(), "start", 1920).problem,
            "button 'start' is not in the scene");
}

// A script's pixels and names keep working after the window has been resized.
TEST(HeadlessTouches, FollowTheWindowWhenItIsResized) {
  TopButtonWindow window;
  app::Touches touches(window.application(), 1080, 1920);
  window.screen().Resize(1920, 1080);
  EXPECT_EQ(touches.windowWidth(), 1920);
  EXPECT_EQ(touches.windowHeight(), 1080);
  const app::ButtonSpot spot =
      app::FindButtonSpot(window.application().scene(), "next", touches.windowHeight());
  EXPECT_EQ(spot.centre, (engine::Vector2{960, 50}));
  touches.Press(0, spot.centre);
  touches.Release(0);
  EXPECT_EQ(window.clicks(), 1);
}

class HeadlessRun : public testing::Test {
 protected:
  fs::path Store(const std::string& name = "progress.db") const { return folder_.Path() / name; }

  fs::path WriteScript(const std::string& name, const std::string& text) const {
    const fs::path path = folder_.Path() / name;
    std::ofstream(path) << text;
    return path;
  }

  // A store as a player left it: past the first start, on the given level.
  void SaveLevel(const fs::path& store, int level) const {
    std::ostringstream diagnostics;
    auto settings = engine::SqliteSettingsStore::Open(store, diagnostics);
    for (const char* key : {"PREFS_INITED", "MUSIC", "SOUNDS", "VIBRATIONS"}) settings->SetInt(key, 1);
    settings->SetInt("LEVEL", level);
  }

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
  if (outcome == "\"running\"") {
    EXPECT_NE(ValueOf(run.out, "screens").find("\"GamePlayScreen\""), std::string::npos) << run.out;
    EXPECT_EQ(ValueOf(run.out, "levelLabel"), "\"LEVEL 1\"");
  }
}

TEST_F(HeadlessRun, TheSameStoreSeedSizeAndScriptGiveTheSameReport) {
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
  EXPECT_EQ(ValueOf(printed.out, "layout"), "\"Level4\"");
}

// The intro of a landscape window as the report lists it: each element with its screen, its name,
// its text and its rectangle from the top left of the window.
TEST_F(HeadlessRun, TheReportListsTheUiOnScreenInWindowPixels) {
  const fs::path script = WriteScript("intro.txt", "at 0.5 end\n");
  const Outcome run =
      Headless({"--store", Store().string(), "--size", "1280x720", "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string ui = ValueOf(run.out, "ui");
  for (const char* element :
       {"{\"screen\": \"AwakeBossScreen\", \"name\": \"start\", \"text\": null, \"rect\": [480, 490, 320, "
        "90], "
        "\"clickable\": true}",
        "{\"screen\": \"AwakeBossScreen\", \"name\": \"settings\", \"text\": null, \"rect\": [1152, 18, 110, "
        "50], "
        "\"clickable\": true}",
        "\"name\": \"start/caption\", \"text\": \"START\"", "\"name\": \"level\", \"text\": \"LEVEL 1\""}) {
    EXPECT_NE(ui.find(element), std::string::npos) << element << " not in " << ui;
  }
  EXPECT_LT(ui.find("\"level\""), ui.find("\"start\"")) << "not in draw order: " << ui;
}

TEST_F(HeadlessRun, SettingsSwitchesAndAHeldResetReachTheStore) {
  SaveLevel(Store(), 3);
  const fs::path script = WriteScript("settings.txt",
                                      "at 0.5 click settings\n"
                                      "at 1.2 click music\n"
                                      "at 1.4 click vibrations\n"
                                      "at 1.6 hold reset 5.5   # the reset needs 5 seconds\n"
                                      "at 7.5 click close      # gone with the reloaded level\n"
                                      "at 8 end\n");
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ValueOf(run.out, "store"),
            "{\"LEVEL\": 0, \"MUSIC\": 0, \"PREFS_INITED\": 1, \"SOUNDS\": 1, \"VIBRATIONS\": 0, "
            "\"WEAPON_LEVEL\": 0, \"WEAPON_PROGRESS\": 0}");
  EXPECT_EQ(ValueOf(run.out, "levelLabel"), "\"LEVEL 1\"");
  EXPECT_EQ(ValueOf(run.out, "warnings"), "[\"line 5: click close: button 'close' is not on screen\"]");
}

TEST_F(HeadlessRun, AWrongScriptStopsBeforeTheStoreIsOpened) {
  const fs::path script = WriteScript("wrong.txt", "at 1 click start\n\nat 0.5 press 10 10\n");
  const Outcome run = Headless({"--store", Store().string(), "--script", script.string()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, script.string() + ":3: time '0.5' goes back before 1\n");
  EXPECT_EQ(run.out, "");
  EXPECT_FALSE(fs::exists(Store())) << "a refused script created the store";

  const Outcome missing =
      Headless({"--store", Store().string(), "--script", (folder_.Path() / "none").string()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_FALSE(fs::exists(Store()));
}

TEST_F(HeadlessRun, RefusesBadOptionsWithUsage) {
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
                           "--autopilot", "--max-seconds S", "hold NAME SECONDS"}) {
    EXPECT_NE(help.out.find(part), std::string::npos) << part;
  }
}

TEST_F(HeadlessRun, ATapOnAButtonNotOnScreenIsAWarning) {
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
  const Outcome run = Headless({"--store", Store().string(), "--max-seconds", "1.5"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(ValueOf(run.out, "seconds"), "1.5");
  EXPECT_EQ(ValueOf(run.out, "outcome"), "\"intro\"");
}

TEST_F(HeadlessRun, TheAutopilotPlaysTheFirstLevelToItsEnd) {
  const Outcome run = Headless({"--store", Store().string(), "--autopilot"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  const std::string outcome = ValueOf(run.out, "outcome");
  ASSERT_TRUE(outcome == "\"won\"" || outcome == "\"lost\"") << run.out;
  const std::string levels = ValueOf(run.out, "levels");
  EXPECT_EQ(Count(levels, "\"level\": 0, \"layout\": \"Level1\", \"outcome\": " + outcome), 1) << levels;
  const std::string analytics = ValueOf(run.out, "analytics");
  EXPECT_EQ(Count(analytics, "\"status\": \"start\""), 1) << analytics;
  const bool won = outcome == "\"won\"";
  EXPECT_EQ(Count(analytics, won ? "\"status\": \"complete\"" : "\"status\": \"fail\""), 1)
      << "a level ends once" << analytics;
  EXPECT_EQ(Count(analytics, won ? "\"status\": \"fail\"" : "\"status\": \"complete\""), 0) << analytics;
  EXPECT_NE(ValueOf(run.out, "screens").find(won ? "\"GameWinScreen\"" : "\"GameOverScreen\""),
            std::string::npos)
      << "the run ended before the end screen could be seen";
  EXPECT_LT(std::stof(ValueOf(run.out, "seconds")), 300.0f) << "the run did not end with the level";
}

}  // namespace

TEST_F(HeadlessRun, TheSummaryTellsAPersonWhatThePlayedLevelsCameTo) {
  const Outcome run = Headless({"--store", Store().string(), "--autopilot", "--levels", "2", "--summary"});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_NE(run.out.find("2 levels in "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("  LEVEL 1 (Level1): "), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Saved progress: LEVEL "), std::string::npos) << run.out;
  EXPECT_EQ(run.out.find('{'), std::string::npos) << "no JSON";
}
