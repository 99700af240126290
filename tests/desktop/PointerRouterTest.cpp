// The window's mouse and fingers as the UI sees them: which pointer each becomes, where, and
// that nothing stays held when the window loses focus.
#include <gtest/gtest.h>

#include "app/sdl/input/PointerRouter.h"
#include "engine/UiFixture.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"

namespace {

using engine::EventSystem;
using engine::PointerEventData;

// The drawable and the fixture's screen are both 960 rows high. The router needs that height to
// turn the window's rows, counted from the top, into the UI's, counted from the bottom.
class PointerRouterTest : public ::testing::Test {
 protected:
  PointerRouterTest() : ui_(540, 960) { router_.SetDrawableHeight(960); }

  EventSystem& events() { return ui_.events(); }
  const PointerEventData* pointer(int id) { return events().pointer(id); }

  testing_support::UiFixture ui_;
  app::PointerRouter router_;
};

TEST_F(PointerRouterTest, TheMouseIsTheMousePointerWithRowsCountedFromTheBottom) {
  router_.MouseMove(events(), {100, 200});
  router_.MouseDown(events(), {100, 200});
  const PointerEventData* mouse = pointer(EventSystem::kMousePointerId);
  ASSERT_NE(mouse, nullptr);
  EXPECT_TRUE(mouse->pressed);
  EXPECT_EQ(mouse->position.x, 100);
  // 960 - 200 = 760.
  EXPECT_EQ(mouse->position.y, 760);
  router_.MouseMove(events(), {150, 200});
  // The pointer data fetched after the press is read again without another lookup, so the event
  // system must keep updating the same object through the move and the release.
  EXPECT_EQ(mouse->position.x, 150);
  router_.MouseUp(events(), {150, 200});
  EXPECT_FALSE(mouse->pressed);
  EXPECT_EQ(pointer(0), nullptr) << "the mouse must not pose as a finger";
}

TEST_F(PointerRouterTest, FingersGetSmallStableIdsReusedOnlyOnceLifted) {
  router_.FingerDown(events(), 9001, {10, 10});
  router_.FingerDown(events(), 42, {20, 20});
  router_.FingerMove(events(), 9001, {30, 10});
  EXPECT_EQ(pointer(0)->position.x, 30);
  EXPECT_EQ(pointer(1)->position.x, 20);
  router_.FingerUp(events(), 9001, {30, 10});
  EXPECT_FALSE(pointer(0)->pressed);
  EXPECT_TRUE(pointer(1)->pressed);
  // Finger 9001 took id 0 and finger 42 took id 1. Lifting 9001 frees 0, so finger 7 gets it,
  // while 42 keeps id 1 although it is now the older one. The two fingers held are 42 and 7.
  router_.FingerDown(events(), 7, {40, 40});
  EXPECT_TRUE(pointer(0)->pressed) << "the lowest free id goes to the next finger";
  EXPECT_EQ(pointer(0)->position.x, 40);
  EXPECT_EQ(router_.fingersHeld(), 2);
}

TEST_F(PointerRouterTest, ARepeatedDownAndUnknownFingersAreIgnored) {
  router_.FingerDown(events(), 5, {10, 10});
  router_.FingerDown(events(), 5, {99, 99});
  // The press position is set when a press begins, so a second press at 99 would show here even if
  // the pointer stayed pressed.
  EXPECT_EQ(pointer(0)->pressPosition.x, 10) << "a repeated down must not press again";
  EXPECT_EQ(pointer(1), nullptr);
  router_.FingerMove(events(), 6, {50, 50});
  router_.FingerUp(events(), 6, {50, 50});
  EXPECT_EQ(pointer(0)->position.x, 10);
  EXPECT_TRUE(pointer(0)->pressed);
}

TEST_F(PointerRouterTest, LosingFocusLetsGoOfEveryPointer) {
  router_.MouseDown(events(), {5, 5});
  router_.FingerDown(events(), 1, {10, 10});
  router_.FingerDown(events(), 2, {20, 20});
  router_.ReleaseAll(events());
  EXPECT_FALSE(pointer(EventSystem::kMousePointerId)->pressed);
  EXPECT_FALSE(pointer(0)->pressed);
  EXPECT_FALSE(pointer(1)->pressed);
  EXPECT_EQ(router_.fingersHeld(), 0);
  EXPECT_FALSE(router_.mouseHeld());
  // The window may still report the lift of a finger that was already let go. That late lift must
  // find nothing to release, and finger 3 must then start again at id 0.
  router_.FingerUp(events(), 1, {10, 10});
  router_.FingerDown(events(), 3, {30, 30});
  EXPECT_TRUE(pointer(0)->pressed) << "ids are free again after a focus loss";
}

TEST_F(PointerRouterTest, LosingFocusLeavesAFingerItDidNotPutDown) {
  // This press goes straight to the event system, so the router holds no record of finger 5 and
  // has nothing to lift for it.
  events().PointerDown(5, {50, 50});
  router_.FingerDown(events(), 1, {10, 10});
  router_.ReleaseAll(events());
  EXPECT_FALSE(pointer(0)->pressed);
  EXPECT_TRUE(pointer(5)->pressed) << "a scripted finger must not be lifted by the window's focus";
}

}  // namespace
