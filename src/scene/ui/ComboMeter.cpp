#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/anim/ShakeAnim.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/ui/gameplay/Attention.h"
#include "game/ui/gameplay/Combo.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {
namespace {

constexpr engine::Vector2 kMeterSize{640, 170};

// A red "!" just outside the meter's lower right corner, by the end of the bar, that shakes
// while fire mode is about to run out.
game::Attention& AddWarning(engine::Scene& scene, engine::GameObject& meter) {
  const UiPlace place{{1, 0}, {1, 0}, {0, 0}, {14, 10}, {76, 76}};
  engine::GameObject& marker = AddImage(scene, meter, "attention", place, Rgb(0xFF2D2D)).gameObject();
  AddLabel(scene, marker, "sign", "!", UiPlace::Fill(), {64});
  marker.AddComponent<game::ShakeAnim>();
  return marker.AddComponent<game::Attention>();
}

}  // namespace

ComboMeterParts BuildComboMeter(engine::Scene& scene, engine::GameObject& parent) {
  // Under the runner, where the road has already gone by: the road ahead, where the next wall
  // comes into view, and the boss at the end stay clear in any window.
  engine::GameObject& meter = AddUiObject(scene, parent, "combo meter", UiPlace::Bottom(48, kMeterSize));
  meter.AddComponent<game::ShortScaleAnim>();
  auto& combo = meter.AddComponent<game::Combo>();
  AddImage(scene, meter, "background", UiPlace::Fill(), Rgb(0x000000, 0.35f));

  const engine::TextAnchor left = engine::TextAnchor::MiddleLeft;
  combo._titleText = &AddLabel(scene, meter, "title", "COMBO", UiPlace::TopLeft({24, 12}, {230, 80}),
                               {48, Rgb(0xFFD23F), true, left});
  combo._valueText = &AddLabel(scene, meter, "value", "0", UiPlace::TopLeft({250, 6}, {170, 92}),
                               {76, engine::Color::white(), true, left});
  engine::Image& coin = AddImage(scene, meter, "coin", UiPlace::TopRight({190, 26}, {56, 56}), Rgb(0xFFC93C));
  coin.SetSprite("coin");
  combo._moneyText = &AddLabel(scene, meter, "coins", "0", UiPlace::TopRight({24, 14}, {160, 80}),
                               {56, Rgb(0xFFC93C), true, engine::TextAnchor::MiddleRight});

  engine::GameObject& track =
      AddImage(scene, meter, "bar", UiPlace::BottomBand(20, 24, 40), Rgb(0x000000, 0.5f)).gameObject();
  combo._progressFill = &AddFillBar(scene, track, "fill", UiPlace::Fill(4), engine::Color::white());
  combo._attention = &AddWarning(scene, meter);
  return {combo, *coin.rectTransform()};
}

}  // namespace scene
