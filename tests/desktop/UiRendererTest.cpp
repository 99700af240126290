// The UI drawn over a cleared frame and read back: labels, buttons, fills, sprites and opacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>

#include "app/sdl/ui/UiRenderer.h"
#include "desktop/GlTestContext.h"
#include "engine/UiFixture.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vector3.h"
#include "engine/platform/MemorySettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextFit.h"
#include "engine/ui/UiTypefaces.h"
#include "game/managers/Global.h"
#include "game/managers/ScreensManager.h"
#include "game/ui/screens/AwakeBossScreen.h"
#include "scene/LevelScene.h"
#include "support/SceneRun.h"

namespace {

using engine::Color;
using engine::Rect;

const std::string kFontDir = SLICE_RUNNER_FONT_DIR;
// Dark, with blue the strongest channel at about 77 of 255: white text over it raises blue and a
// dark rim lowers it, which the outline test relies on.
constexpr Color kClear{0.1f, 0.1f, 0.3f, 1};
// Canvas units per pixel on the 540 x 960 target, the canvas being 1080 units wide.
constexpr float kUnitsPerPixel = 2;

// The whole level as the game loads it, on the test's screen.
using LevelScene = testing_support::SceneRun;

// Gives each test a renderer of its own on the base class's GL context. Tests build a scene, draw
// it with DrawOverClear and probe the returned pixels, with coordinates counted from the bottom
// left.
class UiRendererTest : public testing_support::GlTestContext {
 protected:
  void SetUp() override {
    GlTestContext::SetUp();
    // Made after the base class's set-up, since building the renderer needs the GL context to be
    // there.
    renderer_ =
        std::make_unique<app::UiRenderer>(kFontDir + "/DejaVuSans.ttf", kFontDir + "/DejaVuSans-Bold.ttf");
  }
  void TearDown() override {
    // Released before the base class tears down, the reverse of SetUp, so that the renderer's
    // destructor runs while the context it was built on is still there.
    renderer_.reset();
    GlTestContext::TearDown();
  }

  // Clears, draws and reads back in one go, so a pixel that keeps the clear colour is one the UI
  // left alone. The clear colour is set on each call and doesn't depend on GL state left by an
  // earlier draw.
  app::FramePixels DrawOverClear(engine::Scene& scene) {
    glClearColor(kClear.r, kClear.g, kClear.b, kClear.a);
    glClear(GL_COLOR_BUFFER_BIT);
    renderer_->Draw(scene, kWidth, kHeight);
    return Read();
  }

  // A screen pixel, counted from the bottom as the UI counts.
  static const std::uint8_t* At(const app::FramePixels& frame, float x, float y) {
    // The frame's rows are counted from the top, so y is flipped: with 960 rows, y = 250 reads row
    // 709. Fractions are cut off, and the position must lie inside the frame, as nothing here
    // clamps it.
    return frame.At(static_cast<int>(x), kHeight - 1 - static_cast<int>(y));
  }
  // Compares red, green and blue in steps of 255 and ignores alpha. Every channel must be within
  // the tolerance on its own; the default of 3 leaves room for rounding in blending.
  static bool Near(const std::uint8_t* pixel, Color expected, int tolerance = 3) {
    const float channels[] = {expected.r, expected.g, expected.b};
    for (int i = 0; i < 3; ++i) {
      if (std::abs(pixel[i] - static_cast<int>(std::lround(channels[i] * 255))) > tolerance) return false;
    }
    return true;
  }
  // The usual source-over blend onto an opaque background, to predict what a translucent colour
  // looks like on screen. White at alpha 0.5 over the clear colour gives red 0.5 + 0.05 = 0.55 and
  // blue 0.5 + 0.15 = 0.65.
  static Color Over(Color colour, Color below) {
    const float a = colour.a;
    return {colour.r * a + below.r * (1 - a), colour.g * a + below.g * (1 - a),
            colour.b * a + below.b * (1 - a), 1};
  }
  // A pixel counts as ink once some channel is more than 8 steps from the clear colour, so the
  // faintest antialiased fringe is left out of the measured boxes.
  static bool Inked(const std::uint8_t* pixel) { return !Near(pixel, kClear, 8); }

