/*
 * Recolours the finish strip at the player's first crossing, then fades its glow a little each
 * frame until it settles. The crossing time drives both steps: it blocks a second flash and gives
 * the fade its start.
 */
#include "scene/FinishLineMark.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Mathf.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace scene {

namespace {
constexpr engine::Color kCrossedColor{1, 0.8f, 0.15f, 1};
constexpr engine::Color kGlow{1, 0.85f, 0.35f, 1};
constexpr float kFlashGlow = 1.0f;
constexpr float kSettledGlow = 0.35f;
constexpr float kFlashSeconds = 0.6f;

engine::Color Scaled(engine::Color color, float by) { return {color.r * by, color.g * by, color.b * by, 1}; }
}  // namespace

void FinishLineMark::OnTriggerEnter(engine::Collider& other) {
  // Other objects entering the trigger leave the strip unlit and the crossing still to come.
  if (IsCrossed() || !other.gameObject().CompareTag("Player")) return;
  _crossedAt = time().time();
  engine::Material& material = strip->material();
  material.color = kCrossedColor;
  material.emission = Scaled(kGlow, kFlashGlow);
}

void FinishLineMark::Update() {
  if (!IsCrossed() || _isSettled) return;
  // At 0.3 s the fade is 0.5 and the glow 0.675; from 0.6 s on it stays at 0.35.
  const float fade = engine::Mathf::Clamp01((time().time() - _crossedAt) / kFlashSeconds);
  strip->material().emission = Scaled(kGlow, engine::Mathf::Lerp(kFlashGlow, kSettledGlow, fade));
  _isSettled = fade >= 1;
}

}  // namespace scene
