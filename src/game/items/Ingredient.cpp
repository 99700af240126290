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
  // A second call finds the slice played already.
  if (_isSliced) return;
  _isSliced = true;
  _destroyParticelSystem->Play();
  scene().Destroy(*_object);
  _object = nullptr;
  // The burst plays out on the ingredient's own object before it goes.
  scene().Destroy(gameObject(), kRemovalDelaySeconds);
}

}  // namespace game
