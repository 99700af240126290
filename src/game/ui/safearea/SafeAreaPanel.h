#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/RuntimeState.h"

namespace engine {
class RectTransform;
}

namespace game {

// Fits a UI panel to the screen's safe area, the part free of notches and rounded corners, by
// anchoring it there; its offsets stay as they are. It refits whenever safeAreaEvents is raised.
class SafeAreaPanel : public engine::Behaviour<SafeAreaPanel> {
 public:
  void RefreshPanel();

 private:
  void Start() override;
  // The registry outlives the scene, so the panel must leave its event when it goes.
  void OnDestroy() override;

  engine::RectTransform* rectTransform = nullptr;
  // 0 until the panel has subscribed; a copy has not.
  engine::RuntimeState<engine::Event<>::ListenerId> _safeAreaListener;
};

}  // namespace game
