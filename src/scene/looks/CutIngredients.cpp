/*
 * Assembles cut-open fruit and vegetables from scaled primitive meshes, one function per
 * ingredient, gathered into the table that CutIngredientShapes returns. Most of them describe a
 * Half and hand it to HalfPair, which builds two faces through AddHalf and then runs a decoration
 * callback on each; the others build their own groups, some adding round slices with Coin. No
 * state is kept between calls. A smaller z is nearer the runner, so details are layered towards
 * −z.
 */
#include <cmath>
#include <functional>
#include <string>

#include "engine/math/Mathf.h"
#include "scene/looks/IngredientShapes.h"

namespace scene {
namespace {

using engine::Vector3;
using engine::Mathf::Deg2Rad;

// Turns a disc (a cylinder's axis) to face the runner along −z.
constexpr Vector3 kFacingRunner{90, 0, 0};
// Halves lean back so the cut face looks up at the camera behind and above the runner.
constexpr float kHalfTilt = 35;
// Where decorations sit on a cut face, just in front of the flesh.
constexpr float kOnFace = -0.028f;

// Half of a fruit cut across: a skin disc, the flesh in front of it and the rounded back.
struct Half {
  float width;
  float height;
  // How far the half reaches behind its cut face: the back is an ellipsoid this deep, centred
  // depth / 2 behind the face.
  float depth;
  Paint skin;
  Paint flesh;
};

using FaceDecoration = std::function<void(const Parts& face, const Half& half)>;

// How far the tilted half reaches below the centre of its face: the lowest point of its back.
float RestingHeight(const Half& half) {
  const float tilt = kHalfTilt * Deg2Rad;
  // The tilt lowers the back's centre by back, and the square root is the tilted ellipsoid's own
  // reach below that centre. For the tomato (height 0.25, depth 0.14) up is 0.102 and back 0.040,
  // giving 0.040 + 0.110 = 0.150.
  const float up = half.height / 2 * std::cos(tilt);
  const float back = half.depth / 2 * std::sin(tilt);
  return back + std::sqrt(up * up + back * back);
}

// The returned group has its origin at the centre of the cut face, so whatever a decoration adds
// to it tilts and turns with the half.
Parts AddHalf(const Parts& look, std::string name, const Half& half, float x, float yaw) {
  const Parts face = look.Group(std::move(name), {{x, RestingHeight(half), 0}, {kHalfTilt, yaw, 0}});
  // A cylinder's thickness is its y scale, so with kFacingRunner the scale reads width, thickness,
  // height.
  face.Add("skin", {Mesh::Cylinder, {}, {half.width, 0.04f, half.height}, kFacingRunner}, half.skin);
  // The skin's front lies at z = −0.02 and the flesh's at −0.025, which keeps the flesh visible
  // and leaves kOnFace (−0.028) just ahead of both. At 0.86 of the size, a rim of skin shows all
  // round.
  face.Add("flesh",
           {Mesh::Cylinder, {0, 0, -0.015f}, {half.width * 0.86f, 0.02f, half.height * 0.86f}, kFacingRunner},
           half.flesh);
  // Its front half stays inside the skin disc, so only the rounded back shows.
  face.Add("back", {Mesh::Sphere, {0, 0, half.depth / 2}, {half.width, half.height, half.depth}}, half.skin);
  return face;
}

// Both halves side by side, fallen slightly apart.
void HalfPair(const Parts& look, const Half& half, const FaceDecoration& decorate) {
  // Leaves 0.03 between the two faces before they are turned: a width of 0.27 puts the centres at
  // −0.15 and 0.15.
  const float x = half.width / 2 + 0.015f;
  const Parts left = AddHalf(look, "half left", half, -x, 15);
  const Parts right = AddHalf(look, "half right", half, x, -15);
  // Calling an empty std::function throws, so a pair without decoration has to skip this.
  if (decorate) {
    decorate(left, half);
    decorate(right, half);
  }
}

// A round slice standing on its edge, leaning back a little: the rim of skin round a face of flesh.
void Coin(const Parts& look, std::string name, Vector3 base, float diameter, float thickness, Paint rim,
          Paint face, float faceShare = 0.8f) {
  constexpr float kLean = 15;
  // A tilted disc reaches below its centre by its radius times the cosine plus half its thickness
  // times the sine. A diameter of 0.2 and thickness of 0.06 give 0.097 + 0.008, about 0.104, so
  // base is the point the slice stands on.
  const float lowest = diameter / 2 * std::cos(kLean * Deg2Rad) + thickness / 2 * std::sin(kLean * Deg2Rad);
  const Vector3 centre = base + Vector3{0, lowest, 0};
  const Parts coin = look.Group(std::move(name), {centre, {kLean, 0, 0}});
  coin.Add("rim", {Mesh::Cylinder, {}, {diameter, thickness, diameter}, kFacingRunner}, rim);
  // Being 0.01 thicker than the rim, the face stands out by 0.005 on both sides instead of lying
  // in the same plane.
  coin.Add(
      "face",
      {Mesh::Cylinder, {}, {diameter * faceShare, thickness + 0.01f, diameter * faceShare}, kFacingRunner},
      face);
}

// Dots in a ring on a cut face.
void SeedRing(const Parts& face, int count, float radius, float size, Paint paint) {
  for (int i = 0; i < count; ++i) {
    // The first seed lies towards +x and the others follow at equal steps: three seeds sit at 0,
    // 120 and 240 degrees.
    const float angle = 360.0f * i / count * Deg2Rad;
    face.Add(
        "seed " + std::to_string(i),
        {Mesh::Sphere, {radius * std::cos(angle), radius * std::sin(angle), kOnFace}, {size, size, 0.02f}},
        paint);
  }
}

// The pale lines between the segments of a citrus fruit, and its core.
void CitrusSegments(const Parts& face, const Half& half) {
  // Each line runs right across the centre, so three of them at 0, 60 and 120 degrees mark out six
  // segments.
  for (int i = 0; i < 3; ++i) {
    face.Add("segment line " + std::to_string(i),
             {Mesh::Box, {0, 0, kOnFace}, {half.width * 0.8f, 0.012f, 0.005f}, {0, 0, 60.0f * i}},
             Paint::Pith);
  }
  // Thicker than the lines, so it covers the spot where they cross.
  face.Add("core", {Mesh::Cylinder, {0, 0, kOnFace}, {0.05f, 0.01f, 0.05f}, kFacingRunner}, Paint::Pith);
}

void Stem(const Parts& face, const Half& half, Paint paint) {
  // The stem is 0.08 long and centred 0.03 above the edge, so its lower end sinks 0.01 into the
  // fruit and leaves no gap.
  face.Add("stem", {Mesh::Cylinder, {0, half.height / 2 + 0.03f, 0.03f}, {0.03f, 0.08f, 0.03f}}, paint);
}

void Tomato(const Parts& look) {
  HalfPair(look, {0.27f, 0.25f, 0.14f, Paint::Tomato, Paint::TomatoFlesh},
           [](const Parts& face, const Half&) {
             SeedRing(face, 3, 0.055f, 0.045f, Paint::SeedYellow);
             face.Add("core", {Mesh::Cylinder, {0, 0, kOnFace}, {0.04f, 0.01f, 0.04f}, kFacingRunner},
                      Paint::Tomato);
           });
}

void Orange(const Parts& look) {
  HalfPair(look, {0.27f, 0.27f, 0.15f, Paint::Orange, Paint::OrangeFlesh}, CitrusSegments);
}

void Lemon(const Parts& look) {
  HalfPair(look, {0.25f, 0.23f, 0.17f, Paint::Lemon, Paint::LemonFlesh}, CitrusSegments);
}

void Apple(const Parts& look) {
  HalfPair(
      look, {0.27f, 0.26f, 0.14f, Paint::Apple, Paint::AppleFlesh}, [](const Parts& face, const Half& half) {
        // The two seeds turn in opposite directions so that their upper ends lean together.
        face.Add("seed left", {Mesh::Sphere, {-0.025f, 0.01f, kOnFace}, {0.03f, 0.05f, 0.02f}, {0, 0, -20}},
                 Paint::StemBrown);
        face.Add("seed right", {Mesh::Sphere, {0.025f, 0.01f, kOnFace}, {0.03f, 0.05f, 0.02f}, {0, 0, 20}},
                 Paint::StemBrown);
        Stem(face, half, Paint::StemBrown);
      });
}

void Watermelon(const Parts& look) {
  HalfPair(look, {0.28f, 0.28f, 0.15f, Paint::WatermelonRind, Paint::WatermelonFlesh},
           [](const Parts& face, const Half&) { SeedRing(face, 5, 0.07f, 0.03f, Paint::SeedBlack); });
}

// Peeled halfway, its peel hanging in three flaps, with two round slices beside it.
void Banana(const Parts& look) {
  const Parts banana = look.Group("peeled", {{-0.08f, 0, 0.04f}});
  banana.Add("peel", {Mesh::Capsule, {0, 0.16f, 0}, {0.16f, 0.32f, 0.16f}}, Paint::Banana);
  // Starts at 0.18, inside the peel that ends at 0.32, and rises to 0.5.
  banana.Add("fruit", {Mesh::Capsule, {0, 0.34f, 0}, {0.13f, 0.32f, 0.13f}}, Paint::BananaFlesh);
  for (int i = 0; i < 3; ++i) {
    // Turning the group about the banana's axis carries the flap's offset round with it, so the
    // same part lands at 30, 150 and 270 degrees.
    const Parts flap = banana.Group("flap " + std::to_string(i), {{0, 0.29f, 0}, {0, 30.0f + 120.0f * i, 0}});
    flap.Add("peel", {Mesh::Capsule, {0, -0.11f, -0.13f}, {0.1f, 0.26f, 0.03f}, {25, 0, 0}}, Paint::Banana);
  }
  for (int i = 0; i < 2; ++i) {
    const float x = (i == 0) ? 0.14f : 0.26f;
    // Without kFacingRunner the slices lie flat, and a centre at half their thickness rests them
    // on the ground.
    look.Add("slice " + std::to_string(i),
             {Mesh::Cylinder, {x, 0.02f, -0.1f + 0.1f * i}, {0.12f, 0.04f, 0.12f}}, Paint::BananaFlesh);
  }
}

void Carrot(const Parts& look) {
  const Parts top = look.Group("top", {{-0.15f, 0, 0.06f}});
  top.Add("stump", {Mesh::Cylinder, {0, 0.1f, 0}, {0.22f, 0.2f, 0.22f}}, Paint::Carrot);
  top.Add("cut", {Mesh::Cylinder, {0, 0.2f, 0}, {0.16f, 0.012f, 0.16f}}, Paint::CarrotCore);
  for (int i = 0; i < 3; ++i) {
    const float lean = -30.0f + 30.0f * i;
    // Each leaf's centre is half its 0.28 length along its lean, so all three spring from the
    // middle of the cut at y = 0.2. A positive turn about z leans the top towards −x, hence the
    // minus: −30 degrees puts the centre at x = 0.07, y = 0.32.
    const float radians = lean * Deg2Rad;
    top.Add("leaf " + std::to_string(i),
            {Mesh::Capsule,
             {-std::sin(radians) * 0.14f, 0.2f + std::cos(radians) * 0.14f, 0},
             {0.06f, 0.28f, 0.06f},
             {0, 0, lean}},
            Paint::Leaf);
  }
  Coin(look, "slice front", {0.08f, 0, -0.12f}, 0.2f, 0.06f, Paint::Carrot, Paint::CarrotCore, 0.55f);
  Coin(look, "slice back", {0.2f, 0, 0.02f}, 0.18f, 0.06f, Paint::Carrot, Paint::CarrotCore, 0.55f);
}

void Cucumber(const Parts& look) {
  // Raised by its radius, 0.12, so the piece lies on the ground with its length along z.
  const Parts piece = look.Group("piece", {{-0.13f, 0.12f, 0.06f}});
  piece.Add("skin", {Mesh::Cylinder, {}, {0.24f, 0.3f, 0.24f}, kFacingRunner}, Paint::Cucumber);
  piece.Add("end", {Mesh::Sphere, {0, 0, 0.15f}, {0.24f, 0.24f, 0.24f}}, Paint::Cucumber);
  piece.Add("cut", {Mesh::Cylinder, {0, 0, -0.15f}, {0.2f, 0.01f, 0.2f}, kFacingRunner},
            Paint::CucumberFlesh);
  for (int i = 0; i < 3; ++i) {
    // Starting at 90 degrees puts one seed at the top. The cut is at the piece's own front end, so
    // the seeds use −0.156 rather than kOnFace.
    const float angle = (90.0f + 120.0f * i) * Deg2Rad;
    piece.Add("seed " + std::to_string(i),
              {Mesh::Sphere,
               {0.035f * std::cos(angle), 0.035f * std::sin(angle), -0.156f},
               {0.025f, 0.025f, 0.01f}},
              Paint::Pith);
  }
  Coin(look, "slice front", {0.1f, 0, -0.12f}, 0.24f, 0.05f, Paint::Cucumber, Paint::CucumberFlesh, 0.85f);
  Coin(look, "slice back", {0.19f, 0, 0.04f}, 0.24f, 0.05f, Paint::Cucumber, Paint::CucumberFlesh, 0.85f);
}

void Eggplant(const Parts& look) {
  HalfPair(look, {0.24f, 0.38f, 0.14f, Paint::Eggplant, Paint::EggplantFlesh},
           [](const Parts& face, const Half& half) {
             // The ring is a circle on a tall oval face, so the seeds stay around the middle.
             SeedRing(face, 6, 0.06f, 0.02f, Paint::StemBrown);
             face.Add("calyx", {Mesh::Cone, {0, half.height / 2 + 0.02f, 0.02f}, {0.14f, 0.1f, 0.14f}},
                      Paint::LeafDark);
           });
}

void BellPepper(const Parts& look) {
  HalfPair(look, {0.27f, 0.3f, 0.16f, Paint::Pepper, Paint::PepperFlesh},
           [](const Parts& face, const Half& half) {
             face.Add("seeds", {Mesh::Sphere, {0, 0.04f, kOnFace}, {0.08f, 0.1f, 0.03f}}, Paint::Pith);
             Stem(face, half, Paint::LeafDark);
           });
}

void Onion(const Parts& look) {
  HalfPair(look, {0.26f, 0.25f, 0.15f, Paint::Onion, Paint::OnionFlesh},
           [](const Parts& face, const Half& half) {
             // Stacked discs look like rings because each smaller one covers the middle of the one
             // before. Every step comes 0.003 further forward, and the colours alternate so that
             // neighbours stay distinct.
             const float shares[] = {0.64f, 0.46f, 0.26f};
             const Paint rings[] = {Paint::Onion, Paint::OnionFlesh, Paint::Onion};
             for (int i = 0; i < 3; ++i) {
               // Scaling by height over width keeps the rings in the face's proportions: 0.26 ×
               // 0.64 is 0.166 across and 0.16 high.
               const float across = half.width * shares[i];
               face.Add("ring " + std::to_string(i),
                        {Mesh::Cylinder,
                         {0, 0, kOnFace - 0.003f * i},
                         {across, 0.005f, across * half.height / half.width},
                         kFacingRunner},
                        rings[i]);
             }
           });
}

// Cut down the middle: each half shows the outline of cap and stem, pale inside.
void Mushroom(const Parts& look) {
  for (int i = 0; i < 2; ++i) {
    const float side = (i == 0) ? -1.0f : 1.0f;
    const Parts half =
        look.Group(i == 0 ? "half left" : "half right", {{side * 0.14f, 0, 0}, {0, -side * 12, 0}});
    half.Add("cap", {Mesh::Sphere, {0, 0.3f, 0.02f}, {0.28f, 0.2f, 0.08f}}, Paint::MushroomCap);
    // Smaller than the cap and only 0.005 ahead of its front, so a rim of cap colour frames the
    // pale inside.
    half.Add("cap inside", {Mesh::Sphere, {0, 0.29f, -0.015f}, {0.23f, 0.14f, 0.02f}}, Paint::MushroomStem);
    half.Add("stem", {Mesh::Box, {0, 0.11f, -0.01f}, {0.1f, 0.22f, 0.05f}}, Paint::MushroomStem);
  }
}

void Strawberry(const Parts& look) {
  HalfPair(look, {0.24f, 0.3f, 0.14f, Paint::Strawberry, Paint::StrawberryFlesh},
           [](const Parts& face, const Half& half) {
             face.Add("heart", {Mesh::Sphere, {0, 0.02f, kOnFace}, {0.07f, 0.16f, 0.01f}}, Paint::Pith);
             // Measured from the face's centre, the box's underside meets the top edge exactly.
             face.Add("leaves", {Mesh::Box, {0, half.height / 2 + 0.01f, 0.02f}, {0.2f, 0.02f, 0.08f}},
                      Paint::Leaf);
           });
}

void CornCob(const Parts& look) {
  const Parts cob = look.Group("cob", {{-0.15f, 0, 0.05f}});
  cob.Add("kernels", {Mesh::Capsule, {0, 0.18f, 0}, {0.22f, 0.36f, 0.22f}}, Paint::Corn);
  // The negative turn leans the husk's top towards +x, away from the cob.
  cob.Add("husk", {Mesh::Capsule, {0.08f, 0.14f, 0}, {0.12f, 0.3f, 0.05f}, {0, 0, -22}}, Paint::CornHusk);
  Coin(look, "round front", {0.1f, 0, -0.1f}, 0.22f, 0.09f, Paint::Corn, Paint::Pith, 0.45f);
  Coin(look, "round back", {0.2f, 0, 0.06f}, 0.22f, 0.09f, Paint::Corn, Paint::Pith, 0.45f);
}

// Broken into two small florets.
void Broccoli(const Parts& look) {
  for (int i = 0; i < 2; ++i) {
    // The florets lean 10 degrees apart, which dips the edge of each stalk's foot by about 0.008;
    // lifting the group by 0.012 keeps it above the ground.
    const float side = (i == 0) ? -1.0f : 1.0f;
    const Parts floret =
        look.Group(i == 0 ? "floret left" : "floret right", {{side * 0.14f, 0.012f, 0}, {0, 0, -side * 10}});
    floret.Add("stalk", {Mesh::Cylinder, {0, 0.1f, 0}, {0.09f, 0.2f, 0.09f}}, Paint::BroccoliStalk);
    floret.Add("bud top", {Mesh::Sphere, {0, 0.3f, 0}, {0.2f, 0.18f, 0.2f}}, Paint::Broccoli);
    floret.Add("bud left", {Mesh::Sphere, {-0.08f, 0.24f, 0}, {0.14f, 0.13f, 0.14f}}, Paint::Broccoli);
    floret.Add("bud right", {Mesh::Sphere, {0.08f, 0.24f, 0}, {0.14f, 0.13f, 0.14f}}, Paint::Broccoli);
  }
}

}  // namespace

const IngredientShapes& CutIngredientShapes() {
  // The functions share one signature, so two swapped entries would still compile. Static storage
  // keeps the returned reference valid after the call.
  static constexpr IngredientShapes kShapes = {
      Tomato,   Orange,     Lemon, Apple,    Watermelon, Banana,  Carrot,   Cucumber,
      Eggplant, BellPepper, Onion, Mushroom, Strawberry, CornCob, Broccoli,
  };
  return kShapes;
}

}  // namespace scene
