#include "game/items/Ingredient.h"

#include <cstddef>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/ParticleSystem.h"

namespace game {

namespace {
constexpr float kRemovalDelaySeconds = 2;
}

void Ingredient::Init(int index) { ActivateObject(index); }

void Ingredient::ActivateObject(int index) {
  for (std::size_t i = 0; i < _objectsList.size(); ++i) {
    _objectsList[i]->SetActive(static_cast<int>(i) == index);
  }
}

void Ingredient::Destroy() {
  // The runner may touch a sliced ingredient again in the two seconds before it goes; its model
  // is gone by then, and the slice is not played twice.
  if (!_object) return;
  _destroyParticelSystem->Play();
  scene().Destroy(*_object);
  _object = nullptr;
  // The burst plays out on the ingredient's own object before it goes.
  scene().Destroy(gameObject(), kRemovalDelaySeconds);
}

}  // namespace game
