/*
 * Builds the scene's whole stock of materials and confetti clips once, in the constructor, so that
 * looks share them and the getters only look them up. The fixed colours come from tables of packed
 * RGB values, while the score walls' colours are computed by stepping through the hues. Checks at
 * compile time tie the tables to the enum and to the counts in the class, so a table and its count
 * have to change together.
 */
#include "scene/looks/Palette.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/math/Mathf.h"

namespace scene {
namespace {

// One row of the paint table: the slot it fills, the name its material carries and its colour
// packed as 0xRRGGBB.
struct PaintEntry {
  Paint paint;
  const char* name;
  std::uint32_t rgb;
};

// Saturated, toy-like colours that read at a glance on a phone.
constexpr PaintEntry kPaints[] = {
    {Paint::Tomato, "Tomato", 0xE8291C},
    {Paint::TomatoFlesh, "Tomato flesh", 0xFF6B4A},
    {Paint::SeedYellow, "Yellow seeds", 0xFFE066},
    {Paint::Leaf, "Leaf", 0x3DBE29},
    {Paint::LeafDark, "Dark leaf", 0x23872A},
    {Paint::StemBrown, "Stem", 0x7A4A1E},
    {Paint::Orange, "Orange", 0xFF8C0A},
    {Paint::OrangeFlesh, "Orange flesh", 0xFFB347},
    {Paint::Pith, "Pith", 0xFFF4DC},
    {Paint::Lemon, "Lemon", 0xFFE11A},
    {Paint::LemonFlesh, "Lemon flesh", 0xFFF59A},
    {Paint::Apple, "Apple", 0xD6133A},
    {Paint::AppleFlesh, "Apple flesh", 0xFFF2C2},
    {Paint::WatermelonRind, "Watermelon rind", 0x1E8C3A},
    {Paint::WatermelonStripe, "Watermelon stripe", 0x7CD14E},
    {Paint::WatermelonFlesh, "Watermelon flesh", 0xFF3D5A},
    {Paint::SeedBlack, "Black seeds", 0x2A1F1A},
    {Paint::Banana, "Banana", 0xFFD93B},
    {Paint::BananaFlesh, "Banana flesh", 0xFFF3C4},
    {Paint::Carrot, "Carrot", 0xFF7A00},
    {Paint::CarrotCore, "Carrot core", 0xFFA640},
    {Paint::Cucumber, "Cucumber", 0x2E8B2E},
    {Paint::CucumberFlesh, "Cucumber flesh", 0xC8F08A},
    {Paint::Eggplant, "Eggplant", 0x6A1B8A},
    {Paint::EggplantFlesh, "Eggplant flesh", 0xF2EBC4},
    {Paint::Pepper, "Bell pepper", 0x7ED321},
    {Paint::PepperFlesh, "Bell pepper flesh", 0xD9F7A6},
    {Paint::Onion, "Red onion", 0xB8297A},
    {Paint::OnionFlesh, "Onion flesh", 0xF7E1EE},
    {Paint::MushroomCap, "Mushroom cap", 0xB5763C},
    {Paint::MushroomStem, "Mushroom stem", 0xF5E6CC},
    {Paint::Strawberry, "Strawberry", 0xFF1F4B},
    {Paint::StrawberryFlesh, "Strawberry flesh", 0xFF9AAE},
    {Paint::Corn, "Corn", 0xFFC81E},
    {Paint::CornHusk, "Corn husk", 0x9AD94A},
    {Paint::Broccoli, "Broccoli", 0x2F9E3A},
    {Paint::BroccoliStalk, "Broccoli stalk", 0xA6DB6A},
    {Paint::Asphalt, "Road", 0x5A6173},
    {Paint::LaneStripe, "Lane stripe", 0xFFFFFF},
    {Paint::ArrowYellow, "Road arrow", 0xFFD23F},
    {Paint::KerbRed, "Red kerb", 0xF2413B},
    {Paint::KerbWhite, "White kerb", 0xF7F7F7},
    {Paint::KerbBlue, "Blue kerb", 0x2D8CFF},
    {Paint::CheckerDark, "Dark checker", 0x1E1E24},
    {Paint::CheckerLight, "Light checker", 0xFAFAFA},
    {Paint::FinishPost, "Finish post", 0xF0F0F5},
    {Paint::Banner, "Banner", 0xFF3D8B},
    {Paint::BannerTrim, "Banner trim", 0xFFD23F},
    {Paint::TargetRed, "Target red", 0xF03A3A},
    {Paint::TargetWhite, "Target white", 0xFFFFFF},
    {Paint::TargetBlue, "Target blue", 0x2F7DF6},
    {Paint::TargetGold, "Target gold", 0xFFCC1A},
    {Paint::TargetStand, "Target stand", 0x8A8F99},
    {Paint::ArenaFloor, "Arena floor", 0xFFB84D},
    {Paint::ArenaRim, "Arena rim", 0xFF6F3C},
    {Paint::BossBody, "Boss body", 0x8E44EC},
    {Paint::BossBelly, "Boss belly", 0xE7D4FF},
    {Paint::EyeWhite, "Eye white", 0xFFFFFF},
    {Paint::Pupil, "Pupil", 0x1A1A2E},
    {Paint::Mouth, "Mouth", 0x8A1538},
    {Paint::ChefHat, "Chef hat", 0xFCFCFC},
    {Paint::Glove, "Glove", 0xF5F5F5},
    {Paint::Boot, "Boot", 0x3B2A5A},
    {Paint::SpoonWood, "Wooden spoon", 0xD99A5B},
    {Paint::TableWood, "Table wood", 0xC98A4B},
    {Paint::TableWoodDark, "Dark table wood", 0xA86E38},
    {Paint::ClothRed, "Red tablecloth", 0xE8383D},
    {Paint::ClothWhite, "White tablecloth", 0xFFF8F0},
    {Paint::Plate, "Plate", 0xFAFAFA},
    {Paint::PlateRim, "Plate rim", 0x6EC6FF},
    {Paint::Cup, "Cup", 0x3DA5FF},
    {Paint::Metal, "Metal", 0xC7CCD6},
    {Paint::Jar, "Jar", 0xFFCF4D},
    {Paint::CuttingBoard, "Cutting board", 0xE5B57A},
    {Paint::Grass, "Grass", 0x6CCB3F},
    {Paint::Soil, "Soil", 0x9B6A3C},
    {Paint::FenceWood, "Fence", 0xF2E3C9},
    {Paint::Trunk, "Tree trunk", 0x8B5A2B},
    {Paint::TreeLeaves, "Tree leaves", 0x3FAF3A},
    {Paint::TreeLeavesLight, "Light tree leaves", 0x7DDB4A},
    {Paint::Hay, "Hay", 0xF2C94C},
    {Paint::BarnRed, "Barn", 0xD6342B},
    {Paint::Roof, "Roof", 0xF5F5F5},
    {Paint::Sand, "Sand", 0xFCE3A0},
    {Paint::Water, "Sea", 0x2BB5F2},
    {Paint::PalmTrunk, "Palm trunk", 0xB07A45},
    {Paint::PalmLeaf, "Palm leaf", 0x2FC25A},
    {Paint::UmbrellaRed, "Red umbrella", 0xFF4F58},
    {Paint::UmbrellaWhite, "White umbrella", 0xFFFFFF},
    {Paint::Rock, "Rock", 0x9AA3AD},
    {Paint::Buoy, "Buoy", 0xFF6A2B},
    {Paint::BalloonRed, "Red balloon", 0xFF4D4D},
    {Paint::BalloonBlue, "Blue balloon", 0x3DA5FF},
    {Paint::BalloonYellow, "Yellow balloon", 0xFFD23F},
    {Paint::Meadow, "Meadow", 0xB9C99E},
    {Paint::MeadowHill, "Meadow hill", 0x93AE84},
    {Paint::Lawn, "Lawn", 0x9CCB6A},
    {Paint::LawnStripe, "Lawn stripe", 0xB1D881},
    {Paint::Bush, "Bush", 0x5E9E45},
    {Paint::Skin, "Skin", 0xFFCFA3},
    {Paint::Cheek, "Cheek", 0xFF9AA2},
    {Paint::Hair, "Hair", 0x5B3A1E},
    {Paint::Shirt, "Shirt", 0x2EC4B6},
    {Paint::Shorts, "Shorts", 0x3A5BD9},
    {Paint::Shoe, "Shoe", 0xFF5A36},
    {Paint::Sole, "Sole", 0xFFFFFF},
    {Paint::TrayMetal, "Tray", 0xD5DBE3},
    {Paint::TrayRim, "Tray rim", 0xAEB6C2},
    {Paint::BladeSteel, "Blade steel", 0xD9DEE5},
    {Paint::BladeEdge, "Blade edge", 0xF7F9FC},
    {Paint::BladeDark, "Dark steel", 0x6B7380},
    {Paint::HandleBlack, "Black handle", 0x2B2B30},
    {Paint::HandleWood, "Wooden handle", 0x9C6535},
    {Paint::HandleLightWood, "Light wooden handle", 0xD9A86C},
    {Paint::Gold, "Gold", 0xFFC93C},
    {Paint::Ruby, "Ruby", 0xE0115F},
    {Paint::KatanaWrap, "Katana wrap", 0x22306B},
    {Paint::MacheteGrip, "Machete grip", 0x3E7A3A},
    {Paint::SabreGrip, "Sabre grip", 0x9E1B32},
    {Paint::Crystal, "Crystal", 0x7DF9FF},
    {Paint::CrystalCore, "Crystal core", 0xE3FEFF},
    {Paint::KnifeRim, "Knife rim", 0xFFF1A8},
    {Paint::KnifeInk, "Knife outline", 0x1C1A24},
};

// Each row must sit at the index its enum value gives, which rules out duplicates and swapped
// rows. A table that merely lacks its last rows would still pass the loop, so the size is compared
// as well.
constexpr bool InPaintOrder() {
  for (std::size_t i = 0; i < std::size(kPaints); ++i) {
    if (static_cast<std::size_t>(kPaints[i].paint) != i) return false;
  }
  return std::size(kPaints) == kPaintCount;
}
// The constructor fills just the slots that have a row here, and a slot without one would hold a
// null material. This stops the build instead.
static_assert(InPaintOrder(), "kPaints lists every paint once, in the order of the enum");

// Unlike a PaintEntry it carries no enum value: these colours are told apart by their position in
// the list alone.
struct NamedRgb {
  const char* name;
  std::uint32_t rgb;
};

constexpr NamedRgb kObstacleBricks[] = {
    {"Brick red", 0xC8442B},        {"Brick orange", 0xD9602E},   {"Terracotta", 0xB5533C},
    {"Light terracotta", 0xE07A3F}, {"Deep brick red", 0xA83A2A},
};
// Adding or removing a brick colour means changing kObstacleBrickCount with it.
static_assert(std::size(kObstacleBricks) == Palette::kObstacleBrickCount);

// Unpacks 0xRRGGBB into channels from 0 to 1 with full alpha. For 0xFF8C0A the red is 255 / 255 =
// 1, the green 140 / 255, about 0.55, and the blue 10 / 255, about 0.04.
constexpr engine::Color FromRgb(std::uint32_t rgb) {
  const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFF) / 255.0f; };
  return {channel(16), channel(8), channel(0), 1};
}

