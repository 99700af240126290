// Setting a label in its box with DejaVu Sans's own metrics: shrinking, wrapping and placing.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "UiFixture.h"
#include "engine/math/Vector3.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiTypefaces.h"

namespace {

using engine::Rect;
using engine::TextAnchor;
using engine::Vector2;

// The build has to define this macro as a string literal naming the folder that holds both DejaVu
// faces.
const std::string kFontDir = SLICE_RUNNER_FONT_DIR;

// Loads the regular face on the first call and hands the same object to later callers. As a local
// static it is built inside a test, after kFontDir has been initialised.
const engine::FontMetrics& Regular() {
  static const engine::FontMetrics font(kFontDir + "/DejaVuSans.ttf");
  return font;
}

// Counts the separators and adds one, so "two\nlines" gives 2 and text without a break gives 1. A
// trailing line break would count as one more line.
int LineCount(const std::string& lines) {
  return 1 + static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}

}  // namespace

TEST(FontMetrics, MeasuresLinesInEmsFromTheFontFile) {
  const engine::FontMetrics& font = Regular();
  EXPECT_EQ(font.LineWidth(""), 0);
  // DejaVu Sans: a space is 651 of 2048 units; lines are 2384 units apart.
  EXPECT_NEAR(font.LineWidth(" "), 651.0f / 2048, 1e-4f);
  // Advances simply add up: the second M brings no extra gap.
  EXPECT_NEAR(font.LineWidth("MM"), 2 * font.LineWidth("M"), 1e-4f);
  EXPECT_NEAR(font.LineSpacing(), 2384.0f / 2048, 1e-4f);
  EXPECT_GT(font.LineWidth("wider"), font.LineWidth("wide"));
  // A broken UTF-8 sequence still takes room rather than ending the line.
  EXPECT_GT(font.LineWidth("a\xC3"), font.LineWidth("a"));
  EXPECT_NEAR(font.LineWidth("\xC3\xA9"), font.LineWidth("\xC3\xA9"), 0);
}

// The constructor has to throw a std::runtime_error whose message holds the path exactly as it was
// passed in.
TEST(FontMetrics, AFileThatIsNoFontIsNamedInTheError) {
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / "font-metrics-no-fonts";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "empty.ttf").close();
  // The temporary stream closes at the end of the statement, so these four bytes are on disk
  // before the loop opens the file.
  std::ofstream(folder / "short.ttf") << "true";
  // Each path fails in its own way: a missing file, a text file, a directory, a file with no bytes
  // and one that ends after four.
  for (const std::string& path :
       {std::string("/no/such/font.ttf"), std::string(SLICE_RUNNER_SOURCE_DIR "/README.md"), folder.string(),
        (folder / "empty.ttf").string(), (folder / "short.ttf").string()}) {
    try {
      engine::FontMetrics font(path);
      // Reached only when the constructor did not throw. The failure is recorded and the loop goes
      // on to the remaining paths.
      ADD_FAILURE() << "read " << path;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(path), std::string::npos) << error.what();
    }
  }
}

