#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

namespace engine {
class GameObject;
class ParticleSystem;
}  // namespace engine

namespace game {

// Something to slice. Its collider, tagged "Ingredient", sits on the same object, and its look
// is one of several models, chosen at placement.
class Ingredient : public engine::Behaviour<Ingredient, Item> {
 public:
  engine::Ref<engine::ParticleSystem> _destroyParticelSystem{this};
  engine::Ref<engine::GameObject> _object{this};
  engine::RefList<engine::GameObject> _objectsList{this};

  void Init(int index);
  // Shows the look at index and hides every other; an index outside the list hides them all.
  void ActivateObject(int index);
  // The slice: the model goes at once, the burst plays, and the rest goes 2 seconds later.
  void Destroy();
  // Sliced already: its collider stays for the 2 seconds before it goes, and counts no more.
  bool IsSliced() const { return _isSliced; }

 private:
  bool _isSliced = false;
};

}  // namespace game
