/*
 * Builds the parts that screens have in common: the frame of root and safe-area panel, and the
 * level label, settings button, headline and main button that go on a panel. Screen builders call
 * AddScreenFrame first, since the rest needs its root or panel. The appearance sound is a
 * component whose delay is derived from the sound bank.
 */
#include "scene/ui/ScreenFrame.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "game/managers/SoundsManager.h"
#include "game/ui/safearea/SafeAreaPanel.h"
#include "scene/SoundBank.h"
#include "scene/ui/AppearanceSound.h"

namespace scene {
namespace {

constexpr float kCornerInset = 36;
constexpr engine::Color kSettingsFace = Rgb(0x5B6B8C);

}  // namespace

ScreenFrame AddScreenFrame(engine::Scene& scene, engine::GameObject& canvas, std::string name,
                           engine::Color backdrop) {
  engine::GameObject& root = AddUiObject(scene, canvas, std::move(name), UiPlace::Fill());
  // On the root, so it also covers the strips outside the safe area, and added before the panel
  // that holds the content.
  if (backdrop.a > 0) AddImage(scene, root, "backdrop", UiPlace::Fill(), backdrop, true);
  engine::GameObject& panel = AddUiObject(scene, root, "safe area", UiPlace::Fill());
  panel.AddComponent<game::SafeAreaPanel>();
  return {root, panel};
}

engine::Text& AddLevelLabel(engine::Scene& scene, engine::GameObject& panel, float y, int size) {
  // The box is 1.4 times the font size tall: 96 gives 134.4 units.
  return AddLabel(scene, panel, "level", "LEVEL 1", UiPlace::Top(y, {600, size * 1.4f}), {size});
}

game::CustomButton& AddSettingsButton(engine::Scene& scene, engine::GameObject& panel) {
  return AddIconButton(scene, panel, "settings", "gear",
                       UiPlace::TopRight({kCornerInset, kCornerInset}, {120, 120}), kSettingsFace);
}

engine::Text& AddHeadline(engine::Scene& scene, engine::GameObject& panel, std::string text,
                          engine::Color color) {
  return AddLabel(scene, panel, "headline", std::move(text), UiPlace::Centre({0, 300}, {1000, 180}),
                  {110, color});
}

LabelledButton AddMainButton(engine::Scene& scene, engine::GameObject& panel, std::string name,
                             std::string caption, engine::Color face) {
  return AddButton(scene, panel, std::move(name), std::move(caption), UiPlace::Bottom(280, {640, 180}), face,
                   80);
}

void AddAppearanceSound(engine::Scene& scene, engine::GameObject& screen,
                        void (game::SoundsManager::*sound)(), float laterSeconds) {
  auto& appearance = screen.AddComponent<AppearanceSound>();
  appearance.sound = sound;
  // Worked out once, at build time; with laterSeconds at 0 the delay is exactly the crash's
  // length.
  appearance.delaySeconds = WallCrashSeconds(scene) + laterSeconds;
}

float WallCrashSeconds(engine::Scene& scene) {
  return SoundBank::Of(scene).Get(SoundBank::Sound::WallGameOver).lengthSeconds;
}

}  // namespace scene
