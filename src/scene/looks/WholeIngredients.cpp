/*
 * Builds each whole fruit and vegetable from a few painted primitives and lists the builders in
 * one fixed table, which WholeIngredientShapes hands out by reference. A builder only adds parts
 * to the look it is given, with y = 0 as the ground and -z as the front, and keeps nothing between
 * calls. Positions are centres and sizes are full extents, so many heights are half sizes worked
 * out by hand and must change together with them. LeafStar, Bands and Stalk hold placing that
 * several parts share.
 */
#include <cmath>
#include <initializer_list>
#include <string>

#include "engine/math/Mathf.h"
#include "scene/looks/IngredientShapes.h"

namespace scene {
namespace {

using engine::Vector3;

// A leaf star on top of a round fruit: thin blades crossing at the stem.
void LeafStar(const Parts& look, float y, float span, Paint paint) {
  // Each blade spans the full width through the stem, so three of them 60 degrees apart give six
  // evenly spaced points.
  for (int i = 0; i < 3; ++i) {
    look.Add("leaf " + std::to_string(i), {Mesh::Box, {0, y, 0}, {span, 0.02f, 0.06f}, {0, 60.0f * i, 0}},
             paint);
  }
}

// A band of another colour running over a ball from pole to pole along x (melon stripes, onion
// lines): a thin lens just bigger than the ball, turned about the ball's long axis.
void Bands(const Parts& look, Vector3 centre, Vector3 ball, std::initializer_list<float> angles,
           Paint paint) {
  int index = 0;
  for (float angle : angles) {
    // The turn is about x, so the ball must be equally thick in y and z; otherwise a tilted band
    // would sink in or stick out. Angle 0 runs over the top.
    look.Add("band " + std::to_string(index++),
             {Mesh::Sphere, centre, {ball.x + 0.01f, ball.y + 0.012f, 0.07f}, {angle, 0, 0}}, paint);
  }
}

// A capsule from a base point along a direction in the xy plane, at angle degrees from straight up
// (positive leans towards −x).
Part Stalk(Vector3 base, float angle, float length, float thickness) {
  const float radians = angle * engine::Mathf::Deg2Rad;
  const Vector3 direction{-std::sin(radians), std::cos(radians), 0};
  // The centre lies half a length along the direction and the turn uses the same angle, which
  // keeps the lower end on base. At 60 degrees and length 0.26 the centre moves by about (-0.113,
  // 0.065).
  return {Mesh::Capsule, base + direction * (length / 2), {thickness, length, thickness}, {0, 0, angle}};
}

void Tomato(const Parts& look) {
  look.Add("body", {Mesh::Sphere, {0, 0.24f, 0}, {0.56f, 0.46f, 0.56f}}, Paint::Tomato);
  LeafStar(look, 0.465f, 0.3f, Paint::Leaf);
  look.Add("stem", {Mesh::Cylinder, {0, 0.5f, 0}, {0.05f, 0.08f, 0.05f}}, Paint::LeafDark);
}

void Orange(const Parts& look) {
  look.Add("body", {Mesh::Sphere, {0, 0.27f, 0}, {0.54f, 0.52f, 0.54f}}, Paint::Orange);
  look.Add("stem", {Mesh::Cylinder, {0, 0.54f, 0}, {0.05f, 0.06f, 0.05f}}, Paint::LeafDark);
  look.Add("leaf", {Mesh::Sphere, {0.08f, 0.56f, 0}, {0.2f, 0.03f, 0.1f}, {0, 30, 15}}, Paint::Leaf);
}

void Lemon(const Parts& look) {
  look.Add("body", {Mesh::Sphere, {0, 0.2f, 0}, {0.5f, 0.38f, 0.38f}}, Paint::Lemon);
  look.Add("tip left", {Mesh::Sphere, {-0.26f, 0.2f, 0}, {0.1f, 0.09f, 0.09f}}, Paint::Lemon);
  look.Add("tip right", {Mesh::Sphere, {0.26f, 0.2f, 0}, {0.1f, 0.09f, 0.09f}}, Paint::Lemon);
  look.Add("leaf", {Mesh::Sphere, {0.05f, 0.39f, 0.02f}, {0.22f, 0.03f, 0.1f}, {0, -20, 12}}, Paint::Leaf);
}

void Apple(const Parts& look) {
  look.Add("body", {Mesh::Sphere, {0, 0.27f, 0}, {0.56f, 0.46f, 0.56f}}, Paint::Apple);
  // The body stops at y = 0.04; this narrower ball reaches down to 0 and gives the apple its
  // tapered foot.
  look.Add("bottom", {Mesh::Sphere, {0, 0.15f, 0}, {0.4f, 0.3f, 0.4f}}, Paint::Apple);
  look.Add("stem", {Mesh::Cylinder, {0.01f, 0.54f, 0}, {0.035f, 0.14f, 0.035f}, {0, 0, -12}},
           Paint::StemBrown);
  look.Add("leaf", {Mesh::Sphere, {0.09f, 0.56f, 0}, {0.18f, 0.03f, 0.09f}, {0, 0, 25}}, Paint::Leaf);
}

void Watermelon(const Parts& look) {
  const Vector3 centre{0, 0.23f, 0};
  const Vector3 ball{0.6f, 0.44f, 0.44f};
  look.Add("body", {Mesh::Sphere, centre, ball}, Paint::WatermelonRind);
  Bands(look, centre, ball, {-55, 0, 55}, Paint::WatermelonStripe);
  look.Add("stem", {Mesh::Cylinder, {0.31f, 0.25f, 0}, {0.04f, 0.06f, 0.04f}, {0, 0, 90}}, Paint::StemBrown);
}

// A smile-shaped banana lying on its back, its curve facing the runner.
void Banana(const Parts& look) {
  constexpr float kRadius = 0.28f;
  const Vector3 centre{0, kRadius + 0.1f, 0};
  const float angles[] = {-48, -16, 16, 48};
  for (int i = 0; i < 4; ++i) {
    const float radians = angles[i] * engine::Mathf::Deg2Rad;
    // Angles count from straight down, so 0 would be the lowest point of the arc, at y = 0.1, and
    // both ends rise: 48 degrees gives about (0.208, 0.193). Turning each capsule by the angle
    // less 90 lays it along the arc, where neighbours overlap into one curve.
    const Vector3 at = centre + Vector3{std::sin(radians), -std::cos(radians), 0} * kRadius;
    const float thickness = (i == 0 || i == 3) ? 0.14f : 0.18f;
    look.Add("segment " + std::to_string(i),
             {Mesh::Capsule, at, {thickness, 0.28f, thickness}, {0, 0, angles[i] - 90}}, Paint::Banana);
  }
  const float tip = 66 * engine::Mathf::Deg2Rad;
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 at = centre + Vector3{side * std::sin(tip), -std::cos(tip), 0} * kRadius;
    look.Add(side < 0 ? "tip left" : "tip right", {Mesh::Sphere, at, {0.06f, 0.06f, 0.06f}},
             Paint::StemBrown);
  }
}

// Standing point down as if just pulled from the ground.
void Carrot(const Parts& look) {
  look.Add("root", {Mesh::Cone, {0, 0.25f, 0}, {0.3f, 0.5f, 0.3f}, {180, 0, 0}}, Paint::Carrot);
  look.Add("top", {Mesh::Sphere, {0, 0.5f, 0}, {0.3f, 0.1f, 0.3f}}, Paint::Carrot);
  // Ridges are 0.011 wider than the cone at their height, so a thin edge shows. At y = 0.34 the
  // cone is 0.3 * 0.34 / 0.5 = 0.204 wide and the ridge 0.215; moving one means working out its
  // width again.
  look.Add("ridge high", {Mesh::Cylinder, {0, 0.34f, 0}, {0.215f, 0.012f, 0.215f}}, Paint::CarrotCore);
  look.Add("ridge low", {Mesh::Cylinder, {0, 0.19f, 0}, {0.125f, 0.012f, 0.125f}}, Paint::CarrotCore);
  const float angles[] = {60, 22, -22, -60};
  for (int i = 0; i < 4; ++i) {
    Part leaf = Stalk({0, 0.5f, 0}, angles[i], 0.26f, 0.07f);
    // Stalk works in the xy plane, so depth is set afterwards; alternating it keeps neighbouring
    // leaves from lying in one plane.
    leaf.centre.z = (i % 2 == 0) ? -0.03f : 0.03f;
    look.Add("leaf " + std::to_string(i), leaf, Paint::Leaf);
  }
}

void Cucumber(const Parts& look) {
  look.Add("body", {Mesh::Capsule, {0, 0.125f, 0}, {0.25f, 0.6f, 0.25f}, {0, 0, 90}}, Paint::Cucumber);
  const float bumps[] = {-0.16f, -0.04f, 0.08f, 0.2f};
  for (int i = 0; i < 4; ++i) {
    look.Add("bump " + std::to_string(i),
             {Mesh::Sphere, {bumps[i], 0.25f, (i % 2 == 0) ? -0.03f : 0.03f}, {0.04f, 0.03f, 0.04f}},
             Paint::CucumberFlesh);
  }
  look.Add("stem", {Mesh::Cylinder, {0.31f, 0.125f, 0}, {0.05f, 0.04f, 0.05f}, {0, 0, 90}}, Paint::LeafDark);
  look.Add("blossom", {Mesh::Sphere, {-0.31f, 0.125f, 0}, {0.05f, 0.05f, 0.05f}}, Paint::SeedYellow);
}

void Eggplant(const Parts& look) {
  look.Add("bottom", {Mesh::Sphere, {0, 0.22f, 0}, {0.48f, 0.44f, 0.46f}}, Paint::Eggplant);
  look.Add("neck", {Mesh::Sphere, {0, 0.43f, 0}, {0.3f, 0.3f, 0.3f}}, Paint::Eggplant);
  look.Add("calyx", {Mesh::Sphere, {0, 0.56f, 0}, {0.26f, 0.09f, 0.26f}}, Paint::LeafDark);
  for (int i = 0; i < 3; ++i) {
    // The group's turn carries the blade around the stem, so one placement serves all three
    // sepals, 120 degrees apart.
    Parts sepal = look.Group("sepal " + std::to_string(i), {{0, 0.55f, 0}, {0, 120.0f * i, 0}});
    sepal.Add("blade", {Mesh::Capsule, {0, -0.05f, -0.12f}, {0.05f, 0.16f, 0.03f}, {-20, 0, 0}},
              Paint::LeafDark);
  }
  look.Add("stem", {Mesh::Cylinder, {0, 0.64f, 0}, {0.06f, 0.12f, 0.06f}}, Paint::LeafDark);
}

void BellPepper(const Parts& look) {
  for (int i = 0; i < 4; ++i) {
    // The low bit of i picks the side in x and the high bit the one in z, giving the four corners.
    // Centres 0.2 apart with lobes 0.3 wide merge into one body with creases.
    const float x = (i % 2 == 0) ? -0.1f : 0.1f;
    const float z = (i < 2) ? -0.1f : 0.1f;
    look.Add("lobe " + std::to_string(i), {Mesh::Sphere, {x, 0.22f, z}, {0.3f, 0.42f, 0.3f}}, Paint::Pepper);
  }
  look.Add("cap", {Mesh::Sphere, {0, 0.42f, 0}, {0.14f, 0.05f, 0.14f}}, Paint::LeafDark);
  look.Add("stem", {Mesh::Cylinder, {0.01f, 0.48f, 0}, {0.06f, 0.12f, 0.06f}, {0, 0, -10}}, Paint::LeafDark);
}

void Onion(const Parts& look) {
  const Vector3 centre{0, 0.24f, 0};
  const Vector3 ball{0.52f, 0.46f, 0.52f};
  look.Add("body", {Mesh::Sphere, centre, ball}, Paint::Onion);
  // Unlike Bands, these discs stand upright and turn about y, so the lines run from the top of the
  // onion to its bottom. Each disc shows on both sides: two of them, at 45 and 135 degrees, make
  // four lines.
  for (int i = 0; i < 2; ++i) {
    look.Add("line " + std::to_string(i),
             {Mesh::Sphere, centre, {0.07f, ball.y + 0.012f, ball.z + 0.01f}, {0, 45.0f + 90.0f * i, 0}},
             Paint::OnionFlesh);
  }
  look.Add("sprout", {Mesh::Cone, {0, 0.52f, 0}, {0.18f, 0.2f, 0.18f}}, Paint::Onion);
  look.Add("tip", {Mesh::Cylinder, {0, 0.64f, 0}, {0.03f, 0.08f, 0.03f}, {0, 0, 8}}, Paint::StemBrown);
}

void Mushroom(const Parts& look) {
  look.Add("stem", {Mesh::Cylinder, {0, 0.16f, 0}, {0.2f, 0.32f, 0.2f}}, Paint::MushroomStem);
  look.Add("gills", {Mesh::Cylinder, {0, 0.34f, 0}, {0.5f, 0.03f, 0.5f}}, Paint::MushroomStem);
  const Vector3 cap{0, 0.36f, 0};
  look.Add("cap", {Mesh::Sphere, cap, {0.56f, 0.34f, 0.56f}}, Paint::MushroomCap);
  look.Add("spot top", {Mesh::Sphere, cap + Vector3{0, 0.17f, 0}, {0.08f, 0.03f, 0.08f}}, Paint::Pith);
  const float around[] = {-60, 50, 160, 250};
  const float tilt = 50 * engine::Mathf::Deg2Rad;
  for (int i = 0; i < 4; ++i) {
    // Taking off a quarter turn makes 0 face the front, -z. Spot 0, at -60, lands front left, near
    // (-0.186, 0.109, -0.107) from the cap's centre. The factors 0.28 and 0.17 below are half the
    // cap's width and height, which puts the spots on its surface; resizing the cap means changing
    // them.
    const float radians = around[i] * engine::Mathf::Deg2Rad - engine::Mathf::PI / 2;
    const Vector3 onCap{0.28f * std::sin(tilt) * std::cos(radians), 0.17f * std::cos(tilt),
                        0.28f * std::sin(tilt) * std::sin(radians)};
    look.Add("spot " + std::to_string(i), {Mesh::Sphere, cap + onCap, {0.07f, 0.06f, 0.07f}}, Paint::Pith);
  }
}

void Strawberry(const Parts& look) {
  look.Add("body", {Mesh::Cone, {0, 0.21f, 0}, {0.46f, 0.42f, 0.46f}, {180, 0, 0}}, Paint::Strawberry);
  look.Add("shoulders", {Mesh::Sphere, {0, 0.42f, 0}, {0.46f, 0.2f, 0.46f}}, Paint::Strawberry);
  LeafStar(look, 0.52f, 0.34f, Paint::Leaf);
  look.Add("stem", {Mesh::Cylinder, {0, 0.56f, 0}, {0.04f, 0.08f, 0.04f}}, Paint::Leaf);
  // Seeds dotted over the front of the cone, whose radius grows from the tip at y = 0.
  const Vector3 seeds[] = {
      {0, 0.16f, 0}, {-0.08f, 0.29f, 0}, {0.08f, 0.29f, 0}, {0.12f, 0.37f, 0}, {-0.12f, 0.37f, 0}};
  for (int i = 0; i < 5; ++i) {
    // The table leaves z at 0 because it is solved here from the cone's radius at that height. For
    // (0.08, 0.29) the radius is about 0.159 and z about -0.137. A seed's x must stay within the
    // radius, or the square root has no real result.
    const float radius = 0.23f * seeds[i].y / 0.42f;
    const float z = -std::sqrt(radius * radius - seeds[i].x * seeds[i].x);
    look.Add("seed " + std::to_string(i),
             {Mesh::Sphere, {seeds[i].x, seeds[i].y, z}, {0.035f, 0.035f, 0.035f}}, Paint::SeedYellow);
  }
}

void CornCob(const Parts& look) {
  look.Add("cob", {Mesh::Capsule, {0, 0.32f, 0}, {0.24f, 0.6f, 0.24f}}, Paint::Corn);
  look.Add("husk left", {Mesh::Capsule, {-0.12f, 0.2f, 0}, {0.14f, 0.42f, 0.05f}, {0, 0, 20}},
           Paint::CornHusk);
  look.Add("husk right", {Mesh::Capsule, {0.12f, 0.2f, 0}, {0.14f, 0.42f, 0.05f}, {0, 0, -20}},
           Paint::CornHusk);
  // Like the side husks, this one leans outwards at the top. The front has none, which leaves the
  // cob in view.
  look.Add("husk back", {Mesh::Capsule, {0, 0.2f, 0.12f}, {0.14f, 0.42f, 0.05f}, {20, 0, 0}},
           Paint::CornHusk);
  look.Add("silk", {Mesh::Cone, {0, 0.66f, 0}, {0.1f, 0.1f, 0.1f}}, Paint::StemBrown);
}

void Broccoli(const Parts& look) {
  look.Add("stalk", {Mesh::Cylinder, {0, 0.14f, 0}, {0.16f, 0.28f, 0.16f}}, Paint::BroccoliStalk);
  look.Add("floret top", {Mesh::Sphere, {0, 0.44f, 0}, {0.28f, 0.26f, 0.28f}}, Paint::Broccoli);
  look.Add("floret left", {Mesh::Sphere, {-0.14f, 0.36f, 0}, {0.24f, 0.22f, 0.24f}}, Paint::Broccoli);
  look.Add("floret right", {Mesh::Sphere, {0.14f, 0.36f, 0}, {0.24f, 0.22f, 0.24f}}, Paint::Broccoli);
  // The lower florets reach down to y = 0.25, below the stalk's top at 0.28, so no gap opens
  // between them.
  look.Add("floret front", {Mesh::Sphere, {0, 0.35f, -0.12f}, {0.22f, 0.2f, 0.22f}}, Paint::Broccoli);
  look.Add("floret back", {Mesh::Sphere, {0, 0.35f, 0.12f}, {0.22f, 0.2f, 0.22f}}, Paint::Broccoli);
}

}  // namespace

const IngredientShapes& WholeIngredientShapes() {
  // Entries are matched by position and share one signature, so the compiler can't notice two
  // swapped builders. Being static, the table outlives each call and the returned reference stays
  // valid.
  static constexpr IngredientShapes kShapes = {
      Tomato,   Orange,     Lemon, Apple,    Watermelon, Banana,  Carrot,   Cucumber,
      Eggplant, BellPepper, Onion, Mushroom, Strawberry, CornCob, Broccoli,
  };
  return kShapes;
}

}  // namespace scene