  // The box around every pixel that is not the clear colour.
  struct Ink {
    // The box starts inside out, so the first inked pixel replaces all four sides through min and
    // max, and empty() holds until then. Width and height mean something only once there is ink.
    int left = kWidth;
    int right = -1;
    int bottom = kHeight;
    int top = -1;
    bool empty() const { return right < left; }
    // Both ends are inked pixels, hence the one added: ink from 100 to 299 is 200 wide.
    int width() const { return right - left + 1; }
    int height() const { return top - bottom + 1; }
    float centreX() const { return static_cast<float>(left + right) / 2; }
  };
  // Visits every pixel of the frame, so anything else drawn in the scene widens the box; tests
  // that measure a label keep it alone on the screen.
  static Ink InkOf(const app::FramePixels& frame) {
    Ink ink;
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        if (!Inked(At(frame, static_cast<float>(x), static_cast<float>(y)))) continue;
        // All four new values are worked out from the old box before the assignment replaces it.
        ink = {std::min(ink.left, x), std::max(ink.right, x), std::min(ink.bottom, y), std::max(ink.top, y)};
      }
    }
    return ink;
  }

  // Separate stretches of the colour along a screen row, inside [from, to).
  static int RunsAlong(const app::FramePixels& frame, int row, int from, int to, Color colour) {
    int runs = 0;
    bool inRun = false;
    for (int x = from; x < to; ++x) {
      // The wide tolerance of 40 lets partly covered pixels at a glyph's edge still count as its
      // colour.
      const bool hit = Near(At(frame, static_cast<float>(x), static_cast<float>(row)), colour, 40);
      // A run is counted where it begins, so one that is already under way at the first pixel
      // counts as well, and one cut off at the end is not lost.
      if (hit && !inRun) ++runs;
      inRun = hit;
    }
    return runs;
  }

  // Lives from SetUp to TearDown, so all frames drawn within one test share this renderer.
  std::unique_ptr<app::UiRenderer> renderer_;
};

TEST_F(UiRendererTest, TheLevelOpensWithItsLabelDrawnAsTextAtTheTopAndTheStartButtonInItsColour) {
  // The level must exist before the next line, which reaches the intro screen through the game's
  // global managers.
  LevelScene level;
  const game::AwakeBossScreen& intro = *game::Global::screensManager->awakeBossScreen;
  const app::FramePixels frame = DrawOverClear(level.scene());

  const engine::Text& label = *intro.levelText;
  const Rect labelRect = label.rectTransform()->ScreenRect();
  // Letters, not a block: along the rows through the label, its colour comes and goes.
  int mostRuns = 0;
  // Rows are tried from the bottom up and only a greater count replaces the best, so among equal
  // rows the lowest is kept.
  int rowOfMost = 0;
  for (int row = static_cast<int>(labelRect.yMin()); row < static_cast<int>(labelRect.yMax()); ++row) {
    // The label's colour is blended over the clear colour first, since that mix is what the frame
    // holds if the label is translucent.
    const int runs = RunsAlong(frame, row, static_cast<int>(labelRect.xMin()),
                               static_cast<int>(labelRect.xMax()), Over(label.RenderColor(), kClear));
    if (runs > mostRuns) {
      mostRuns = runs;
      rowOfMost = row;
    }
  }
  // A solid block would give one run a row. A row that cuts each upright of L, E, V, E, L and 1
  // once, and the V twice, gives 7; the range from 5 to 12 allows for rows that meet the letters
  // elsewhere.
  EXPECT_GE(mostRuns, 5) << "LEVEL 1";
  EXPECT_LE(mostRuns, 12);
  EXPECT_GT(rowOfMost, kHeight * 0.85f) << "in the top of the screen";

  const engine::Graphic& face = *intro.startButton->targetGraphic();
  const Rect button = face.rectTransform()->ScreenRect();
  // Beside the caption, near the button's left end.
  EXPECT_TRUE(
      Near(At(frame, button.x + button.width * 0.06f, button.center().y), Over(face.RenderColor(), kClear)));
  // Four pixels left of the rectangle the clear colour must be untouched, which a button drawn too
  // wide would fail.
  EXPECT_TRUE(Near(At(frame, button.x - 4, button.center().y), kClear)) << "nothing beside the button";
}

