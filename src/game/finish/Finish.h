#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/items/Item.h"

namespace game {

class FinishTrigger;

// The finish line. The player reacts to the tag of its trigger collider, not to this component.
class Finish : public engine::Behaviour<Finish, Item> {
 public:
  engine::Ref<FinishTrigger> _finishTrigger{this};

 protected:
  // Open to a derived finish, which remaps its own parts on top.

 private:
  void Awake() override;
};

}  // namespace game
