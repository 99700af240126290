// The weapon bar's knife pictures: drawn from the knives' own looks, each a silhouette of its own,
// and the badges pick the knife in hand and the next one.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/sdl/ui/KnifeIcon.h"
#include "app/sdl/ui/KnifeSprites.h"
#include "desktop/GlTestContext.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scene/looks/KnifeLooks.h"
#include "support/SceneFixture.h"

namespace {

using engine::GameObject;

// Side of each picture in pixels, so 4096 pixels in all for the coverage limits below.
constexpr int kSize = 64;

// The runner's knives as the level scene holds them, the one at `inHand` active.
GameObject& AddKnives(engine::Scene& scene, int inHand, int count = scene::kKnifeLookCount) {
  GameObject& runner = scene.CreateObject("Player");
  GameObject& holder = scene.CreateObject("knife holder", &runner.transform());
  for (int i = 0; i < count; ++i) {
    // Knives become the holder's children in the order of their looks, so GetChild(i) is the knife
    // with look i.
    GameObject& knife = scene.CreateObject("knife", &holder.transform());
    scene::BuildKnifeLook(scene, knife, i);
    // Exactly one knife is active when `inHand` is in range; a value outside it would leave none
    // in hand.
    knife.SetActive(i == inHand);
  }
  return holder;
}

int Covered(const app::KnifeIcon& icon) {
  int covered = 0;
  for (int y = 0; y < icon.size; ++y) {
    for (int x = 0; x < icon.size; ++x) covered += icon.Covered(x, y);
  }
  return covered;
}

// The share of the pixels either covers that only one of them covers.
double Difference(const app::KnifeIcon& a, const app::KnifeIcon& b) {
  int either = 0;
  int one = 0;
  for (int y = 0; y < a.size; ++y) {
    // Both pictures are walked by the size of the first, so they must be equally large.
    for (int x = 0; x < a.size; ++x) {
      either += a.Covered(x, y) || b.Covered(x, y);
      one += a.Covered(x, y) != b.Covered(x, y);
    }
  }
  // If each covers 100 pixels and they share 80, 120 are covered by either and 40 by only one,
  // which gives 0.33. Two empty pictures count as alike instead of dividing by zero.
  return either ? static_cast<double>(one) / either : 0;
}

TEST(KnifeIconTest, EveryKnifeFillsItsPictureWithASilhouetteOfItsOwn) {
  testing_support::SceneFixture fixture;
  const GameObject& holder = AddKnives(fixture.scene(), 0);
  std::vector<app::KnifeIcon> icons;
  for (int i = 0; i < scene::kKnifeLookCount; ++i) {
    // Only knife 0 is active in this scene, so the others also check that an inactive knife can be
    // drawn.
    icons.push_back(app::DrawKnifeIcon(holder.transform().GetChild(i).gameObject(), kSize));
    const int covered = Covered(icons.back());
    // The limits are more than 204 and fewer than 2048 of the 4096 pixels.
    EXPECT_GT(covered, kSize * kSize / 20) << "knife " << i << " is hard to see";
    EXPECT_LT(covered, kSize * kSize / 2) << "knife " << i << " fills its badge";
    // Two opposite corners must stay clear, which catches a picture that runs out to them.
    EXPECT_FALSE(icons.back().Covered(0, 0) || icons.back().Covered(kSize - 1, kSize - 1)) << "knife " << i;
  }
  for (int i = 0; i < scene::kKnifeLookCount; ++i) {
    // Starting at i + 1 compares each pair once and no knife with itself.
    for (int j = i + 1; j < scene::kKnifeLookCount; ++j) {
      EXPECT_GT(Difference(icons[i], icons[j]), 0.15) << "knives " << i << " and " << j << " look alike";
    }
  }
}

TEST(KnifeIconTest, AKnifeWithoutALookGivesAnEmptyPicture) {
  testing_support::SceneFixture fixture;
  const app::KnifeIcon icon = app::DrawKnifeIcon(fixture.scene().CreateObject("bare"), kSize);
  EXPECT_EQ(Covered(icon), 0);
  // Even an empty picture keeps its full size of four bytes a pixel, 16384 bytes here, so its
  // pixels can still be read.
  EXPECT_EQ(icon.rgba.size(), static_cast<std::size_t>(kSize * kSize * 4));
}

class KnifeSpritesTest : public testing_support::GlTestContext {};

TEST_F(KnifeSpritesTest, TheBadgesShowTheKnifeInHandAndTheNextUntilThereIsNone) {
  struct Case {
    int inHand;
    bool hasNext;
  };
  // The first knife, one in the middle and the last; only the last has no knife after it.
  for (const Case& c : {Case{0, true}, Case{4, true}, Case{scene::kKnifeLookCount - 1, false}}) {
    testing_support::SceneFixture fixture;
    AddKnives(fixture.scene(), c.inHand);
    app::KnifeSprites sprites;
    // Find picks the knives out of the scene, so it comes before any picture is asked for.
    sprites.Find(fixture.scene());
    const std::optional<app::AtlasUv> current = sprites.PictureFor("knife");
    const std::optional<app::AtlasUv> next = sprites.PictureFor("knife-locked");
    ASSERT_TRUE(current.has_value()) << c.inHand;
    EXPECT_EQ(next.has_value(), c.hasNext) << c.inHand;
    if (next) {
      // Tiles are told apart by their top left corner, so differing in either coordinate is
      // enough.
      EXPECT_FALSE(next->u0 == current->u0 && next->v0 == current->v0) << "one picture for both";
    }
    EXPECT_FALSE(sprites.PictureFor("coin").has_value());
  }
  testing_support::SceneFixture empty;
  app::KnifeSprites sprites;
  sprites.Find(empty.scene());
  EXPECT_FALSE(sprites.PictureFor("knife").has_value()) << "no runner, no knife";
}

// Alpha in the texture's tile at uv, of width w by h texels.
int AlphaIn(const std::vector<std::uint8_t>& rgba, int width, const app::AtlasUv& uv, int height) {
  // Fractions of the texture become texel indices: in a texture 256 wide, u from 0.25 to 0.5 is
  // columns 64 to 127, the end being left out.
  const int x0 = static_cast<int>(uv.u0 * static_cast<float>(width));
  const int x1 = static_cast<int>(uv.u1 * static_cast<float>(width));
  const int y0 = static_cast<int>(uv.v0 * static_cast<float>(height));
  const int y1 = static_cast<int>(uv.v1 * static_cast<float>(height));
  int alpha = 0;
  for (int y = y0; y < y1; ++y) {
    // Each texel has four bytes with alpha last, hence times 4 plus 3.
    for (int x = x0; x < x1; ++x) alpha += rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3];
  }
  return alpha;
}

