// The game in a real window, end to end: the binary plays the first level with its autopilot on
// a fixed frame step (so the run is the same every time), a script presses K at three moments,
// and the screenshots the game saves must show what a player sees then.
#include <gtest/gtest.h>
#include <stb_image.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/SliceRunnerProcess.h"

namespace {

namespace fs = std::filesystem;
using testing_support::Outcome;
using testing_support::RunSliceRunner;
using testing_support::TempFolder;

// A box of the picture, rows counted from the top: [x0, x1) × [y0, y1).
struct Box {
  int x0, y0, x1, y1;
  int area() const { return (x1 - x0) * (y1 - y0); }
};

// Where the checks look in a window of one shape, rows counted from the top.
struct WindowLayout {
  const char* name;
  int width;
  int height;
  // The intro's "LEVEL 1" rows and the start button, which the win screen's button shares.
  int levelRows[2];
  Box lowButton;
  // The run: road, runner, the level's label at the top and the combo meter's bar.
  Box road;
  Box runner;
  int runLevelRows[2];
  Box fireBar;
  // The win screen's headline rows.
  int headlineRows[2];
};

struct Rgb {
  int r, g, b;
};

// What the checks look for, loose enough for the light, the fog and the blending on top.
bool IsAsphalt(Rgb c) {
  const int high = std::max({c.r, c.g, c.b});
  const int low = std::min({c.r, c.g, c.b});
  return high - low < 45 && low >= 40 && high <= 150;
}
bool IsRunnerShirt(Rgb c) { return c.r < 120 && c.g > 110 && c.b > 100 && c.g - c.r > 50; }
bool IsWhiteText(Rgb c) { return c.r > 230 && c.g > 230 && c.b > 230; }
bool IsFireRed(Rgb c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool IsButtonGreen(Rgb c) {
  return std::abs(c.r - 0x3D) < 30 && std::abs(c.g - 0xDC) < 30 && std::abs(c.b - 0x5A) < 30;
}
bool IsHeadlineYellow(Rgb c) {
  return std::abs(c.r - 0xFF) < 30 && std::abs(c.g - 0xD2) < 30 && std::abs(c.b - 0x3F) < 40;
}

// A screenshot as read back from its file.
class Picture {
 public:
  explicit Picture(const fs::path& path) {
    int channels = 0;
    pixels_.reset(stbi_load(path.c_str(), &width_, &height_, &channels, 3));
  }
  bool loaded() const { return pixels_ != nullptr; }
  int width() const { return width_; }
  int height() const { return height_; }
  Rgb At(int x, int y) const {
    const unsigned char* p =
        pixels_.get() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)) * 3;
    return {p[0], p[1], p[2]};
  }

  template <class Test>
  int Count(Test test, Box box) const {
    int count = 0;
    for (int y = box.y0; y < box.y1; ++y) {
      for (int x = box.x0; x < box.x1; ++x) count += test(At(x, y)) ? 1 : 0;
    }
    return count;
  }
  // Distinct colours, coarsely quantised, to tell a picture from a flat fill.
  int DistinctColours() const {
    std::vector<bool> seen(32 * 32 * 32, false);
    int distinct = 0;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const Rgb c = At(x, y);
        const std::size_t key = static_cast<std::size_t>((c.r / 8) * 1024 + (c.g / 8) * 32 + c.b / 8);
        if (!seen[key]) ++distinct;
        seen[key] = true;
      }
    }
    return distinct;
  }
  // Text reads as many short strokes: along the rows of a band, how often the pixels switch
  // between the text's colour and anything else. A filled block gives two a row at most.
  template <class Test>
  int StrokeEdges(Test test, int y0, int y1) const {
    int edges = 0;
    for (int y = y0; y < y1; ++y) {
      bool inside = false;
      for (int x = 0; x < width_; ++x) {
        const bool hit = test(At(x, y));
        edges += hit != inside ? 1 : 0;
        inside = hit;
      }
    }
    return edges;
  }

 private:
  struct Free {
    void operator()(unsigned char* pixels) const { stbi_image_free(pixels); }
  };
  int width_ = 0;
  int height_ = 0;
  std::unique_ptr<unsigned char, Free> pixels_;
};