// Each of the UI's programs is drawn once, with nothing to show.
TEST_F(UiRendererTest, AWarmUpMakesADrawCallOfEachProgramAndLeavesTheFrameAsItWas) {
  // A full level is drawn first, so the warm-up has a real picture to spoil.
  LevelScene level;
  const app::FramePixels before = DrawOverClear(level.scene());

  GLuint primitives = 0;
  // The two queries count different things, so one can run inside the other around the same
  // warm-up. The inner count leaves through the captured variable, as the outer call returns the
  // samples.
  const GLuint samples = Counted(GL_SAMPLES_PASSED, [&] {
    primitives = Counted(GL_PRIMITIVES_GENERATED, [&] { renderer_->WarmUp(kWidth, kHeight); });
  });

  // A quad is two triangles, hence two primitives for each material.
  EXPECT_EQ(primitives, 2u * app::kUiMaterialCount) << "a quad of each program";
  EXPECT_EQ(samples, 0u) << "the warm-up shows something";
  // The frame is read again without clearing, and compared byte for byte with the one from before
  // the warm-up.
  EXPECT_TRUE(Read().rgba == before.rgba) << "the warm-up changed the frame";
}

// Fills one square in several ways and samples the middle of each quarter. Radial fills sweep from
// their origin: a quarter clockwise from the bottom covers the lower left, and three quarters
// clockwise from the top leave only the upper left bare.
TEST_F(UiRendererTest, AFilledImageShowsOnlyItsFill) {
  using Fill = engine::Image::FillMethod;
  const struct {
    const char* name;
    Fill method;
    int origin;
    bool clockwise;
    float amount;
    // Whether the upper left, upper right, lower left and lower right quarters show.
    bool shown[4];
  } cases[] = {
      {"left half", Fill::Horizontal, engine::Image::Left, true, 0.5f, {true, false, true, false}},
      {"upper half from the top", Fill::Vertical, engine::Image::Top, true, 0.5f, {true, true, false, false}},
      {"quarter clockwise from the bottom",
       Fill::Radial360,
       engine::Image::Origin360Bottom,
       true,
       0.25f,
       {false, false, true, false}},
      {"half anticlockwise from the right",
       Fill::Radial360,
       engine::Image::Origin360Right,
       false,
       0.5f,
       {true, true, false, false}},
      {"three quarters clockwise from the top",
       Fill::Radial360,
       engine::Image::Origin360Top,
       true,
       0.75f,
       {false, true, true, true}},
  };
  for (const auto& c : cases) {
    // A new scene for each case, so no setting of the previous fill carries over.
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::Image& image = ui.ImageBox("fill", {200, 400, 400, 400});
    image.SetColor(Color::red());
    image.SetType(engine::Image::Type::Filled);
    image.SetFillMethod(c.method);
    image.SetFillOrigin(c.origin);
    image.SetFillClockwise(c.clockwise);
    image.SetFillAmount(c.amount);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    // The image covers pixels 100..300 across and 200..400 up.
    const float quarters[4][2] = {{150, 350}, {250, 350}, {150, 250}, {250, 250}};
    // Both answers are checked: a quarter outside the fill must not be red, just as one inside it
    // must be.
    for (int q = 0; q < 4; ++q) {
      EXPECT_EQ(Near(At(frame, quarters[q][0], quarters[q][1]), Color::red()), c.shown[q])
          << c.name << ", quarter " << q;
    }
  }
}

// The middle is filled for every name, so the corner tells the shapes apart: known sprites leave
// it clear, while an unknown name fills its whole rectangle.
TEST_F(UiRendererTest, SpritesHaveTheirShapesAndUnknownNamesAreRectangles) {
  const struct {
    const char* sprite;
    bool cornerShown;
  } cases[] = {{"coin", false}, {"knife", false}, {"knife-locked", false}, {"no such sprite", true}};
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::Image& image = ui.ImageBox("sprite", {200, 400, 200, 200});
    image.SetColor(Color::green());
    image.SetSprite(c.sprite);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    // The image covers pixels 100..200 on both axes.
    EXPECT_TRUE(Near(At(frame, 150, 250), Color::green())) << c.sprite;
    // One pixel in from the lower left corner, where a rectangle has already begun but a rounder
    // shape has not.
    EXPECT_EQ(Inked(At(frame, 101, 201)), c.cornerShown) << c.sprite;
  }
}

