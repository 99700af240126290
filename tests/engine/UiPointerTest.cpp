/*
 * Drives the event system with hand-made pointer downs, moves and releases and compares the exact
 * sequence of events that the objects under the pointers receive. Pad puts an image with a
 * Recorder on the fixture's canvas, and that Recorder writes to the log shared by the whole test.
 * Take empties the log, so an expectation covers what happened since the last Take. The events are
 * expected as soon as the pointer call returns; frames are run only where a record must last or a
 * destroyed object must go.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/EventHandlers.h"

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;
using testing_support::UiFixture;

namespace {

// Logs every pointer event it gets as "<object>.<event>#<pointer>", and keeps the press record.
class Recorder : public engine::Behaviour<Recorder>,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IDragHandler,
                 public engine::IPointerClickHandler,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler {
 public:
  explicit Recorder(std::vector<std::string>& log) : log_(&log) {}

  // Holds the address of the event data past the callback, so a test can check that the record is
  // kept and updated in place. It stays null until the first press.
  const PointerEventData* pressRecord = nullptr;
  Vector2 lastDragDelta;

  void OnPointerDown(PointerEventData& data) override {
    pressRecord = &data;
    Log("down", data);
  }
  void OnPointerUp(PointerEventData& data) override { Log("up", data); }
  void OnDrag(PointerEventData& data) override {
    lastDragDelta = data.delta;
    Log("drag", data);
  }
  void OnPointerClick(PointerEventData& data) override { Log("click", data); }
  void OnPointerEnter(PointerEventData& data) override { Log("enter", data); }
  void OnPointerExit(PointerEventData& data) override { Log("exit", data); }

 private:
  void Log(const char* event, const PointerEventData& data) {
    log_->push_back(gameObject().name() + "." + event + "#" + std::to_string(data.pointerId));
  }
  std::vector<std::string>* log_;
};

using Log = std::vector<std::string>;

class UiPointerTest : public ::testing::Test {
 protected:
  UiFixture ui;
  Log log;

  Recorder& Pad(const char* name, engine::Rect area, GameObject* parent = nullptr) {
    engine::Image& image = ui.ImageBox(name, area, parent);
    return image.gameObject().AddComponent<Recorder>(log);
  }
  Log Take() { return std::exchange(log, {}); }
};

// These points fit pads with A at x 0 to 400 and B at x 600 to 1000, both 400 high, so kNowhere at
// y 1500 lies on neither.
constexpr Vector2 kInA{100, 100};
constexpr Vector2 kInB{700, 100};
constexpr Vector2 kNowhere{500, 1500};

}  // namespace

TEST_F(UiPointerTest, TwoFingersEachDragAndReleaseTheObjectTheyPressed) {
  Pad("A", {0, 0, 400, 400});
  Pad("B", {600, 0, 400, 400});
  auto& events = ui.events();

  events.PointerDown(0, kInA);
  events.PointerDown(1, kInB);
  EXPECT_EQ(Take(), (Log{"A.enter#0", "A.down#0", "B.enter#1", "B.down#1"}));

  // Finger 0 slides over B: its drag still goes to A, and hover follows the held finger.
  events.PointerMove(0, kInB);
  events.PointerMove(1, kInB + Vector2{5, 0});
  // Finger 0 changes the object under it, so exit and enter come before its drag; finger 1 stays
  // on B and just drags.
  EXPECT_EQ(Take(), (Log{"A.exit#0", "B.enter#0", "A.drag#0", "B.drag#1"}));

  // Released over B, finger 0 releases A without a click; finger 1 clicks B.
  events.PointerUp(0, kInB);
  events.PointerUp(1, kInB);
  EXPECT_EQ(Take(), (Log{"A.up#0", "B.exit#0", "B.up#1", "B.click#1", "B.exit#1"}));

  // Moves of a finger that is up are not hovers.
  events.PointerMove(0, kInA);
  EXPECT_EQ(Take(), Log{});
}

TEST_F(UiPointerTest, ThePressRecordIsUpdatedInPlaceAndOutlivesTheRelease) {
  Recorder& pad = Pad("pad", {0, 0, 400, 400});
  auto& events = ui.events();
  events.PointerDown(3, kInA);
  const PointerEventData* record = pad.pressRecord;
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record, events.pointer(3));

  events.PointerMove(3, kInA + Vector2{30, -10});
  events.PointerMove(3, kNowhere);
  EXPECT_EQ(record->position, kNowhere);
  EXPECT_EQ(record->pressPosition, kInA);
  // The delta runs from the previous move, not from the press: (500, 1500) minus (130, 90) is
  // (370, 1410).
  EXPECT_EQ(pad.lastDragDelta, kNowhere - (kInA + Vector2{30, -10}));
  EXPECT_TRUE(record->pressed);

  events.PointerUp(3, kNowhere);
  ui.Frames(2);
  EXPECT_FALSE(record->pressed);
  EXPECT_EQ(record->position, kNowhere);
  events.PointerDown(3, kInA);
  EXPECT_EQ(pad.pressRecord, record) << "the same id reuses its record";
  EXPECT_EQ(record->delta, (Vector2{0, 0}));
}

TEST_F(UiPointerTest, EventsBubbleToTheFirstParentWithAHandler) {
  Recorder& panel = Pad("panel", {0, 0, 400, 400});
  // The label has no handler of its own, so what hits it goes up to the panel.
  ui.ImageBox("label", {10, 10, 200, 50}, &panel.gameObject());
  ui.events().PointerDown(0, {20, 20});
  ui.events().PointerUp(0, {20, 20});
  EXPECT_EQ(Take(), (Log{"panel.enter#0", "panel.down#0", "panel.up#0", "panel.click#0", "panel.exit#0"}));

  // A press with no handler under it does nothing.
  ui.ImageBox("backdrop", {500, 1000, 500, 900});
  ui.events().PointerDown(0, kNowhere);
  ui.events().PointerMove(0, kInA);
  ui.events().PointerUp(0, kInA);
  // The pointer held from the backdrop still hovers, so the panel gets enter and exit, but no
  // drag, up or click, because it was not the object pressed.
  EXPECT_EQ(Take(), (Log{"panel.enter#0", "panel.exit#0"}));
}

TEST_F(UiPointerTest, TheMouseHoversAndKeepsItsHoverAfterARelease) {
  Pad("A", {0, 0, 400, 400});
  auto& events = ui.events();
  const int mouse = engine::EventSystem::kMousePointerId;
  events.PointerMove(mouse, kInA);
  // Moving within the same object adds no second enter, and a pointer that is not down gives no
  // drag.
  events.PointerMove(mouse, kInA + Vector2{1, 1});
  events.PointerDown(mouse, kInA);
  events.PointerUp(mouse, kInA);
  // Unlike a finger, the mouse gets its exit here, when it moves off, and not at the release.
  events.PointerMove(mouse, kNowhere);
  EXPECT_EQ(Take(), (Log{"A.enter#-1", "A.down#-1", "A.up#-1", "A.click#-1", "A.exit#-1"}));
}

TEST_F(UiPointerTest, CancelAllReleasesEveryHeldPointerWithoutClicks) {
  Pad("A", {0, 0, 400, 400});
  Pad("B", {600, 0, 400, 400});
  ui.events().PointerDown(0, kInA);
  ui.events().PointerDown(1, kInB);
  // Drops the enter and down events, so that the next check sees just what CancelAll sends.
  Take();
  ui.events().CancelAll();
  EXPECT_EQ(Take(), (Log{"A.up#0", "A.exit#0", "B.up#1", "B.exit#1"}));
  ui.events().PointerUp(0, kInA);
  EXPECT_EQ(Take(), Log{}) << "a cancelled pointer has nothing left to release";
}

TEST_F(UiPointerTest, ADestroyedPressTargetReceivesNothingMore) {
  Recorder& pad = Pad("A", {0, 0, 400, 400});
  ui.events().PointerDown(0, kInA);
  Take();
  ui.scene().Destroy(pad.gameObject());
  ui.Frames(1);
  // Something new may now live where the old object was.
  Pad("C", {0, 0, 400, 400});
  ui.events().PointerMove(0, kInA + Vector2{10, 0});
  ui.events().PointerUp(0, kInA);
  // C is hovered but was not pressed, so it gets neither drag nor up nor click.
  EXPECT_EQ(Take(), (Log{"C.enter#0", "C.exit#0"}));
}

TEST_F(UiPointerTest, InactiveOrDisabledHandlersAreSkipped) {
  Recorder& pad = Pad("A", {0, 0, 400, 400});
  ui.events().PointerDown(0, kInA);
  pad.SetEnabled(false);
  ui.events().PointerUp(0, kInA);
  // The disabled recorder misses its up, click and exit alike.
  EXPECT_EQ(Take(), (Log{"A.enter#0", "A.down#0"}));
}
