/*
 * Works out how many pixels one canvas unit covers and where a canvas stands in its tree, and
 * lists the canvas with its scene's CanvasRegistry while enabled.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/CanvasRegistry.h"

namespace engine {

Vector2 Canvas::screenSize() const {
  const Screen& screen = services().screen();
  return {static_cast<float>(screen.width), static_cast<float>(screen.height)};
}

float Canvas::scaleFactor() const {
  const Vector2 screen = screenSize();
  // A minimised window or an unset resolution has no meaningful ratio; keep one to one.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
  const float widthRatio = screen.x / referenceResolution_.x;
  const float heightRatio = screen.y / referenceResolution_.y;
  if (screenMatchMode_ == ScreenMatchMode::Expand) return Mathf::Min(widthRatio, heightRatio);
  // Blending logarithms makes doubling and halving cancel out. Ratios 1 and 2 with a match of 0.5
  // give logs 0 and 1, blended to 0.5, so the scale is about 1.41, not 1.5.
  const float logWidth = std::log2(widthRatio);
  const float logHeight = std::log2(heightRatio);
  return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight_));
}

bool Canvas::isRootCanvas() const {
  const Transform* parent = transform().parent();
  // The search starts at the parent, since this canvas would otherwise count as its own ancestor.
  return !parent || !parent->gameObject().GetComponentInParent<Canvas>();
}

Canvas* Canvas::RootOf(const GameObject& object) {
  Canvas* root = nullptr;
  for (const Transform* up = &object.transform(); up; up = up->parent()) {
    // Each canvas met higher up replaces the one below, so the climb runs to the top.
    if (auto* canvas = up->gameObject().GetComponent<Canvas>()) root = canvas;
  }
  return root;
}

void Canvas::OnEnable() { CanvasRegistry::Of(scene()).Add(*this); }

void Canvas::OnDisable() { CanvasRegistry::Of(scene()).Remove(*this); }

}  // namespace engine
