/*
 * Detects sliced ingredients by comparing the models standing in this frame with those of the
 * frame before, and animates what each cut leaves behind. Update takes the snapshot, turns every
 * vanished model into a cut with its splash, then ages and moves it all; Draw only reads the
 * result. Both snapshots are sorted by renderer address, which lets one pass find the missing
 * ones. A vanished renderer's pointer is only compared, never followed, so pose, model and colours
 * are copied while it still stands.
 */
#include "app/sdl/render/SliceJuice.h"

#include <algorithm>
#include <cmath>

#include "app/sdl/render/CameraView.h"
#include "app/sdl/render/InstanceBatcher.h"
#include "app/sdl/render/ParticleDrawer.h"
#include "engine/math/Mathf.h"
#include "engine/render/Material.h"
#include "engine/render/Model.h"
#include "engine/render/ModelRenderer.h"
#include "engine/render/RenderRegistry.h"

namespace app {
namespace {

using engine::Color;
using engine::Vector3;

constexpr float kGravity = 9.81f;
// More leaving in one frame is a level being torn down, not slices.
constexpr std::size_t kMostCutsAtOnce = 8;
// Update drops a cut at this age, so DrawHalves sees ages below it and the shrink factor stays
// above 0. Shrinking starts at 0.8 - 0.25 = 0.55 s; at 0.675 s the halves are at half size.
constexpr float kCutSeconds = 0.8f;
// The halves shrink away over the end of their flight.
constexpr float kShrinkSeconds = 0.25f;
// Each half is the whole model squeezed to this share of its width, not a clipped mesh.
constexpr float kHalfWidth = 0.55f;
constexpr float kSideSpeed = 1.8f;
// Against kGravity this peaks at about 0.34 units after 0.27 s and is back at the start height
// after 0.53 s, just before the shrinking begins.
constexpr float kUpSpeed = 2.6f;
constexpr float kTumbleDegreesPerSecond = 220;
// The cut face of an ingredient about 0.5 across standing on y = 0, in its own space.
constexpr float kFaceOffset = 0.24f;
constexpr float kFaceHeight = 0.26f;
constexpr float kFaceSize = 0.46f;
constexpr int kJuiceDrops = 30;
constexpr int kBurntJuiceDrops = 12;
constexpr int kEmbers = 18;
constexpr Color kFlash{1, 0.97f, 0.86f, 0.85f};
constexpr Color kFireFlash{1, 0.62f, 0.2f, 0.9f};
constexpr Color kEmberColours[] = {{1, 0.55f, 0.1f, 1}, {1, 0.85f, 0.3f, 1}, {0.9f, 0.25f, 0.05f, 1}};
constexpr Color kCharred{0.16f, 0.08f, 0.05f, 1};
constexpr Color kGlow{0.7f, 0.25f, 0.05f, 1};

// Alpha stays that of the first colour, so charring a see-through part leaves it as see-through as
// it was.
Color Mix(Color a, Color b, float t) {
  return {engine::Mathf::Lerp(a.r, b.r, t), engine::Mathf::Lerp(a.g, b.g, t),
          engine::Mathf::Lerp(a.b, b.b, t), a.a};
}

// The sort, the binary search and the walk in Update all rely on this one order.
bool ByRenderer(const auto& a, const auto& b) { return a.renderer < b.renderer; }

}  // namespace

void SliceJuice::Update(const engine::RenderRegistry& registry, float seconds, bool fireMode,
                        const ColoursOf& coloursOf) {
  if (&registry != registry_) {
    registry_ = &registry;
    previous_.clear();
    cuts_.clear();
    drops_.clear();
  }
  Remember(registry, coloursOf);
  // These point into previous_, so they must be used up before the swap below.
  std::vector<const Standing*> gone;
  auto now = standing_.begin();
  // Neither list is walked twice: with 1, 3, 5 before and 1, 5 now, the walk stops at 5 while
  // looking for 3, and 3 is gone.
  for (const Standing& before : previous_) {
    while (now != standing_.end() && now->renderer < before.renderer) ++now;
    if (now == standing_.end() || now->renderer != before.renderer) gone.push_back(&before);
  }
  if (gone.size() > kMostCutsAtOnce) {
    cuts_.clear();
    drops_.clear();
  } else {
    for (const Standing* sliced : gone) Spawn(*sliced, fireMode);
  }
  // This frame's snapshot becomes the next one's reference; the old list's storage is refilled by
  // Remember.
  std::swap(previous_, standing_);
  Advance(seconds);
}

void SliceJuice::Remember(const engine::RenderRegistry& registry, const ColoursOf& coloursOf) {
  standing_.clear();
  WorldPoseCache poses;
  for (const engine::ModelRenderer* renderer : registry.models()) {
    if (!renderer->model) continue;
    // The shared pointer keeps the model alive for its cut after the renderer is gone. Colours are
    // filled in after sorting.
    standing_.push_back({renderer, renderer->model, poses.Of(renderer->transform()), {}});
  }
  std::sort(standing_.begin(), standing_.end(), ByRenderer<Standing, Standing>);
  for (Standing& model : standing_) {
    const auto known =
        std::lower_bound(previous_.begin(), previous_.end(), model, ByRenderer<Standing, Standing>);
    // A matching address alone is not enough: the renderer may show another model now, or be a new
    // one at an old address, and then the colours are asked for again.
    const bool seen =
        known != previous_.end() && known->renderer == model.renderer && known->model == model.model;
    model.colours = seen ? known->colours : coloursOf(*model.renderer, *model.model);
  }
}

void SliceJuice::Spawn(const Standing& sliced, bool fireMode) {
  cuts_.push_back({sliced.model, sliced.pose, sliced.colours.flesh, fireMode});
  Splash(sliced.pose.position + Vector3{0, 0.3f, 0}, sliced.colours, fireMode);
}

void SliceJuice::Splash(Vector3 at, const CutColours& colours, bool fireMode) {
  // Flesh is listed twice to come up twice as often as juice or skin.
  const Color juices[] = {colours.juice, colours.flesh, colours.flesh, colours.skin};
  const int drops = fireMode ? kBurntJuiceDrops : kJuiceDrops;
  for (int i = 0; i < drops; ++i) {
    const Color colour = juices[static_cast<std::size_t>(random_.Range(0, 4))];
    Throw(at, colour, random_.Range(1.5f, 4.5f), random_.Range(0.05f, 0.12f), random_.Range(0.45f, 0.8f), 1);
  }
  if (fireMode) {
    for (int i = 0; i < kEmbers; ++i) {
      const Color colour = kEmberColours[static_cast<std::size_t>(random_.Range(0, 3))];
      // Negative gravity makes embers speed up as they rise, and exempts them from the landing
      // check in Advance.
      Throw(at, colour, random_.Range(0.8f, 2.5f), random_.Range(0.06f, 0.11f), random_.Range(0.6f, 1.0f),
            -0.25f);
    }
  }
  engine::Particle flash;
  flash.position = at;
  flash.color = fireMode ? kFireFlash : kFlash;
  flash.size = fireMode ? 1.6f : 1.3f;
  flash.lifetime = 0.15f;
  // With gravity 0 the flash neither falls nor lands.
  drops_.push_back({flash, 0});
}

void SliceJuice::Throw(Vector3 at, Color colour, float speed, float size, float lifetime, float gravity) {
  // The lift of 0.7 puts the vertical part between -0.3 and 1.7, so most drops start upwards.
  Vector3 direction = random_.InsideUnitSphere() + Vector3{0, 0.7f, 0};
  // The random point can almost cancel the lift, leaving no direction to normalise.
  if (direction.SqrMagnitude() < 1e-6f) direction = Vector3::up();
  engine::Particle drop;
  drop.position = at;
  drop.velocity = direction.Normalized() * speed;
  drop.color = colour;
  drop.size = size;
  drop.lifetime = lifetime;
  drops_.push_back({drop, gravity});
}

void SliceJuice::Advance(float seconds) {
  for (Cut& cut : cuts_) cut.age += seconds;
  std::erase_if(cuts_, [](const Cut& cut) { return cut.age >= kCutSeconds; });
  for (Drop& drop : drops_) {
    engine::Particle& particle = drop.particle;
    particle.age += seconds;
    // A landed drop gains speed again here each frame, and is put back on the ground below until
    // its lifetime ends.
    particle.velocity.y -= kGravity * drop.gravity * seconds;
    particle.position += particle.velocity * seconds;
    // Juice lands and stays where it splashed.
    if (particle.position.y < 0.01f && drop.gravity > 0) {
      particle.position.y = 0.01f;
      particle.velocity = Vector3::zero();
    }
  }
  std::erase_if(drops_, [](const Drop& drop) { return drop.particle.age >= drop.particle.lifetime; });
}

void SliceJuice::Draw(const CameraView& view, InstanceBatcher& batcher, ParticleDrawer& particles) const {
  for (const Cut& cut : cuts_) {
    // The margin covers the flight: a half ends up to 0.08 + 1.8 * 0.8 = 1.52 units to the side of
    // the cut's position.
    if (view.Sees(ToGlm(cut.pose.position), 2)) DrawHalves(cut, view, batcher);
  }
  for (const Drop& drop : drops_) particles.Add(drop.particle, view);
}

void SliceJuice::DrawHalves(const Cut& cut, const CameraView& view, InstanceBatcher& batcher) const {
  const float t = cut.age;
  const float shrink = std::clamp((kCutSeconds - t) / kShrinkSeconds, 0.0f, 1.0f);
  // Held at 0 once the throw is over, so the halves slide on at their starting height instead of
  // sinking.
  const float rise = std::max(kUpSpeed * t - 0.5f * kGravity * t * t, 0.0f);
  const float burn = cut.burnt ? 1 - t / kCutSeconds : 0;
  const float depth = view.Depth(ToGlm(cut.pose.position));
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 at =
        cut.pose.position + cut.pose.rotation * Vector3{side * (0.08f + kSideSpeed * t), rise, 0};
    // The sign turns the halves opposite ways, each tipping its top outwards.
    const engine::Quaternion tumble =
        cut.pose.rotation * engine::Quaternion::Euler(0, 0, -side * kTumbleDegreesPerSecond * t);
    // The squeeze sits innermost, so it acts along the model's own width before the half is
    // tumbled.
    const glm::mat4 half = PoseMatrix(at, tumble, cut.pose.scale * shrink) *
                           PoseMatrix({side * 0.02f, 0, 0}, {}, {kHalfWidth, 1, 1});
    for (const engine::ModelPart& part : cut.model->parts) {
      // A copy, as the part's material must not take on the charring.
      engine::Material look = part.material ? *part.material : engine::Material{};
      if (cut.burnt) {
        look.color = Mix(look.color, kCharred, 0.75f);
        look.emission = Mix(Color::black(), kGlow, burn);
      }
      batcher.Add({part.mesh, MeshDetail::Coarse},
                  half * PoseMatrix(part.position, part.rotation, part.scale), look, depth);
    }
    engine::Material face(cut.burnt ? Mix(cut.flesh, kCharred, 0.6f) : cut.flesh);
    face.emission = Mix(Color::black(), kGlow, burn);
    // A flat disc across the cut, facing out of the half's inner side.
    batcher.Add({engine::PrimitiveMesh::Cylinder, MeshDetail::Coarse},
                half * PoseMatrix({-side * kFaceOffset, kFaceHeight, 0}, engine::Quaternion::Euler(0, 0, 90),
                                  {kFaceSize, 0.012f, kFaceSize}),
                face, depth);
  }
}

}  // namespace app