// A button's face stands on a darker base: below the face at rest, above it while pressed.
TEST_F(UiRendererTest, AButtonsBaseShowsBelowItsFaceAndAboveItWhilePressed) {
  const struct {
    const char* sprite;
    bool baseBelow;
  } cases[] = {{"button", true}, {"button-pressed", false}};
  // Blue is full in the face, so a drop in that channel alone is enough to tell the base from it.
  const Color face{0.2f, 0.6f, 1, 1};
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::Image& image = ui.ImageBox("button", {200, 400, 400, 200});
    image.SetColor(face);
    image.SetSprite(c.sprite);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    // The button covers pixels 100..300 across and 200..300 up.
    EXPECT_TRUE(Near(At(frame, 200, 250), face, 12)) << c.sprite << ": the face in the middle";
    EXPECT_FALSE(Inked(At(frame, 101, 201))) << c.sprite << ": rounded corners";
    // Looks up the middle column at blue only: the face has 255 there, and anything under 200
    // counts as darker.
    const auto darker = [&](float y) { return At(frame, 200, y)[2] < 200; };
    // The two rows lie about two pixels inside the button's lower and upper edges, and exactly one
    // of them must be dark, so a base that showed on both sides would fail.
    EXPECT_EQ(darker(202), c.baseBelow) << c.sprite << ": along the bottom";
    EXPECT_EQ(darker(298), !c.baseBelow) << c.sprite << ": along the top";
  }
}

// The settings and close buttons' icons: a gear with a hole in its middle, and a cross whose arms
// run along the diagonals.
TEST_F(UiRendererTest, IconsAreAGearWithAHoleAndADiagonalCross) {
  // Each icon is probed where it must show and where it must not. The gear is bare at its centre
  // and near its corner but solid 35 pixels up; the cross is solid at its centre and along a
  // diagonal but bare 40 pixels straight to the right.
  const struct {
    const char* sprite;
    // Pixels from the icon's centre, with whether each shows the icon's colour.
    struct {
      float dx, dy;
      bool inked;
    } points[3];
  } cases[] = {
      {"gear", {{0, 0, false}, {0, 35, true}, {-45, -45, false}}},
      {"cross", {{0, 0, true}, {25, 25, true}, {40, 0, false}}},
  };
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::Image& image = ui.ImageBox("icon", {200, 400, 200, 200});
    image.SetColor(Color::white());
    image.SetSprite(c.sprite);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    // The icon is centred on pixel (150, 250), 50 pixels to its edges.
    for (const auto& point : c.points) {
      EXPECT_EQ(Near(At(frame, 150 + point.dx, 250 + point.dy), Color::white(), 8), point.inked)
          << c.sprite << " at " << point.dx << ", " << point.dy;
    }
  }
}

// Puts a panel and a label under one group, to show that its opacity reaches images and text
// alike.
TEST_F(UiRendererTest, ACanvasGroupsOpacityFadesEverythingUnderIt) {
  for (const float alpha : {0.0f, 0.5f, 1.0f}) {
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::GameObject& group = ui.Box("group", {0, 0, 1080, 1920});
    group.AddComponent<engine::CanvasGroup>().SetAlpha(alpha);
    // The panel is opaque white itself, so the alpha seen at its middle comes from the group
    // alone: at 0.5, red should be about 140 of 255.
    ui.ImageBox("panel", {200, 400, 400, 400}, &group).SetColor(Color::white());
    auto& label = ui.Box("label", {200, 1200, 600, 200}, &group).AddComponent<engine::Text>();
    label.SetText("HELLO");
    label.SetFontSize(100);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    EXPECT_TRUE(Near(At(frame, 200, 300), Over({1, 1, 1, alpha}, kClear))) << alpha;
    // At zero the whole frame must keep the clear colour, so neither the panel nor the label may
    // leave even a faint mark.
    if (alpha == 0) {
      EXPECT_TRUE(InkOf(frame).empty()) << "no trace of the label";
    }
  }
}

TEST_F(UiRendererTest, LabelsSitByTheirAlignmentAndMayOverflowSideways) {
  using engine::TextAnchor;
  // The box is 340 pixels wide with its middle at 270. Centred ink must fall within 10 pixels of
  // that, while left and right aligned ink must keep its centre within 70 pixels of its own side.
  const struct {
    TextAnchor alignment;
    const char* text;
    // Where the ink's centre may be, in pixels across, and whether it passes the box's sides.
    float centreFrom;
    float centreTo;
    bool overflows;
  } cases[] = {
      {TextAnchor::MiddleLeft, "ab", 100, 170, false},
      {TextAnchor::MiddleCenter, "ab", 260, 280, false},
      {TextAnchor::MiddleRight, "ab", 370, 440, false},
      {TextAnchor::MiddleCenter, "wider than its box", 260, 280, true},
  };
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    // Pixels 100..440 across, 300..400 up.
    auto& label = ui.Box("label", {200, 600, 680, 200}).AddComponent<engine::Text>();
    label.SetText(c.text);
    label.SetFontSize(80);
    label.SetAlignment(c.alignment);
    const Ink ink = InkOf(DrawOverClear(ui.scene()));
    EXPECT_GE(ink.centreX(), c.centreFrom) << c.text;
    EXPECT_LE(ink.centreX(), c.centreTo) << c.text;
    // Overflowing means passing both sides at once, as centred text that is too wide does; the
    // short labels must not.
    EXPECT_EQ(ink.left < 100 && ink.right > 440, c.overflows) << c.text;
    // Even the label that runs out sideways must stay between the box's bottom and top.
    EXPECT_TRUE(ink.bottom > 300 && ink.top < 400) << c.text;
  }
}

