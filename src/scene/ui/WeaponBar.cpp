/*
 * Builds the weapon progress bar shown during the run. A TakeProgress component sits on the bar's
 * root object, and the badges, fill and count below it are handed over as pointers. The pieces are
 * only placed and given starting values here; the sprites and amounts shown later are up to that
 * component.
 */
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/anim/ShortScaleAnim.h"
#include "game/ui/gameplay/TakeProgress.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {
namespace {

// The badges are as tall as the bar, so they fill its two ends exactly; keep kKnifeBadge equal to
// this height.
constexpr engine::Vector2 kBarSize{760, 100};
constexpr float kKnifeBadge = 100;

engine::Image& AddKnifeBadge(engine::Scene& scene, engine::GameObject& bar, const char* name,
                             const UiPlace& place, engine::Color color, const char* sprite) {
  engine::Image& badge = AddImage(scene, bar, name, place, color);
  badge.SetSprite(sprite);
  return badge;
}

}  // namespace

game::TakeProgress& BuildWeaponBar(engine::Scene& scene, engine::GameObject& parent) {
  engine::GameObject& bar = AddUiObject(scene, parent, "weapon bar", UiPlace::Top(190, kBarSize));
  auto& progress = bar.AddComponent<game::TakeProgress>();
  // The knife in hand, bright, and the one the bar unlocks, still greyed out.
  const engine::Vector2 badge{kKnifeBadge, kKnifeBadge};
  progress._currentImage =
      &AddKnifeBadge(scene, bar, "current knife", UiPlace::LeftEdge(badge), Rgb(0xD9DEE5), "knife");
  progress._nextImage = &AddKnifeBadge(scene, bar, "next knife", UiPlace::RightEdge(badge),
                                       Rgb(0x6B7380, 0.8f), "knife-locked");

  // The inset is the badge plus a gap of 16, so the track is 760 - 2 × 116 = 528 wide. The fill,
  // inset by 5 more, is 518 × 46.
  engine::GameObject& track =
      AddImage(scene, bar, "track", UiPlace::MiddleBand(kKnifeBadge + 16, 56), Rgb(0x000000, 0.5f))
          .gameObject();
  progress._progressImage = &AddFillBar(scene, track, "fill", UiPlace::Fill(5), Rgb(0x3DDC5A));
  engine::Text& percent = AddLabel(scene, track, "percent", "0/100", UiPlace::Fill(), {42});
  progress._percentText = &percent;
  // The animation goes on the text's own object, so it can scale the count without the track.
  progress._progressTextShortScaleAnim = &percent.gameObject().AddComponent<game::ShortScaleAnim>();
  return progress;
}

}  // namespace scene