// The texture has no memory until a badge shows: the first one asked for must still be drawn, and
// every tile not drawn yet stays clear.
TEST_F(KnifeSpritesTest, TheFirstBadgeAskedForIsDrawnIntoAClearTexture) {
  testing_support::SceneFixture fixture;
  AddKnives(fixture.scene(), 2);
  app::KnifeSprites sprites;
  sprites.Find(fixture.scene());
  // This request has to come before the texture is looked at, as it is what gives the texture its
  // memory.
  const std::optional<app::AtlasUv> current = sprites.PictureFor("knife");
  ASSERT_TRUE(current.has_value());
  glBindTexture(GL_TEXTURE_2D, sprites.texture());
  GLint width = 0;
  GLint height = 0;
  // The size is asked of GL, so the test does not depend on how the tiles are laid out.
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  ASSERT_GT(width, 0);
  // Filled with 0xFF so that a read-back that wrote nothing would count as opaque everywhere and
  // not pass for a clear texture.
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0xFF);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  const int drawn = AlphaIn(rgba, width, *current, height);
  int total = 0;
  for (std::size_t i = 3; i < rgba.size(); i += 4) total += rgba[i];
  EXPECT_GT(drawn, 0) << "the knife in hand is not in its tile";
  // Alpha is never negative, so equal sums mean that no texel outside the knife's tile has any.
  EXPECT_EQ(total, drawn) << "a tile not drawn yet is not clear";
}

// The texture's texels, or none while it has no memory.
std::vector<std::uint8_t> TexelsOf(const app::KnifeSprites& sprites, GLint& width, GLint& height) {
  glBindTexture(GL_TEXTURE_2D, sprites.texture());
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
  glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
  std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  if (!rgba.empty()) glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
  return rgba;
}

// Frames without a badge (the intro) draw the pictures of the knife in hand, the next and the one
// after, so that the first badge and the next knife swap find theirs drawn.
TEST_F(KnifeSpritesTest, FramesWithoutABadgeDrawTheKnifeInHandTheNextAndTheOneAfterAhead) {
  testing_support::SceneFixture fixture;
  AddKnives(fixture.scene(), 2);
  app::KnifeSprites sprites;
  for (int frame = 0; frame < 6; ++frame) sprites.Find(fixture.scene());
  GLint width = 0;
  GLint height = 0;
  const std::vector<std::uint8_t> rgba = TexelsOf(sprites, width, height);
  ASSERT_FALSE(rgba.empty()) << "nothing drawn ahead";
  const int inHand = AlphaIn(rgba, width, *sprites.PictureFor("knife"), height);
  const int next = AlphaIn(rgba, width, *sprites.PictureFor("knife-locked"), height);
  int total = 0;
  for (std::size_t i = 3; i < rgba.size(); i += 4) total += rgba[i];
  EXPECT_GT(inHand, 0);
  EXPECT_GT(next, 0);
  EXPECT_GT(total, inHand + next) << "the knife after the next is not drawn";
}

int TotalAlpha(const app::KnifeSprites& sprites) {
  GLint width = 0;
  GLint height = 0;
  const std::vector<std::uint8_t> rgba = TexelsOf(sprites, width, height);
  int total = 0;
  for (std::size_t i = 3; i < rgba.size(); i += 4) total += rgba[i];
  return total;
}

// The first frame (the launch waits for it) and a knife swap's (its banner shows) draw nothing
// ahead; the frames after them do.
TEST_F(KnifeSpritesTest, NothingIsDrawnAheadInTheFirstFrameOrInAKnifeSwaps) {
  testing_support::SceneFixture fixture;
  GameObject& holder = AddKnives(fixture.scene(), 2);
  app::KnifeSprites sprites;
  sprites.Find(fixture.scene());
  EXPECT_EQ(TotalAlpha(sprites), 0) << "drawn ahead in the first frame";
  for (int frame = 0; frame < 6; ++frame) sprites.Find(fixture.scene());
  const int beforeTheSwap = TotalAlpha(sprites);
  holder.transform().GetChild(2).gameObject().SetActive(false);
  holder.transform().GetChild(3).gameObject().SetActive(true);
  sprites.Find(fixture.scene());
  EXPECT_EQ(TotalAlpha(sprites), beforeTheSwap) << "drawn ahead in the swap's frame";
  sprites.Find(fixture.scene());
  EXPECT_GT(TotalAlpha(sprites), beforeTheSwap) << "the knife two after the new one is not drawn ahead";
}

}  // namespace
