#pragma once

#include "engine/core/Component.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace engine {

// The layout rectangle of a UI object, beside its Transform. The anchors are fractions of
// the parent's rectangle; the pivot is the point of this rectangle that sits at the anchor
// reference point plus anchoredPosition; sizeDelta is the size beyond the anchors' span.
// The parent is the nearest ancestor with a RectTransform; the root canvas's rectangle is
// the screen in canvas units.
//
// On top of the layout, the object's Transform adds its localPosition (x, y, in the parent's
// units) and scales the rectangle by its localScale (x, y) about the pivot, so the game's
// position and scale animations work on UI objects too. Rotation is not drawn.
class RectTransform : public Behaviour<RectTransform> {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 anchor) { anchorMin_ = anchor; }
  void SetAnchorMax(Vector2 anchor) { anchorMax_ = anchor; }
  void SetPivot(Vector2 pivot) { pivot_ = pivot; }
  void SetAnchoredPosition(Vector2 position) { anchoredPosition_ = position; }
  void SetSizeDelta(Vector2 size) { sizeDelta_ = size; }

  // The lower-left and upper-right corners relative to the anchors.
  Vector2 offsetMin() const;
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 offset);
  void SetOffsetMax(Vector2 offset);

  // The rectangle in its own space: origin at the pivot, in canvas units, before scaling.
  Rect rect() const;
  // The rectangle on the screen in pixels, origin at the bottom left.
  Rect ScreenRect() const;
  // The nearest ancestor's RectTransform; nullptr at the top of a layout.
  RectTransform* parentRect() const;

 private:
  // Where this rectangle lands: its own rect and the map from its space to screen pixels
  // (screen = local * scale + offset, per axis).
  struct Frame {
    Rect rect;
    Vector2 scale{1, 1};
    Vector2 offset;
  };
  Frame ComputeFrame() const;

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
};

}  // namespace engine
