#pragma once

#include "engine/core/Component.h"
#include "engine/math/Vector2.h"

namespace engine {

// How a canvas follows the screen's shape.
enum class ScreenMatchMode {
  // The width ratio and the height ratio to the reference resolution blended in log space
  // (matchWidthOrHeight 0 follows the width, 1 the height).
  MatchWidthOrHeight,
  // The smaller ratio: the canvas grows past the reference on one side, so the reference
  // rectangle always fits inside the screen, whatever its shape.
  Expand,
};

// The root of a UI tree, on an object with a RectTransform. It scales with the screen size by
// its ScreenMatchMode, so its rectangle in canvas units is the screen size divided by the scale
// factor. Canvases draw by sortingOrder,
// the higher on top; equal orders draw in the order they were enabled.
// A canvas below another canvas lays out and draws as part of its parent's tree.
class Canvas : public Behaviour<Canvas> {
 public:
  Vector2 referenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 resolution) { referenceResolution_ = resolution; }
  ScreenMatchMode screenMatchMode() const { return screenMatchMode_; }
  void SetScreenMatchMode(ScreenMatchMode mode) { screenMatchMode_ = mode; }
  float matchWidthOrHeight() const { return matchWidthOrHeight_; }
  void SetMatchWidthOrHeight(float match) { matchWidthOrHeight_ = match; }
  int sortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // Pixels per canvas unit, from the screen service.
  float scaleFactor() const;
  // The screen in pixels; without a screen service, the reference resolution.
  Vector2 screenSize() const;
  bool isRootCanvas() const;
  // The topmost canvas above (or on) an object; nullptr outside any canvas.
  static Canvas* RootOf(const GameObject& object);

 private:
  void OnEnable() override;
  void OnDisable() override;

  Vector2 referenceResolution_{1080, 1920};
  ScreenMatchMode screenMatchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight_ = 0.5f;
  int sortingOrder_ = 0;
};

}  // namespace engine
