#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Color.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class Text;
}  // namespace engine

namespace game {

class Combo;

// Tells the moments of a run on the play screen, each for about a second and low on the screen,
// so the road ahead stays clear: the start of fire mode, with a flash round the screen's edges,
// and every tenth slice in a row.
class RunAnnouncer : public engine::Behaviour<RunAnnouncer> {
 public:
  static constexpr std::int32_t kComboStep = 10;
  static constexpr float kShowSeconds = 1.0f;
  static constexpr float kGlowSeconds = 0.8f;

  engine::Ref<const Combo> _combo{this};
  engine::Ref<engine::Text> _bannerText{this};
  // The glow round the screen's edges, faded as a whole.
  engine::Ref<engine::CanvasGroup> _edgeGlow{this};
  engine::Color fireColor;
  engine::Color comboColor;
  // The edges' opacity as the flash starts.
  float glowOpacity = 0.6f;

 private:
  void OnEnable() override;
  void LateUpdate() override;

  void Announce(std::string text, engine::Color color);
  void ShowBanner();
  void ShowGlow();

  bool _wasFire = false;
  std::int32_t _seenCombo = 0;
  float _bannerT = 1;
  float _glowT = 1;
};

}  // namespace game
