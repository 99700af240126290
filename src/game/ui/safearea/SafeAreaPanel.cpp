/*
 * Converts the safe area from pixels into anchor fractions, once at start and again on each safe
 * area event until the panel is destroyed.
 */
#include "game/ui/safearea/SafeAreaPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/Services.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"
#include "game/managers/Global.h"

namespace game {

void SafeAreaPanel::Start() {
  rectTransform = GetComponent<engine::RectTransform>();
  RefreshPanel();
  *_safeAreaListener = Global::safeAreaEvents.AddListener([this] { RefreshPanel(); });
}

void SafeAreaPanel::OnDestroy() {
  // The id is still 0 when the panel goes before Start has run.
  if (*_safeAreaListener != 0) Global::safeAreaEvents.RemoveListener(*_safeAreaListener);
}

void SafeAreaPanel::RefreshPanel() {
  const engine::Screen& screen = services().screen();
  const engine::Rect area = screen.safeArea;
  const auto width = static_cast<float>(screen.width);
  const auto height = static_cast<float>(screen.height);
  // With a height of 2000, an area from y 100 and 1800 tall gives anchors 0.05 and 0.95.
  rectTransform->SetAnchorMin({area.x / width, area.y / height});
  rectTransform->SetAnchorMax({(area.x + area.width) / width, (area.y + area.height) / height});
}

}  // namespace game