// The phone upright, as the game opens, and a desktop window of 16:9. At both the canvas is 0.5
// pixels a unit, so what hangs from the top sits on the same rows.
const WindowLayout kPortrait{"portrait",
                             540,
                             960,
                             {90, 145},
                             {140, 740, 400, 810},
                             {60, 720, 480, 960},
                             {60, 520, 480, 800},
                             {20, 65},
                             {120, 906, 420, 926},
                             {300, 360}};
const WindowLayout kLandscape{"landscape",
                              1280,
                              720,
                              {90, 145},
                              {500, 500, 780, 570},
                              {480, 430, 800, 600},
                              {400, 400, 880, 620},
                              {20, 65},
                              {490, 668, 790, 686},
                              {185, 235}};

class WindowEndToEnd : public ::testing::TestWithParam<WindowLayout> {
 protected:
  // The moments of the first level on a fixed step with seed 0 and a fresh store: the intro
  // with the boss, a stretch of fire mode, and the win screen after the score walls.
  static constexpr const char* kScript =
      "at 0.5 key K\n"
      "at 26 key K\n"
      "at 55 key K\n"
      "at 55.3 end\n";

  void SetUp() override {
    ASSERT_NE(std::getenv("DISPLAY"), nullptr)
        << "no display: run the suite through scripts/test, which starts Xvfb";
    std::ofstream(folder_.Path() / "shots.script") << kScript;
    run_ = RunSliceRunner(
        folder_.Path(),
        {"--store", (folder_.Path() / "progress.db").string(), "--fixed-step", "--autopilot", "--levels", "2",
         "--size", std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height), "--script",
         (folder_.Path() / "shots.script").string()},
        {{"XDG_PICTURES_DIR", (folder_.Path() / "Pictures").string()}});
  }

  // The screenshots in the order they were taken.
  std::vector<fs::path> Shots() const {
    std::vector<fs::path> shots;
    const fs::path folder = folder_.Path() / "Pictures" / "slice-runner";
    if (!fs::is_directory(folder)) return shots;
    for (const auto& entry : fs::directory_iterator(folder)) {
      if (entry.path().extension() == ".png") shots.push_back(entry.path());
    }
    std::sort(shots.begin(), shots.end(), [](const fs::path& a, const fs::path& b) {
      return fs::last_write_time(a) < fs::last_write_time(b);
    });
    return shots;
  }

  TempFolder folder_;
  Outcome run_;
};

TEST_P(WindowEndToEnd, ScreenshotsShowTheLevelTheFireMeterAndTheWinScreen) {
  const WindowLayout& at = GetParam();
  ASSERT_EQ(run_.exitCode, 0) << run_.err;
  const std::vector<fs::path> shots = Shots();
  ASSERT_EQ(shots.size(), 3u) << run_.err;
  std::vector<Picture> pictures;
  for (const fs::path& shot : shots) {
    EXPECT_TRUE(shot.filename().string().starts_with("screenshot_")) << shot;
    pictures.emplace_back(shot);
    ASSERT_TRUE(pictures.back().loaded()) << shot;
    EXPECT_EQ(pictures.back().width(), at.width) << shot;
    EXPECT_EQ(pictures.back().height(), at.height) << shot;
    EXPECT_GT(pictures.back().DistinctColours(), 200) << shot << " looks blank";
  }
  const Picture& intro = pictures[0];
  const Picture& fire = pictures[1];
  const Picture& win = pictures[2];
  // The big "LEVEL 1" under the top edge, and the start button near the bottom.
  EXPECT_GT(intro.StrokeEdges(IsWhiteText, at.levelRows[0], at.levelRows[1]), 250);
  EXPECT_GT(intro.Count(IsButtonGreen, at.lowButton), at.lowButton.area() / 2);

  // The run: road below the middle, the runner on it, the level's label at the top and the
  // combo meter's bar red, at the bottom under the runner.
  EXPECT_GT(fire.Count(IsAsphalt, at.road), at.road.area() / 3);
  EXPECT_GT(fire.Count(IsRunnerShirt, at.runner), 150);
  EXPECT_GT(fire.StrokeEdges(IsWhiteText, at.runLevelRows[0], at.runLevelRows[1]), 200);
  EXPECT_GT(fire.Count(IsFireRed, at.fireBar), 300);

  // The win screen's headline and its next-level button.
  const int* rows = at.headlineRows;
  EXPECT_GT(win.Count(IsHeadlineYellow, {0, rows[0], at.width, rows[1]}), 2000);
  EXPECT_GT(win.StrokeEdges(IsHeadlineYellow, rows[0], rows[1]), 600);
  EXPECT_GT(win.Count(IsButtonGreen, at.lowButton), at.lowButton.area() / 2);
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowEndToEnd, ::testing::Values(kPortrait, kLandscape),
                         [](const ::testing::TestParamInfo<WindowLayout>& info) { return info.param.name; });

