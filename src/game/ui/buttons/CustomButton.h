#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace game {

// A button that shows its state on every graphic it is made of (background, icon, label),
// not only on its target graphic.
class CustomButton : public engine::Behaviour<CustomButton, engine::Button> {
 protected:
  void DoStateTransition(engine::SelectionState state, bool instant) override;

 private:
  engine::Color StateTint(engine::SelectionState state) const;
};

}  // namespace game