TEST_F(UiRendererTest, TextGrowsWithItsFontSizeAndItsRectanglesScale) {
  // Doubling the font size and doubling the rectangle's scale must come to the same height: 0.73 x
  // 80 / 2 is 29.2 pixels, and both doubled cases expect 58.4.
  const struct {
    int fontSize;
    float scale;
    // Glyph height in pixels: a capital is about 0.73 of the em.
    float capHeight;
  } cases[] = {{80, 1, 0.73f * 80 / kUnitsPerPixel},
               {160, 1, 0.73f * 160 / kUnitsPerPixel},
               {80, 2, 0.73f * 160 / kUnitsPerPixel}};
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    engine::GameObject& box = ui.Box("label", {100, 800, 800, 300});
    box.transform().SetLocalScale(engine::Vector3{c.scale, c.scale, 1});
    auto& label = box.AddComponent<engine::Text>();
    // An H has flat ends at top and bottom, so the height of its ink is the height of a capital.
    label.SetText("H");
    label.SetFontSize(c.fontSize);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    const Ink ink = InkOf(DrawOverClear(ui.scene()));
    EXPECT_NEAR(ink.height(), c.capHeight, c.capHeight * 0.1f) << c.fontSize << " at " << c.scale;
  }
}

// The window's text lands where the layout, and so the headless report, says it is: shrunk,
// wrapped or as set, the ink stays within a couple of pixels of the measured extent.
TEST_F(UiRendererTest, LabelsAreDrawnWhereTheirLayoutPutsThem) {
  // Opened from the same two files as the renderer's fonts, so the layout measures the glyphs that
  // are drawn.
  const engine::UiTypefaces faces(kFontDir + "/DejaVuSans.ttf", kFontDir + "/DejaVuSans-Bold.ttf");
  const struct {
    const char* text;
    int fontSize;
    bool bold;
    bool wrap;
  } cases[] = {
      {"LEVEL 12", 60, true, false},
      {"The boss is waiting at the end of the road!", 60, true, false},
      {"Hold it for 5 seconds to start again from level 1 with the first knife", 60, false, true},
      {"Chef's Knife", 90, true, false},
  };
  // Slack in pixels, for antialiased edges and for positions rounded to whole pixels.
  constexpr float kTolerance = 3;
  for (const auto& c : cases) {
    testing_support::UiFixture ui(kWidth, kHeight);
    auto& label = ui.Box("label", {100, 800, 880, 240}).AddComponent<engine::Text>();
    label.SetText(c.text);
    label.SetFontSize(c.fontSize);
    label.SetBold(c.bold);
    // The label may shrink to half its set size, so a 60 unit text can go down to 30 before it has
    // to do anything else to fit.
    label.SetBestFit(true, c.fontSize / 2);
    label.SetWrap(c.wrap);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    const std::optional<engine::DrawnText> drawn = engine::LayOutText(label, faces);
    // Stops the test here if there is no layout, as the area is read through the optional below.
    ASSERT_TRUE(drawn.has_value());
    const Ink ink = InkOf(DrawOverClear(ui.scene()));
    const Rect area = drawn->area;
    EXPECT_GE(static_cast<float>(ink.left), area.xMin() - kTolerance) << c.text;
    EXPECT_LE(static_cast<float>(ink.right), area.xMax() + kTolerance) << c.text;
    EXPECT_GE(static_cast<float>(ink.bottom), area.yMin() - kTolerance) << c.text;
    EXPECT_LE(static_cast<float>(ink.top), area.yMax() + kTolerance) << c.text;
    // Staying inside the area is not enough, since text drawn too small would do so too. The width
    // must also match: for an area 300 pixels wide, within 18 + 3 = 21.
    EXPECT_NEAR(static_cast<float>(ink.width()), area.width, 0.06f * area.width + kTolerance) << c.text;
  }
}