// The real mouse, through the window system: a click on START, then the button held on the
// road and dragged, as a player does (after the intro's 4-second camera move, with room for a
// slow machine), K and Esc from the keyboard.
TEST(WindowMouse, AClickStartsTheLevelAndAHeldDragRunsIt) {
  // Its own display: the mouse and keys go to whatever window is under or in focus.
  const testing_support::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "cannot start Xvfb";
  TempFolder folder;
  const fs::path pictures = folder.Path() / "Pictures";
  const fs::path store = folder.Path() / "progress.db";
  const pid_t game = testing_support::StartSliceRunner(
      {"--store", store.string()}, {{"XDG_PICTURES_DIR", pictures.string()}, {"DISPLAY", display.name()}});
  ASSERT_GT(game, 0);
  // Clicks before the level is there would find no button; give the intro a moment to show.
  EXPECT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"))
      << "the game did not start";
  std::this_thread::sleep_for(std::chrono::milliseconds(1500));
  const std::string player =
      "DISPLAY=" + display.name() +
      " timeout 60 xdotool search --sync --name 'Slice Runner' windowfocus --sync %1"
      " mousemove --window %1 270 775 click 1 sleep 9"
      " mousemove --window %1 270 600 mousedown 1 sleep 0.5 mousemove --window %1 200 600 sleep 2"
      " key k sleep 1 mouseup 1"
      // Esc through the keyboard device, not sent to the window: the game closes its window on the
      // key's press, before a release sent to that window would arrive.
      " && DISPLAY=" + display.name() + " xdotool key Escape";
  EXPECT_EQ(std::system(player.c_str()), 0) << "xdotool could not play";
  EXPECT_EQ(testing_support::WaitForExit(game, std::chrono::seconds(30)), 0)
      << "Esc must end the game cleanly";
  std::vector<fs::path> shots;
  if (fs::is_directory(pictures / "slice-runner")) {
    for (const auto& entry : fs::directory_iterator(pictures / "slice-runner")) shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 1u);
  const Picture run(shots.front());
  ASSERT_TRUE(run.loaded());
  // The play screen's restart button in the top left, no start button, the runner on the road.
  const auto isRestartOrange = [](Rgb c) {
    return std::abs(c.r - 0xFF) < 30 && std::abs(c.g - 0x9F) < 30 && std::abs(c.b - 0x1C) < 40;
  };
  const Box restart{25, 25, 110, 60};
  EXPECT_GT(run.Count(isRestartOrange, restart), restart.area() / 2);
  EXPECT_LT(run.Count(IsButtonGreen, {140, 740, 400, 810}), 100);
  EXPECT_GT(run.Count(IsRunnerShirt, {60, 520, 480, 800}), 150);
}

}  // namespace

bool IsSettingsPanel(Rgb c) {
  return std::abs(c.r - 0x24) < 12 && std::abs(c.g - 0x30) < 12 && std::abs(c.b - 0x4A) < 12;
}