// Hue in degrees (wrapped into 0..360), saturation and value in 0..1.
engine::Color FromHsv(float hue, float saturation, float value) {
  // The hue becomes a position on a wheel of six sectors of 60 degrees. Wrapping first lets
  // callers pass negative hues: -80 becomes 280, which is about 4.67.
  const float h = engine::Mathf::Repeat(hue, 360.0f) / 60.0f;
  // Each channel follows the same curve, shifted round the wheel by n. It stays at value while
  // min(k, 4 - k) is zero or less, falls by value * saturation where that reaches 1, and slopes in
  // between. With hue 120, saturation 0.8 and value 0.95, h is 2: red has k = 1 and blue k = 3, so
  // both drop to 0.19, while green has k = 5, is clamped to 0 and keeps 0.95.
  const auto channel = [&](float n) {
    const float k = engine::Mathf::Repeat(n + h, 6.0f);
    return value - value * saturation * engine::Mathf::Clamp01(engine::Mathf::Min(k, 4.0f - k));
  };
  return {channel(5), channel(3), channel(1), 1};
}

// Green through yellow, orange and red to purple: the hue falls by equal steps from wall to wall.
constexpr float kFirstScoreHue = 120;
// Negative on purpose: going from 120 down to -80 passes through yellow and red, whereas going up
// to the equal hue 280 would pass through cyan and blue.
constexpr float kLastScoreHue = -80;

