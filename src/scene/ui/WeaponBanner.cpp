#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiQueries.h"
#include "game/anim/EpicNotificationAnim.h"
#include "game/ui/CanvasGroupAlphaAnim.h"
#include "game/ui/CanvasGroupAlphaAnimType.h"
#include "scene/ui/ScreenBuilders.h"
#include "scene/ui/UiKit.h"

namespace scene {

game::EpicNotificationAnim& BuildWeaponBanner(engine::Scene& scene) {
  engine::GameObject& overlay = AddCanvas(scene, "Banner canvas", 1);

  // The banner is its own label, the name of the knife just unlocked, under a fixed caption. It
  // is on at the start, so that it finds its label and fader and hides before the first banner.
  // It hangs just under the weapon bar, over the far end of the road: the walls close ahead of
  // the runner stay in sight while it shows.
  engine::Text& name = AddLabel(scene, overlay, "new weapon banner", "Kitchen Knife",
                                UiPlace::Top(370, {960, 140}), {100, Rgb(0xFFD23F)});
  engine::GameObject& banner = name.gameObject();
  AddLabel(scene, banner, "caption", "NEW KNIFE!", UiPlace::Centre({0, 110}, {700, 80}), {60});
  // The knife itself under its name, now in hand, on a badge as the weapon bar shows it.
  AddImage(scene, banner, "knife", UiPlace::Centre({0, -150}, {110, 110}), Rgb(0xFFD23F)).SetSprite("knife");
  banner.AddComponent<game::CanvasGroupAlphaAnim>().Init(game::CanvasGroupAlphaAnimType::Disabled);
  return banner.AddComponent<game::EpicNotificationAnim>();
}

}  // namespace scene
