#pragma once

#include "engine/core/Component.h"
#include "game/items/Item.h"

namespace game {

class FinishTrigger;

// The finish line. The player reacts to the tag of its trigger collider, not to this component.
class Finish : public engine::Behaviour<Finish, Item> {
 public:
  FinishTrigger* _finishTrigger = nullptr;

 protected:
  // Open to a derived finish, which remaps its own parts on top.
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void Awake() override;
};

}  // namespace game
