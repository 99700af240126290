/*
 * Keeps knife pictures in a grid of square tiles in one texture and hands out texture coordinates
 * into it. Find comes first in a frame: it sets holder_ and current_, which PictureFor and the
 * drawing ahead rely on. Both of these go through DrawIfMissing, which draws a knife once and
 * marks it in drawn_. A tile's place depends only on the knife's index, so pictures stay valid
 * when the knife in hand changes.
 */
#include "app/sdl/ui/KnifeSprites.h"

#include <string_view>
#include <utility>
#include <vector>

#include "app/sdl/render/RunnerLookup.h"
#include "app/sdl/ui/KnifeIcon.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace app {
namespace {

constexpr int kColumns = 4;
// Rounded up, so a partly filled last row still gets its space: 9 knives would take (9 + 3) / 4 =
// 3 rows.
constexpr int kRows = (scene::kKnifeLookCount + kColumns - 1) / kColumns;
constexpr int kWidth = kColumns * KnifeSprites::kTileSize;
constexpr int kHeight = kRows * KnifeSprites::kTileSize;

}  // namespace

KnifeSprites::KnifeSprites() : texture_(MakeTexture()) {}

// The texture's memory is cleared only once a badge shows (the level's intro has none).
void KnifeSprites::ClearTexture() {
  const std::vector<std::uint8_t> clear(static_cast<std::size_t>(kWidth) * kHeight * 4, 0);
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kWidth, kHeight, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  cleared_ = true;
}

void KnifeSprites::EnsureCleared() {
  if (!cleared_) ClearTexture();
}

void KnifeSprites::Find(engine::Scene& scene) {
  // Reset before the early return, so that without a runner or holder PictureFor gives nothing.
  const int before = std::exchange(current_, -1);
  const engine::GameObject* runner = FindRunner(scene);
  holder_ = runner ? ChildNamed(*runner, kKnifeHolderName) : nullptr;
  if (!holder_) return;
  const engine::Transform& knives = holder_->transform();
  for (int i = 0; i < knives.childCount() && i < scene::kKnifeLookCount; ++i) {
    if (knives.GetChild(i).gameObject().activeSelf()) current_ = i;
  }
  // The first frame, which the launch waits for, and a knife swap's, which shows its banner, have
  // enough to do.
  if (current_ == before) DrawOneAhead();
}

std::optional<AtlasUv> KnifeSprites::PictureFor(std::string_view sprite) {
  if (current_ < 0) return std::nullopt;
  if (sprite == "knife") return Picture(current_);
  if (sprite == "knife-locked") return Picture(current_ + 1);
  return std::nullopt;
}

bool KnifeSprites::Has(int knife) const {
  return holder_ && knife >= 0 && knife < scene::kKnifeLookCount && knife < holder_->transform().childCount();
}

void KnifeSprites::DrawOneAhead() {
  if (current_ < 0) return;
  // At most one picture a call: with knife 3 in hand it tries 3, 4 and 5, passing over those
  // already drawn or not there.
  for (int knife = current_; knife <= current_ + 2; ++knife) {
    if (Has(knife) && DrawIfMissing(knife)) return;
  }
}

bool KnifeSprites::DrawIfMissing(int knife) {
  // The index is not checked here: callers ask Has first, which also rules out a null holder_.
  auto& drawn = drawn_[static_cast<std::size_t>(knife)];
  if (drawn) return false;
  // glTexSubImage2D needs storage to write into, so this must come before the upload.
  EnsureCleared();
  const KnifeIcon icon = DrawKnifeIcon(holder_->transform().GetChild(knife).gameObject(), kTileSize);
  glBindTexture(GL_TEXTURE_2D, texture_.get());
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, (knife % kColumns) * kTileSize, (knife / kColumns) * kTileSize, kTileSize,
                  kTileSize, GL_RGBA, GL_UNSIGNED_BYTE, icon.rgba.data());
  drawn = true;
  return true;
}

std::optional<AtlasUv> KnifeSprites::Picture(int knife) {
  if (!Has(knife)) return std::nullopt;
  DrawIfMissing(knife);
  const int x = (knife % kColumns) * kTileSize;
  const int y = (knife / kColumns) * kTileSize;
  // Knife 5 is in column 1, so x is 128 of 512 and u runs from 0.25 to 0.5.
  return AtlasUv{static_cast<float>(x) / kWidth, static_cast<float>(y) / kHeight,
                 static_cast<float>(x + kTileSize) / kWidth, static_cast<float>(y + kTileSize) / kHeight};
}

}  // namespace app
