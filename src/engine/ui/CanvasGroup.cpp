/*
 * Combines the settings of nested groups by walking from an object to the top of its hierarchy.
 * The three static queries share ForEachGroupUp and recompute at each call, so alpha and raycast
 * changes need no notification. Selectables are told to refresh when interactability may have
 * changed.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Selectable.h"

namespace engine {
namespace {

// Visits the enabled groups from the object up, stopping after one that ignores its parents.
template <class Visit>
void ForEachGroupUp(const GameObject& object, Visit&& visit) {
  for (const Transform* up = &object.transform(); up; up = up->parent()) {
    bool stop = false;
    for (const auto& component : up->gameObject().components()) {
      const auto* group = dynamic_cast<const CanvasGroup*>(component.get());
      if (!group || !group->enabled()) continue;
      visit(*group);
      // Only noted here, so that the other groups on the same object still count before the walk
      // ends.
      stop = stop || group->ignoreParentGroups();
    }
    if (stop) return;
  }
}

}  // namespace

void CanvasGroup::SetInteractable(bool interactable) {
  if (interactable_ == interactable) return;
  interactable_ = interactable;
  RefreshSelectables();
}

void CanvasGroup::SetIgnoreParentGroups(bool ignore) {
  if (ignoreParentGroups_ == ignore) return;
  ignoreParentGroups_ = ignore;
  RefreshSelectables();
}

float CanvasGroup::AlphaAt(const GameObject& object) {
  float alpha = 1;
  // A group at 0.5 inside another at 0.5 gives 0.25; with no groups the result stays 1.
  ForEachGroupUp(object, [&alpha](const CanvasGroup& group) { alpha *= group.alpha(); });
  return alpha;
}

bool CanvasGroup::InteractableAt(const GameObject& object) {
  bool interactable = true;
  ForEachGroupUp(object, [&interactable](const CanvasGroup& group) { interactable &= group.interactable(); });
  return interactable;
}

bool CanvasGroup::BlocksRaycastsAt(const GameObject& object) {
  bool blocks = true;
  ForEachGroupUp(object, [&blocks](const CanvasGroup& group) { blocks &= group.blocksRaycasts(); });
  return blocks;
}

void CanvasGroup::RefreshSelectables() {
  // Covers the whole subtree, including selectables that a nested group shields; each works out
  // its own state again.
  for (Selectable* selectable : gameObject().GetComponentsInChildren<Selectable>())
    selectable->RefreshState();
}

}  // namespace engine