// The first index has a share of 0 and the last a share of 1, so both end hues are used exactly; a
// share of 0.5 gives hue 20, an orange. The division needs more than one score wall.
engine::Color ScoreWallColor(int index) {
  const float share = static_cast<float>(index) / static_cast<float>(Palette::kScoreWallCount - 1);
  return FromHsv(engine::Mathf::Lerp(kFirstScoreHue, kLastScoreHue, share), 0.8f, 0.95f);
}

constexpr float kConfettiPopSeconds = 0.6f;

}  // namespace

// The palette is reached through the scene, so builders such as Parts need nothing but an object
// to find their materials.
Palette& Palette::Of(engine::Scene& scene) { return scene.System<Palette>(); }

// The paints must be filled before the knife rim's emission is set, since that line dereferences a
// material made by the first loop.
Palette::Palette() {
  for (const PaintEntry& entry : kPaints) {
    // Stored by enum value, which is how Get finds it again. The material is shared by the parts
    // painted with it, so changing one later changes the look of them all.
    paints_[static_cast<std::size_t>(entry.paint)] =
        std::make_shared<engine::Material>(FromRgb(entry.rgb), entry.name);
  }
  // The knife's outline glows, so it reads against the runner and the road in any light.
  paints_[static_cast<std::size_t>(Paint::KnifeRim)]->emission = {0.9f, 0.75f, 0.3f, 1};
  for (const NamedRgb& entry : kObstacleBricks) {
    obstacleBricks_.push_back(std::make_shared<engine::Material>(FromRgb(entry.rgb), entry.name));
  }
  // Indices start at 0 but names at 1: index 0 is "Score wall 1".
  for (int i = 0; i < kScoreWallCount; ++i) {
    scoreWallBricks_.push_back(
        std::make_shared<engine::Material>(ScoreWallColor(i), "Score wall " + std::to_string(i + 1)));
  }
  // The clips are numbered from 1 in the same way, so index 0 names "confetti-pop-1", and all of
  // them get the same length.
  for (int i = 0; i < kConfettiClipCount; ++i) {
    confettiClips_[static_cast<std::size_t>(i)] = {"confetti-pop-" + std::to_string(i + 1),
                                                   kConfettiPopSeconds};
  }
}

// The enum value is used as the index without a check, so paint has to be one of the enum's own
// paints. The reference is to the palette's own pointer; copy it to share ownership of the
// material.
const std::shared_ptr<engine::Material>& Palette::Get(Paint paint) const {
  return paints_[static_cast<std::size_t>(paint)];
}

const engine::AudioClip& Palette::confettiClip(int index) const {
  // Checked while still signed: cast to std::size_t, a negative index would turn into a huge one.
  if (index < 0 || index >= kConfettiClipCount) {
    throw std::out_of_range("palette: no confetti sound " + std::to_string(index) + " (there are " +
                            std::to_string(kConfettiClipCount) + ")");
  }
  return confettiClips_[static_cast<std::size_t>(index)];
}

}  // namespace scene
