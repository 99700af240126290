/*
 * Works out layout on demand: nothing is cached, so a query climbs the parent rectangles to the
 * root canvas and composes the scales and offsets on the way back, and a change to an ancestor
 * shows in the next query. ComputeFrame does that recursion, and rect and ScreenRect read its
 * result.
 */
#include "engine/ui/RectTransform.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {
namespace {

Vector2 Times(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }

Vector2 LerpUnclamped(Vector2 a, Vector2 b, Vector2 t) {
  return {Mathf::LerpUnclamped(a.x, b.x, t.x), Mathf::LerpUnclamped(a.y, b.y, t.y)};
}

Rect AroundPivot(Vector2 size, Vector2 pivot) {
  return {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
}

}  // namespace

Vector2 RectTransform::offsetMin() const { return anchoredPosition_ - Times(sizeDelta_, pivot_); }

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition_ + Times(sizeDelta_, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - offsetMin();
  sizeDelta_ = sizeDelta_ - change;
  // Moves the pivot by the rest of the change so that the upper-right corner stays put. With pivot
  // 0.5, size 100 and position 0, raising the minimum from -50 to -30 gives size 80 and position
  // 10, so the maximum is still 50.
  anchoredPosition_ = anchoredPosition_ + Times(change, Vector2{1 - pivot_.x, 1 - pivot_.y});
}

void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - offsetMax();
  sizeDelta_ = sizeDelta_ + change;
  anchoredPosition_ = anchoredPosition_ + Times(change, pivot_);
}

RectTransform* RectTransform::parentRect() const {
  for (Transform* up = transform().parent(); up; up = up->parent()) {
    if (auto* found = up->gameObject().GetComponent<RectTransform>()) return found;
  }
  return nullptr;
}

Rect RectTransform::rect() const { return ComputeFrame().rect; }

Rect RectTransform::ScreenRect() const {
  const Frame frame = ComputeFrame();
  const Vector2 a = Times(Vector2{frame.rect.xMin(), frame.rect.yMin()}, frame.scale) + frame.offset;
  const Vector2 b = Times(Vector2{frame.rect.xMax(), frame.rect.yMax()}, frame.scale) + frame.offset;
  // A negative scale mirrors the rectangle; its corners swap but it covers the same pixels.
  return Rect::MinMax(Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y));
}

RectTransform::Frame RectTransform::ComputeFrame() const {
  const Canvas* canvas = GetComponent<Canvas>();
  // The root canvas ends the recursion and ignores its own anchors and Transform. A screen 1920
  // wide at factor 2 gives 960 units from -480 with a centred pivot, and the offset of 960 brings
  // that left edge to pixel 0.
  if (canvas && canvas->isRootCanvas()) {
    const float scaleFactor = canvas->scaleFactor();
    const Rect own = AroundPivot(canvas->screenSize() / scaleFactor, pivot_);
    return {own, {scaleFactor, scaleFactor}, Vector2{-own.x, -own.y} * scaleFactor};
  }
  const RectTransform* parent = parentRect();
  // Without a parent the layout starts from an empty rectangle at the screen's origin.
  const Frame outer = parent ? parent->ComputeFrame() : Frame{};
  const Vector2 parentMin{outer.rect.xMin(), outer.rect.yMin()};
  const Vector2 parentSize = outer.rect.size();
  // Equal anchors leave sizeDelta as the whole size; anchors 0 and 1 make it a difference from the
  // parent's size.
  const Rect own = AroundPivot(Times(parentSize, anchorMax_ - anchorMin_) + sizeDelta_, pivot_);
  const Vector3 local = transform().localPosition();
  const Vector2 pivotInParent = parentMin + Times(parentSize, LerpUnclamped(anchorMin_, anchorMax_, pivot_)) +
                                anchoredPosition_ + Vector2{local.x, local.y};
  const Vector3 scale = transform().localScale();
  // The object's own scale enters the map but not the offset, which is why scaling leaves the
  // pivot where it is.
  return {own, Times(outer.scale, Vector2{scale.x, scale.y}),
          Times(outer.scale, pivotInParent) + outer.offset};
}

}  // namespace engine