TEST_F(UiRendererTest, AnOutlinedLabelHasADarkRimAroundItsGlyphs) {
  // Ink widths without the outline at index 0 and with it at index 1, compared after both have
  // been drawn.
  int widths[2] = {};
  for (const bool outline : {false, true}) {
    testing_support::UiFixture ui(kWidth, kHeight);
    auto& label = ui.Box("label", {100, 800, 880, 240}).AddComponent<engine::Text>();
    label.SetText("LEVEL 1");
    label.SetFontSize(100);
    label.SetOutline(outline);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    const app::FramePixels frame = DrawOverClear(ui.scene());
    const Ink ink = InkOf(frame);
    widths[outline ? 1 : 0] = ink.width();
    // White glyphs over the blue clear colour only lighten it; the rim darkens it.
    const int row = (ink.bottom + ink.top) / 2;
    // The lowest blue along the middle row of the ink. Without a rim it stays near the clear
    // colour's 77 or above, so a value under 60 can come only from something darker.
    int darkest = 255;
    for (int x = ink.left; x <= ink.right; ++x) {
      darkest =
          std::min(darkest, static_cast<int>(At(frame, static_cast<float>(x), static_cast<float>(row))[2]));
    }
    EXPECT_EQ(darkest < 60, outline) << "blue " << darkest << (outline ? " with" : " without") << " outline";
  }
  // The rim has to widen the ink too, by at least 4 pixels over both sides together.
  EXPECT_GE(widths[1], widths[0] + 4);
}

// Labels lie side by side in the atlas; the rim reaches past a label's own glyphs, but never
// shows its neighbour's, whether drawn texel for pixel or stretched.
TEST_F(UiRendererTest, AnOutlinedLabelShowsNothingOfItsNeighboursInTheAtlas) {
  // At 1.3 the label's rectangle is scaled by an uneven step, to cover stretched drawing as well
  // as the plain case.
  for (const float scale : {1.0f, 1.3f}) {
    // The same outlined label drawn alone at index 0 and with a neighbour at index 1.
    app::FramePixels frames[2];
    for (const bool neighbour : {false, true}) {
      testing_support::UiFixture ui(kWidth, kHeight);
      engine::GameObject& box = ui.Box("alone", {100, 400, 300, 300});
      box.transform().SetLocalScale(engine::Vector3{scale, scale, 1});
      auto& label = box.AddComponent<engine::Text>();
      label.SetText("I");
      label.SetFontSize(100);
      label.SetOutline(true);
      label.SetAlignment(engine::TextAnchor::MiddleCenter);
      if (neighbour) {
        // Drawn after it, so placed next to it, and far from it on screen.
        auto& other = ui.Box("neighbour", {600, 1500, 400, 300}).AddComponent<engine::Text>();
        other.SetText("WW");
        other.SetFontSize(100);
        other.SetOutline(true);
      }
      frames[neighbour ? 1 : 0] = DrawOverClear(ui.scene());
    }
    int differing = 0;
    // Only the lower half is compared: the label under test sits there, while the neighbour's box
    // starts 750 pixels up and would differ by its own glyphs.
    for (int y = 0; y < kHeight / 2; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        const std::uint8_t* alone = At(frames[0], static_cast<float>(x), static_cast<float>(y));
        const std::uint8_t* beside = At(frames[1], static_cast<float>(x), static_cast<float>(y));
        // No tolerance here: the label is the same in both frames, so even one step of difference
        // in a colour channel counts.
        if (!std::equal(alone, alone + 3, beside)) ++differing;
      }
    }
    EXPECT_EQ(differing, 0) << "pixels of the lower half changed by a label in the upper, at scale " << scale;
  }
}

TEST_F(UiRendererTest, AFontThatCannotBeOpenedIsNamedInTheError) {
  const std::string good = kFontDir + "/DejaVuSans.ttf";
  const std::string missing = "/no/such/dir/Missing.ttf";
  // Tries the missing file in each position with a good one in the other, so the error has to name
  // the file that failed whichever font it is.
  for (const auto& [regular, bold] : {std::pair{missing, good}, std::pair{good, missing}}) {
    try {
      app::UiRenderer renderer(regular, bold);
      // Reached only if the constructor does not throw; without it, a renderer that accepted the
      // missing file would pass unnoticed.
      ADD_FAILURE() << "opened " << missing;
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(missing), std::string::npos) << error.what();
    }
  }
}

}  // namespace
