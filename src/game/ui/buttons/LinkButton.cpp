#include "game/ui/buttons/LinkButton.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/UrlOpener.h"
#include "engine/ui/Button.h"

namespace game {

namespace {
// Lets the click be seen and heard before the browser takes over.
constexpr float kOpenDelaySeconds = 0.33f;
}  // namespace

void LinkButton::Awake() { button = GetComponent<engine::Button>(); }

void LinkButton::Start() {
  button->onClick.AddListener([this] { StartCoroutine(OpenSite()); });
}

engine::Routine LinkButton::OpenSite() {
  co_await engine::WaitForSeconds{kOpenDelaySeconds};
  services().urlOpener().Open(url);
}

}  // namespace game
