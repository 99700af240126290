#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/SceneSystem.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace engine {
class Scene;
}

namespace scene {

// Every colour the level's looks are painted with. Each paint is one shared material per
// scene, so all the tomatoes of a level are drawn with the same material.
enum class Paint {
  // Ingredients
  Tomato,
  TomatoFlesh,
  SeedYellow,
  Leaf,
  LeafDark,
  StemBrown,
  Orange,
  OrangeFlesh,
  Pith,
  Lemon,
  LemonFlesh,
  Apple,
  AppleFlesh,
  WatermelonRind,
  WatermelonStripe,
  WatermelonFlesh,
  SeedBlack,
  Banana,
  BananaFlesh,
  Carrot,
  CarrotCore,
  Cucumber,
  CucumberFlesh,
  Eggplant,
  EggplantFlesh,
  Pepper,
  PepperFlesh,
  Onion,
  OnionFlesh,
  MushroomCap,
  MushroomStem,
  Strawberry,
  StrawberryFlesh,
  Corn,
  CornHusk,
  Broccoli,
  BroccoliStalk,
  // Road, finish and arena
  Asphalt,
  LaneStripe,
  ArrowYellow,
  KerbRed,
  KerbWhite,
  KerbBlue,
  CheckerDark,
  CheckerLight,
  FinishPost,
  Banner,
  BannerTrim,
  TargetRed,
  TargetWhite,
  TargetBlue,
  TargetGold,
  TargetStand,
  ArenaFloor,
  ArenaRim,
  // Boss
  BossBody,
  BossBelly,
  EyeWhite,
  Pupil,
  Mouth,
  ChefHat,
  Glove,
  Boot,
  SpoonWood,
  // Scenery
  TableWood,
  TableWoodDark,
  ClothRed,
  ClothWhite,
  Plate,
  PlateRim,
  Cup,
  Metal,
  Jar,
  CuttingBoard,
  Grass,
  Soil,
  FenceWood,
  Trunk,
  TreeLeaves,
  TreeLeavesLight,
  Hay,
  BarnRed,
  Roof,
  Sand,
  Water,
  PalmTrunk,
  PalmLeaf,
  UmbrellaRed,
  UmbrellaWhite,
  Rock,
  Buoy,
  BalloonRed,
  BalloonBlue,
  BalloonYellow,
  Meadow,
  MeadowHill,
  Lawn,
  LawnStripe,
  Bush,
  // Runner
  Skin,
  Cheek,
  Hair,
  Shirt,
  Shorts,
  Shoe,
  Sole,
  TrayMetal,
  TrayRim,
  // Knives
  BladeSteel,
  BladeEdge,
  BladeDark,
  HandleBlack,
  HandleWood,
  HandleLightWood,
  Gold,
  Ruby,
  KatanaWrap,
  MacheteGrip,
  SabreGrip,
  Crystal,
  CrystalCore,
  KnifeRim,
  KnifeInk,
};

inline constexpr std::size_t kPaintCount = static_cast<std::size_t>(Paint::KnifeInk) + 1;

// The scene's materials and the boss's confetti sounds, made once per scene and shared by every
// look built in it. It lives as long as the scene, so audio sources may point at its clips.
class Palette : public engine::SceneSystem {
 public:
  static constexpr int kObstacleBrickCount = 5;
  static constexpr int kScoreWallCount = 10;
  static constexpr int kConfettiClipCount = 4;

  // The scene's palette, added on first use.
  static Palette& Of(engine::Scene& scene);

  Palette();

  const std::shared_ptr<engine::Material>& Get(Paint paint) const;
  // Warm brick reds, oranges and terracottas for the walls that block the road.
  const std::vector<std::shared_ptr<engine::Material>>& obstacleBricks() const { return obstacleBricks_; }
  // The score walls behind the finish, from the first (green) to the last (purple), so the walls
  // read as a scale.
  const std::vector<std::shared_ptr<engine::Material>>& scoreWallBricks() const { return scoreWallBricks_; }
  // "confetti-pop-1" for index 0, and so on; the desktop synthesises each sound from its name.
  const engine::AudioClip& confettiClip(int index) const;

 private:
  std::array<std::shared_ptr<engine::Material>, kPaintCount> paints_;
  std::vector<std::shared_ptr<engine::Material>> obstacleBricks_;
  std::vector<std::shared_ptr<engine::Material>> scoreWallBricks_;
  std::array<engine::AudioClip, kConfettiClipCount> confettiClips_;
};

}  // namespace scene
