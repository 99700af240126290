#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace engine {
class Button;
}

namespace game {

// Opens a web page (the privacy policy, say) in the system's browser shortly after its button
// is clicked, once for every click.
class LinkButton : public engine::Behaviour<LinkButton> {
 public:
  std::string url;

 private:
  void Awake() override;
  void Start() override;
  engine::Routine OpenSite();

  engine::Button* button = nullptr;
};

}  // namespace game
