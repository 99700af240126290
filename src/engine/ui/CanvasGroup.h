#pragma once

#include "engine/core/Component.h"
#include "engine/math/Mathf.h"

namespace engine {

class GameObject;

// Settings shared by a UI subtree: its opacity, whether its selectables can be used, and
// whether its graphics take pointer hits. Enabled groups combine up the parents, the alphas
// multiplying and a false flag winning, up to and including a group that ignores its parents.
class CanvasGroup : public Behaviour<CanvasGroup> {
 public:
  float alpha() const { return alpha_; }
  void SetAlpha(float alpha) { alpha_ = Mathf::Clamp01(alpha); }
  bool interactable() const { return interactable_; }
  void SetInteractable(bool interactable);
  bool blocksRaycasts() const { return blocksRaycasts_; }
  void SetBlocksRaycasts(bool blocks) { blocksRaycasts_ = blocks; }
  bool ignoreParentGroups() const { return ignoreParentGroups_; }
  void SetIgnoreParentGroups(bool ignore);

  // This group's alpha times its parents' groups'.
  float effectiveAlpha() const { return AlphaAt(gameObject()); }

  // The combined settings of the groups on an object and above it.
  static float AlphaAt(const GameObject& object);
  static bool InteractableAt(const GameObject& object);
  static bool BlocksRaycastsAt(const GameObject& object);

 private:
  void OnEnable() override { RefreshSelectables(); }
  void OnDisable() override { RefreshSelectables(); }
  // Selectables below show Disabled while a group keeps them from being used.
  void RefreshSelectables();

  float alpha_ = 1;
  bool interactable_ = true;
  bool blocksRaycasts_ = true;
  bool ignoreParentGroups_ = false;
};

}  // namespace engine
