/*
 * Checks the UI from canvas scaling through layout to hit testing, mostly by comparing screen
 * rectangles in pixels and the graphic found at a point. A canvas turns the window size into a
 * scale factor, anchors and offsets place rectangles in canvas units, and ScreenRect brings them
 * back to pixels with y growing upwards. Hit tests then search the graphics from the last drawn to
 * the first, so the order in which a test creates its boxes is part of its setup. Tests that give
 * the fixture no size run at one pixel per canvas unit.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

using engine::Canvas;
using engine::CanvasGroup;
using engine::GameObject;
using engine::Image;
using engine::Rect;
using engine::RectTransform;
using engine::Vector2;
using testing_support::UiFixture;

namespace {

// Compares within a thousandth of a pixel, since scale factors leave rounding errors. The trace
// adds the label to a failure in any of the four checks, which matters where one loop runs many
// cases.
void ExpectRect(Rect actual, Rect expected, const std::string& label) {
  SCOPED_TRACE(label);
  EXPECT_NEAR(actual.x, expected.x, 1e-3f);
  EXPECT_NEAR(actual.y, expected.y, 1e-3f);
  EXPECT_NEAR(actual.width, expected.width, 1e-3f);
  EXPECT_NEAR(actual.height, expected.height, 1e-3f);
}

// The canvas size is the screen size divided by the scale factor: 540x960 at 0.5 gives 1080x1920.
// Rows that leave out the mode get MatchWidthOrHeight.
struct ScreenCase {
  int width;
  int height;
  float match;
  float scaleFactor;
  Vector2 canvasSize;
  engine::ScreenMatchMode mode = engine::ScreenMatchMode::MatchWidthOrHeight;
};

}  // namespace

TEST(UiCanvas, ScalesWithTheScreenByItsMatchMode) {
  // With match 0.5 the scale is the square root of width/1080 times height/1920. Expand takes the
  // smaller ratio and ignores match: 1280x720 gives 1.185 and 0.375, so the scale is 0.375 and the
  // canvas is 1280 / 0.375 = 3413.33 wide.
  const std::vector<ScreenCase> cases = {
      {540, 960, 0.5f, 0.5f, {1080, 1920}},     // the reference shape, half size
      {1080, 1920, 0.5f, 1, {1080, 1920}},      // the reference itself
      {1920, 1080, 0.5f, 1, {1920, 1080}},      // a wide window: the two ratios cancel out
      {1080, 1080, 0.5f, 0.75f, {1440, 1440}},  // square: sqrt(1 * 0.5625)
      {1080, 1080, 0, 1, {1080, 1080}},         // matching the width only
      {1080, 1080, 1, 0.5625f, {1920, 1920}},   // matching the height only
      // Expanding: the reference always fits, the canvas grows on the screen's longer side.
      {540, 960, 0, 0.5f, {1080, 1920}, engine::ScreenMatchMode::Expand},
      {1280, 720, 0, 0.375f, {3413.33f, 1920}, engine::ScreenMatchMode::Expand},
      {540, 1260, 0, 0.5f, {1080, 2520}, engine::ScreenMatchMode::Expand},
      {1080, 1080, 1, 0.5625f, {1920, 1920}, engine::ScreenMatchMode::Expand},
  };
  for (const ScreenCase& c : cases) {
    UiFixture ui(c.width, c.height);
    auto* canvas = ui.canvas().GetComponent<Canvas>();
    canvas->SetMatchWidthOrHeight(c.match);
    canvas->SetScreenMatchMode(c.mode);
    const std::string label =
        std::to_string(c.width) + "x" + std::to_string(c.height) + " match " + std::to_string(c.match);
    EXPECT_NEAR(canvas->scaleFactor(), c.scaleFactor, 1e-4f) << label;
    const Rect rect = ui.canvas().GetComponent<RectTransform>()->rect();
    EXPECT_NEAR(rect.width, c.canvasSize.x, 0.05f) << label;
    EXPECT_NEAR(rect.height, c.canvasSize.y, 0.05f) << label;
    // Whatever the scale, the canvas has to cover exactly the window once it is back in pixels.
    ExpectRect(ui.canvas().GetComponent<RectTransform>()->ScreenRect(),
               {0, 0, static_cast<float>(c.width), static_cast<float>(c.height)}, label);
  }
}

TEST(UiCanvas, FollowsAResizedWindow) {
  UiFixture ui(540, 960);
  GameObject& panel = engine::CreateUIObject(ui.scene(), "panel", &ui.canvas().transform());
  auto* layout = panel.GetComponent<RectTransform>();
  layout->SetAnchorMin({0, 0});
  layout->SetAnchorMax({1, 1});
  layout->SetSizeDelta({0, 0});
  ExpectRect(layout->ScreenRect(), {0, 0, 540, 960}, "before");
  // No layout call follows the resize, so the next ScreenRect must already take the new window
  // size into account.
  ui.screen().Resize(1920, 1080);
  ExpectRect(layout->ScreenRect(), {0, 0, 1920, 1080}, "after");
}

namespace {

// The arrangement is a function, so the same settings can be applied to a new object on each
// screen. The expected rectangles must stay in the order of the test's screen list, as both are
// read with one index.
struct LayoutCase {
  const char* name;
  void (*arrange)(RectTransform&);
  // Expected screen rectangles at 540x960, 1080x1920, 1920x1080 and 1080x1080.
  std::vector<Rect> expected;
};

// The anchors span the parent, so the offsets act as margins: 40 left, 100 below, 40 right and 200
// above. On a 1080x1920 canvas that leaves 1000x1620.
void StretchWithMargins(RectTransform& layout) {
  layout.SetAnchorMin({0, 0});
  layout.SetAnchorMax({1, 1});
  layout.SetOffsetMin({40, 100});
  layout.SetOffsetMax({-40, -200});
}

// The pivot is the rectangle's own top right corner, so the position is the gap to the parent's
// corner. At 1080x1920 that corner lands on (1060, 1890), and the 200x100 box starts at (860,
// 1790).
void TopRightCorner(RectTransform& layout) {
  layout.SetAnchorMin({1, 1});
  layout.SetAnchorMax({1, 1});
  layout.SetPivot({1, 1});
  layout.SetSizeDelta({200, 100});
  layout.SetAnchoredPosition({-20, -30});
}

// Relies on new UI objects having their anchors and pivot in the centre; other defaults would move
// the expected rectangles.
void CentreRaised(RectTransform& layout) {
  layout.SetSizeDelta({300, 300});
  layout.SetAnchoredPosition({0, 100});
}

// Across the stretched width a size delta of 0 means the full parent width, while 150 is the plain
// height because both vertical anchors are at 0. The pivot at the bottom keeps the bar on the
// screen edge.
void BottomBar(RectTransform& layout) {
  layout.SetAnchorMin({0, 0});
  layout.SetAnchorMax({1, 0});
  layout.SetPivot({0.5f, 0});
  layout.SetSizeDelta({0, 150});
}

}  // namespace

TEST(UiLayout, AnchorsPlaceRectanglesOnEveryScreen) {
  const std::vector<Vector2> screens = {{540, 960}, {1080, 1920}, {1920, 1080}, {1080, 1080}};
  // On the square screen the scale is 0.75 and the canvas 1440 units wide, so the corner box ends
  // at (1440 - 20) * 0.75 = 1065 pixels and, being 150 wide, starts at 915.
  const std::vector<LayoutCase> cases = {
      {"stretch with margins",
       StretchWithMargins,
       {{20, 50, 500, 810}, {40, 100, 1000, 1620}, {40, 100, 1840, 780}, {30, 75, 1020, 855}}},
      {"top right corner",
       TopRightCorner,
       {{430, 895, 100, 50}, {860, 1790, 200, 100}, {1700, 950, 200, 100}, {915, 982.5f, 150, 75}}},
      {"centre, raised",
       CentreRaised,
       {{195, 455, 150, 150}, {390, 910, 300, 300}, {810, 490, 300, 300}, {427.5f, 502.5f, 225, 225}}},
      {"bottom bar",
       BottomBar,
       {{0, 0, 540, 75}, {0, 0, 1080, 150}, {0, 0, 1920, 150}, {0, 0, 1080, 112.5f}}},
  };
  for (std::size_t s = 0; s < screens.size(); ++s) {
    UiFixture ui(static_cast<int>(screens[s].x), static_cast<int>(screens[s].y));
    for (const LayoutCase& c : cases) {
      GameObject& object = engine::CreateUIObject(ui.scene(), c.name, &ui.canvas().transform());
      auto* layout = object.GetComponent<RectTransform>();
      c.arrange(*layout);
      ExpectRect(layout->ScreenRect(), c.expected[s],
                 std::string(c.name) + " at " + std::to_string(static_cast<int>(screens[s].x)) + "x" +
                     std::to_string(static_cast<int>(screens[s].y)));
    }
  }
}

TEST(UiLayout, OffsetsAreTheCornersRelativeToTheAnchors) {
  UiFixture ui;
  auto* layout =
      engine::CreateUIObject(ui.scene(), "panel", &ui.canvas().transform()).GetComponent<RectTransform>();
  StretchWithMargins(*layout);
  EXPECT_EQ(layout->offsetMin(), (Vector2{40, 100}));
  EXPECT_EQ(layout->offsetMax(), (Vector2{-40, -200}));
  // The size delta is offsetMax minus offsetMin, here -40 - 40 and -200 - 100; negative means
  // smaller than the area between the anchors. The anchored position is where the pivot ends up:
  // halfway between 100 and -200 is -50.
  EXPECT_EQ(layout->sizeDelta(), (Vector2{-80, -300}));
  EXPECT_EQ(layout->anchoredPosition(), (Vector2{0, -50}));
  ExpectRect(layout->rect(), {-500, -810, 1000, 1620}, "own space, around the pivot");
}

TEST(UiLayout, ScreenRectComposesParentsAndScalesAboutThePivot) {
  UiFixture ui;  // one canvas unit is one pixel
  GameObject& banner = engine::CreateUIObject(ui.scene(), "banner", &ui.canvas().transform());
  auto* bannerLayout = banner.GetComponent<RectTransform>();
  bannerLayout->SetSizeDelta({200, 100});
  bannerLayout->SetAnchoredPosition({100, 0});
  banner.transform().SetLocalScale({2, 2, 1});
  GameObject& badge = engine::CreateUIObject(ui.scene(), "badge", &banner.transform());
  auto* badgeLayout = badge.GetComponent<RectTransform>();
  // Taken for its anchors and pivot; the size and position it sets are replaced by the next two
  // calls.
  TopRightCorner(*badgeLayout);
  badgeLayout->SetSizeDelta({50, 20});
  badgeLayout->SetAnchoredPosition({-10, -10});

  // The banner's centre stays at (640, 960) while it doubles.
  ExpectRect(bannerLayout->ScreenRect(), {440, 860, 400, 200}, "scaled banner");
  // In the banner's own space the badge's top right corner is (100 - 10, 50 - 10) = (90, 40), and
  // its lower left (40, 20). Doubled and added to the centre (640, 960), that gives (720, 1000).
  ExpectRect(badgeLayout->ScreenRect(), {720, 1000, 100, 40}, "badge inside the scaled banner");

  // A zoom of ten covers a hundred times the area: ten times along each side.
  banner.transform().SetLocalScale({10, 10, 1});
  const Rect zoomed = badgeLayout->ScreenRect();
  EXPECT_NEAR(zoomed.width * zoomed.height, 100 * 50 * 20, 1);
  // A position animation on the transform moves the whole banner, in the parent's units.
  banner.transform().SetLocalScale({2, 2, 1});
  // The x of 0 leaves the badge at 720, so the local position is added to the anchored one and
  // does not replace it. The 30 is not doubled by the banner's own scale.
  banner.transform().SetLocalPosition({0, 30, 0});
  ExpectRect(badgeLayout->ScreenRect(), {720, 1030, 100, 40}, "moved banner");
}

TEST(UiLayout, AFilledImageShowsItsFillFromTheOrigin) {
  UiFixture ui;
  Image& bar = ui.ImageBox("weapon bar", {100, 200, 400, 40});
  // A quarter of 400 is 100 and a quarter of 40 is 10. Filling from the right or the top moves the
  // start to 500 - 100 = 400 or 240 - 10 = 230.
  bar.SetFillAmount(0.25f);
  ExpectRect(bar.VisibleScreenRect(), {100, 200, 400, 40}, "a simple image ignores the fill");
  bar.SetType(Image::Type::Filled);
  ExpectRect(bar.VisibleScreenRect(), {100, 200, 100, 40}, "from the left");
  bar.SetFillOrigin(Image::Right);
  ExpectRect(bar.VisibleScreenRect(), {400, 200, 100, 40}, "from the right");
  bar.SetFillMethod(Image::FillMethod::Vertical);
  bar.SetFillOrigin(Image::Top);
  ExpectRect(bar.VisibleScreenRect(), {100, 230, 400, 10}, "from the top");
}

TEST(UiCanvasGroup, AlphaMultipliesDownTheTreeUntilAGroupIgnoresItsParents) {
  UiFixture ui;
  GameObject& screen = ui.Box("screen", {0, 0, 1080, 1920});
  auto& outer = screen.AddComponent<CanvasGroup>();
  outer.SetAlpha(0.5f);
  GameObject& panel = ui.Box("panel", {0, 0, 500, 500}, &screen);
  auto& inner = panel.AddComponent<CanvasGroup>();
  inner.SetAlpha(0.4f);
  Image& icon = ui.ImageBox("icon", {0, 0, 10, 10}, &panel);
  icon.SetColor({1, 1, 1, 0.5f});

  // A group multiplies its own alpha with its parent's, 0.5 * 0.4, and the icon's colour halves
  // that again to 0.1.
  EXPECT_NEAR(inner.effectiveAlpha(), 0.2f, 1e-6f);
  EXPECT_NEAR(icon.RenderColor().a, 0.1f, 1e-6f);
  // The outer 0.5 drops out, leaving 0.4 * 0.5.
  inner.SetIgnoreParentGroups(true);
  EXPECT_NEAR(icon.RenderColor().a, 0.2f, 1e-6f);
  inner.SetIgnoreParentGroups(false);
  // A disabled group counts as absent, not as transparent: 0.5 from the outer group times 0.5 from
  // the colour.
  inner.SetEnabled(false);
  EXPECT_NEAR(icon.RenderColor().a, 0.25f, 1e-6f);
}

TEST(UiHits, TheTopmostRaycastTargetWins) {
  UiFixture ui;
  Image& back = ui.ImageBox("back", {0, 0, 500, 500});
  Image& front = ui.ImageBox("front", {100, 100, 300, 300});
  // Children draw right after their parent and before its next sibling, so the order is back,
  // child, front, although front was created before child.
  Image& child = ui.ImageBox("child of back", {150, 150, 50, 50}, &back.gameObject());
  const Vector2 inFront{120, 120};
  const Vector2 onChild{160, 160};
  engine::EventSystem& events = ui.events();

  EXPECT_EQ(events.RaycastTop({10, 10}), &back);
  EXPECT_EQ(events.RaycastTop(inFront), &front) << "a later sibling draws over an earlier one";
  EXPECT_EQ(events.RaycastTop(onChild), &front) << "back's child draws before the later sibling";
  EXPECT_EQ(events.RaycastTop({600, 600}), nullptr);

  front.transform().SetAsFirstSibling();
  EXPECT_EQ(events.RaycastTop(onChild), &child) << "now back and its child draw over front";
  EXPECT_EQ(events.RaycastTop(inFront), &back);

  // A graphic that is no raycast target lets the hit pass to whatever lies beneath it.
  child.SetRaycastTarget(false);
  EXPECT_EQ(events.RaycastTop(onChild), &back);
  back.gameObject().SetActive(false);
  EXPECT_EQ(events.RaycastTop(onChild), &front);
  front.SetEnabled(false);
  EXPECT_EQ(events.RaycastTop(onChild), nullptr);
}

// A 40-pixel button on a screen whose touch targets are 100 pixels takes touches up to 50 pixels
// from its centre, where nothing drawn over it and no other control is hit.
TEST(UiHits, AControlSmallerThanTheTouchTargetTakesTheTouchesAroundIt) {
  UiFixture ui;
  Image& play = ui.ImageBox("play area", {0, 0, 1080, 1920});
  ui.ImageBox("drawn under", {495, 455, 10, 10});
  Image& small = ui.ImageBox("small button", {480, 480, 40, 40});
  small.gameObject().AddComponent<engine::Button>();
  // Its width of 70 is widened to 100 around the centre at x 435, so its target runs from 385 to
  // 485 and overlaps the small button's, which starts at 450.
  Image& neighbour = ui.ImageBox("neighbour", {400, 480, 70, 40});
  neighbour.gameObject().AddComponent<engine::Button>();
  Image& over = ui.ImageBox("drawn over", {530, 530, 20, 20});
  ui.screen().touchTargetPixels = 100;
  struct Touch {
    Vector2 at;
    const engine::Graphic* hit;
    const char* why;
  };
  // A graphic directly under the touch wins if it is a control or is drawn over the button. At x
  // 482 the small button itself is hit; at 475 neither button is, both targets reach, and the
  // neighbour was drawn later.
  const Touch touches[] = {
      {{500, 500}, &small, "on what it draws"},
      {{500, 451}, &small, "within the target, below"},
      {{549, 500}, &small, "within the target, to the right"},
      {{500, 449}, &play, "beyond the target"},
      {{540, 540}, &over, "on what is drawn over the button"},
      {{500, 460}, &small, "on what is drawn under the button"},
      {{455, 500}, &neighbour, "on another control"},
      {{482, 500}, &small, "on it, within a control's target drawn later"},
      {{475, 500}, &neighbour, "within both targets: the later drawn"},
  };
  for (const Touch& touch : touches) EXPECT_EQ(ui.events().RaycastTop(touch.at), touch.hit) << touch.why;
  ui.screen().touchTargetPixels = 0;
  EXPECT_EQ(ui.events().RaycastTop({500, 451}), &play) << "without a touch target, only what is drawn";
}

TEST(UiHits, CanvasesStackBySortingOrder) {
  UiFixture ui;
  GameObject& popup = ui.MakeCanvas("popup canvas", 5);
  Image& veil = ui.ImageBox("veil", {0, 0, 1080, 1920}, &popup);
  Image& game = ui.ImageBox("hud", {0, 0, 1080, 1920});  // on the fixture's canvas, order 0, added later

  EXPECT_EQ(ui.events().RaycastTop({500, 500}), &veil);
  // Sorting order outranks creation order in both directions: at 5 the veil covers the later hud,
  // at -1 it falls behind it.
  popup.GetComponent<Canvas>()->SetSortingOrder(-1);
  EXPECT_EQ(ui.events().RaycastTop({500, 500}), &game);
  // The list runs from back to front, so its last graphic is the one the raycast returned.
  const std::vector<engine::Graphic*> order = engine::GraphicsInDrawOrder(ui.scene());
  EXPECT_EQ(order, (std::vector<engine::Graphic*>{&veil, &game}));
}

TEST(UiHits, AGroupThatLetsHitsThroughHidesItsSubtree) {
  UiFixture ui;
  Image& play = ui.ImageBox("play area", {0, 0, 1080, 1920});
  GameObject& menu = ui.Box("fading menu", {0, 0, 1080, 1920});
  Image& panel = ui.ImageBox("panel", {0, 0, 600, 600}, &menu);
  auto& group = menu.AddComponent<CanvasGroup>();

  EXPECT_EQ(ui.events().RaycastTop({100, 100}), &panel);
  // Alpha affects drawing and not hits; it takes SetBlocksRaycasts(false) to let touches reach the
  // play area.
  group.SetAlpha(0);
  EXPECT_EQ(ui.events().RaycastTop({100, 100}), &panel) << "an invisible group still blocks";
  group.SetBlocksRaycasts(false);
  EXPECT_EQ(ui.events().RaycastTop({100, 100}), &play);
  // A nested group that ignores its parents takes hits again.
  GameObject& sticky = ui.Box("sticky", {0, 0, 50, 50}, &menu);
  Image& stickyImage = sticky.AddComponent<Image>();
  // Ignoring the parents also cuts off the menu's refusal of hits, so this image is found although
  // the panel around it is not.
  sticky.AddComponent<CanvasGroup>().SetIgnoreParentGroups(true);
  EXPECT_EQ(ui.events().RaycastTop({10, 10}), &stickyImage);
}