// The window made landscape while the intro shows: the UI re-lays at once, the start button in
// its landscape place, and a script's click by name still lands on its button.
TEST(WindowResize, TheUiReLaysAtOnceAndAScriptKeepsFindingItsButtons) {
  const testing_support::PrivateDisplay display;
  ASSERT_FALSE(display.name().empty()) << "cannot start Xvfb";
  TempFolder folder;
  const fs::path pictures = folder.Path() / "Pictures";
  const fs::path store = folder.Path() / "progress.db";
  const fs::path script = folder.Path() / "resized.script";
  std::ofstream(script) << "at 6 key K\nat 6.5 click settings\nat 7.5 key K\nat 8 end\n";
  const pid_t game = testing_support::StartSliceRunner(
      {"--store", store.string(), "--script", script.string()},
      {{"XDG_PICTURES_DIR", pictures.string()}, {"DISPLAY", display.name()}});
  ASSERT_GT(game, 0);
  EXPECT_TRUE(testing_support::WaitUntilStored(folder.Path(), store, "PREFS_INITED", "1"))
      << "the game did not start";
  const std::string resize =
      "DISPLAY=" + display.name() +
      " timeout 30 xdotool search --sync --name 'Slice Runner' windowsize --sync %1 1280 720";
  EXPECT_EQ(std::system(resize.c_str()), 0) << "xdotool could not resize the window";
  EXPECT_EQ(testing_support::WaitForExit(game, std::chrono::seconds(30)), 0);

  std::vector<fs::path> shots;
  if (fs::is_directory(pictures / "slice-runner")) {
    for (const auto& entry : fs::directory_iterator(pictures / "slice-runner")) shots.push_back(entry.path());
  }
  std::sort(shots.begin(), shots.end(), [](const fs::path& a, const fs::path& b) {
    return fs::last_write_time(a) < fs::last_write_time(b);
  });
  ASSERT_EQ(shots.size(), 2u);
  const Picture intro(shots[0]);
  const Picture settings(shots[1]);
  ASSERT_TRUE(intro.loaded() && settings.loaded());
  EXPECT_EQ(intro.width(), kLandscape.width);
  EXPECT_EQ(intro.height(), kLandscape.height);
  EXPECT_GT(intro.Count(IsButtonGreen, kLandscape.lowButton), kLandscape.lowButton.area() / 2);
  // The settings window's left margin, beside its switches.
  const Box margin{430, 100, 465, 600};
  EXPECT_GT(settings.Count(IsSettingsPanel, margin), margin.area() / 2);
}

// Seconds since the epoch at which the file was last written.
double WrittenAt(const fs::path& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return 0;
  return static_cast<double>(status.st_mtim.tv_sec) + static_cast<double>(status.st_mtim.tv_nsec) * 1e-9;
}

// A tap on the settings screen's privacy note asks the desktop's browser to open it, through
// xdg-open as SDL does on Linux (here a stand-in that writes down what it was given and when),
// later than the frame of the tap, whose screenshot is written first, and the game plays on to
// take the next one and end as the script says. The third of a second itself, in game time, is
// the full scene's test.
TEST(WindowLink, ThePrivacyNoteOpensInTheDesktopsBrowserAfterItsTapAndTheGamePlaysOn) {
  ASSERT_NE(std::getenv("DISPLAY"), nullptr)
      << "no display: run the suite through scripts/test, which starts Xvfb";
  TempFolder folder;
  const fs::path bin = folder.Path() / "bin";
  fs::create_directory(bin);
  const fs::path opened = folder.Path() / "opened.txt";
  std::ofstream(bin / "xdg-open") << "#!/bin/sh\necho \"$1 $(date +%s.%N)\" >> '" << opened.string() << "'\n";
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  std::ofstream(folder.Path() / "link.script")
      << "at 1 click settings\nat 2 key K\nat 2 click privacy\nat 3.5 key K\nat 4 end\n";
  const Outcome run = RunSliceRunner(folder.Path(),
                                     {"--store", (folder.Path() / "progress.db").string(), "--script",
                                      (folder.Path() / "link.script").string()},
                                     {{"XDG_PICTURES_DIR", (folder.Path() / "Pictures").string()},
                                      {"PATH", bin.string() + ":" + std::getenv("PATH")}});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err.find("cannot open"), std::string::npos) << run.err;

  std::istringstream links(testing_support::ReadFile(opened));
  std::string url;
  double openedAt = 0;
  ASSERT_TRUE(links >> url >> openedAt) << "no link opened";
  EXPECT_TRUE(url.starts_with("https://")) << url;
  EXPECT_FALSE(links >> url) << "opened once only";

  std::vector<fs::path> shots;
  const fs::path pictures = folder.Path() / "Pictures" / "slice-runner";
  if (fs::is_directory(pictures)) {
    for (const auto& entry : fs::directory_iterator(pictures)) shots.push_back(entry.path());
  }
  ASSERT_EQ(shots.size(), 2u) << "a screenshot at the tap and one after the link";
  std::sort(shots.begin(), shots.end(),
            [](const fs::path& a, const fs::path& b) { return WrittenAt(a) < WrittenAt(b); });
  // About 0.3 s here, less the time the screenshot took; a slow machine may run late.
  const double delay = openedAt - WrittenAt(shots.front());
  EXPECT_GT(delay, 0);
  EXPECT_LT(delay, 2.0);
  EXPECT_GT(WrittenAt(shots.back()), openedAt);
}