TEST(TextFit, ShrinksThenWrapsToStayInsideItsBox) {
  const struct {
    const char* name;
    const char* text;
    bool bestFit;
    bool wrap;
    Vector2 box;
    // What comes out: the lines, at least and at most, and the size within [sizeFrom, sizeTo].
    int linesFrom;
    int linesTo;
    int sizeFrom;
    int sizeTo;
    bool inside;
  } cases[] = {
      {"fits as set", "LEVEL 1", true, false, {600, 130}, 1, 1, 80, 80, true},
      {"shrinks to its width", "LEVEL COMPLETE!", true, false, {600, 130}, 1, 1, 56, 70, true},
      {"shrinks to its height", "OK", true, false, {600, 60}, 1, 1, 40, 52, true},
      {"keeps its own line breaks", "two\nlines", true, false, {600, 300}, 2, 2, 80, 80, true},
      {"wraps once shrinking is not enough",
       "start again from level 1 with the first knife",
       true,
       true,
       {700, 260},
       2,
       3,
       40,
       80,
       true},
      {"without best fit stays as set and overflows",
       "LEVEL COMPLETE!",
       false,
       false,
       {600, 130},
       1,
       1,
       80,
       80,
       false},
      {"too long for its box ends at the smallest size",
       "a very long caption in a small box",
       true,
       false,
       {300, 100},
       1,
       1,
       40,
       40,
       false},
      {"a word longer than the box keeps a line of its own",
       "extraordinarily long",
       true,
       true,
       {250, 300},
       2,
       2,
       40,
       40,
       false},
  };
  for (const auto& c : cases) {
    engine::Text label;
    label.SetText(c.text);
    // The set size is also the ceiling: best fit may go down from 80 but no case allows more.
    label.SetFontSize(80);
    // The second argument is the smallest size best fit may reach; captions that still overflow
    // there stay at 40.
    label.SetBestFit(c.bestFit, 40);
    label.SetWrap(c.wrap);
    const engine::FittedText fit = engine::FitText(label, c.box, Regular());
    EXPECT_GE(LineCount(fit.lines), c.linesFrom) << c.name << ": " << fit.lines;
    EXPECT_LE(LineCount(fit.lines), c.linesTo) << c.name << ": " << fit.lines;
    EXPECT_GE(fit.fontSize, c.sizeFrom) << c.name;
    EXPECT_LE(fit.fontSize, c.sizeTo) << c.name;
    // Compared both ways, so a case marked as not inside has to overflow in at least one
    // direction. An extent equal to the box counts as inside.
    EXPECT_EQ(fit.extent.x <= c.box.x && fit.extent.y <= c.box.y, c.inside)
        << c.name << ": " << fit.extent.x << " x " << fit.extent.y;
  }
}

// The rectangle's y grows upwards, so the upper anchors have the larger y. In this box the top row
// starts at 200 + 100 - 40 = 260 and the middle row at 200 + (100 - 40) / 2 = 230. Across, the
// centre is 100 + (400 - 100) / 2 = 250 and the right edge gives 100 + 400 - 100 = 400.
TEST(TextFit, ABlockSitsInItsBoxByItsAnchor) {
  const Rect box{100, 200, 400, 100};
  const Vector2 size{100, 40};
  const struct {
    TextAnchor anchor;
    Vector2 corner;
  } cases[] = {
      {TextAnchor::UpperLeft, {100, 260}},   {TextAnchor::MiddleCenter, {250, 230}},
      {TextAnchor::LowerRight, {400, 200}},  {TextAnchor::MiddleLeft, {100, 230}},
      {TextAnchor::UpperCenter, {250, 260}},
  };
  for (const auto& c : cases) {
    const Rect placed = engine::PlaceText(box, size, c.anchor, false);
    EXPECT_EQ(placed.x, c.corner.x) << static_cast<int>(c.anchor);
    EXPECT_EQ(placed.y, c.corner.y) << static_cast<int>(c.anchor);
    EXPECT_EQ(placed.size().x, size.x);
  }
}

// On the screen, the extent follows the canvas's scale and the label's own, and stays centred.
TEST(TextFit, TheDrawnExtentScalesWithTheCanvasAndTheLabel) {
  const engine::UiTypefaces faces(kFontDir + "/DejaVuSans.ttf", kFontDir + "/DejaVuSans-Bold.ttf");
  float widths[3] = {};
  // The second case halves the canvas, and the third makes up for that by doubling the label's own
  // scale.
  const struct {
    int width;
    int height;
    float scale;
  } cases[] = {{1080, 1920, 1}, {540, 960, 1}, {540, 960, 2}};
  for (int i = 0; i < 3; ++i) {
    testing_support::UiFixture ui(cases[i].width, cases[i].height);
    engine::GameObject& box = ui.Box("label", {100, 800, 800, 200});
    box.transform().SetLocalScale(engine::Vector3{cases[i].scale, cases[i].scale, 1});
    auto& label = box.AddComponent<engine::Text>();
    label.SetText("LEVEL 1");
    label.SetFontSize(80);
    label.SetAlignment(TextAnchor::MiddleCenter);
    const auto drawn = engine::LayOutText(label, faces);
    // Ends the test if nothing was laid out, because the lines below dereference the optional.
    ASSERT_TRUE(drawn.has_value());
    widths[i] = drawn->area.width;
    // With a centred alignment, the text's middle must match the middle of its box on the screen
    // whatever the scales are.
    EXPECT_NEAR(drawn->area.center().x, box.GetComponent<engine::RectTransform>()->ScreenRect().center().x,
                0.01f);
  }
  EXPECT_NEAR(widths[1], widths[0] / 2, 0.01f);
  EXPECT_NEAR(widths[2], widths[0], 0.01f);
}
