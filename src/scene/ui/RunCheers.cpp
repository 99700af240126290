#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/ui/gameplay/CoinPopups.h"
#include "game/ui/gameplay/Combo.h"
#include "game/ui/gameplay/RunAnnouncer.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {
namespace {

// Enough for a slice every tenth of a second, each flight lasting 0.6 s.
constexpr int kFlights = 6;
constexpr engine::Color kGold = Rgb(0xFFD23F);
constexpr engine::Color kFire = Rgb(0xFF5A1F);
// How far the glow reaches in from the screen's edges, in canvas units.
constexpr float kGlowDepth = 120;

// Placed by the pivot's offset from the screen's lower left corner, which the popups set.
UiPlace FromLowerLeft(engine::Vector2 size) { return {{0, 0}, {0, 0}, {0.5f, 0.5f}, {0, 0}, size}; }

void AddCoinPopups(engine::Scene& scene, engine::GameObject& screen, const ComboMeterParts& meter,
                   const engine::Transform& runner) {
  engine::GameObject& layer = AddUiObject(scene, screen, "coin popups", UiPlace::Fill());
  auto& popups = layer.AddComponent<game::CoinPopups>();
  popups._combo = &meter.combo;
  popups._runner = &runner;
  popups._counter = &meter.coin;
  for (int i = 0; i < kFlights; ++i) {
    const std::string number = std::to_string(i + 1);
    popups._labels.push_back(
        &AddLabel(scene, layer, "coin label " + number, "+1", FromLowerLeft({220, 100}), {72, kGold}));
    engine::Image& coin =
        AddImage(scene, layer, "flying coin " + number, FromLowerLeft({64, 64}), Rgb(0xFFC93C));
    coin.SetSprite("coin");
    popups._coins.push_back(&coin);
  }
}

}  // namespace

engine::CanvasGroup& AddEdgeGlow(engine::Scene& scene, engine::GameObject& screen) {
  engine::GameObject& glow = AddUiObject(scene, screen, "edge glow", UiPlace::Fill());
  // Four strips along the edges rather than one sheet over the screen: the middle, where nothing
  // glows, costs nothing to draw.
  const struct {
    const char* sprite;
    UiPlace place;
  } strips[] = {
      {"glow-top", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kGlowDepth}}},
      {"glow-bottom", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, kGlowDepth}}},
      {"glow-left", {{0, 0}, {0, 1}, {0, 0.5f}, {0, 0}, {kGlowDepth, 0}}},
      {"glow-right", {{1, 0}, {1, 1}, {1, 0.5f}, {0, 0}, {kGlowDepth, 0}}},
  };
  for (const auto& strip : strips)
    AddImage(scene, glow, strip.sprite, strip.place, kFire).SetSprite(strip.sprite);
  return glow.AddComponent<engine::CanvasGroup>();
}

void AddRunCheers(engine::Scene& scene, engine::GameObject& screen, const ComboMeterParts& meter,
                  engine::CanvasGroup& edgeGlow, const engine::Transform& runner) {
  // Between the meter and the runner, who stands a third of the way up: below all of the road
  // ahead.
  engine::GameObject& layer = AddUiObject(scene, screen, "announcements", UiPlace::Fill());
  engine::Text& banner =
      AddLabel(scene, layer, "announcement", "", UiPlace::Bottom(228, {1000, 130}), {96, kFire});
  auto& announcer = layer.AddComponent<game::RunAnnouncer>();
  announcer._combo = &meter.combo;
  announcer._bannerText = &banner;
  announcer._edgeGlow = &edgeGlow;
  announcer.fireColor = kFire;
  announcer.comboColor = kGold;
  AddCoinPopups(scene, screen, meter, runner);
}

}  // namespace scene
