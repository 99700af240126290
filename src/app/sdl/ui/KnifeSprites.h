#pragma once

#include <array>
#include <optional>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/ui/UiBatch.h"
#include "scene/looks/KnifeLooks.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace app {

// The weapon bar's badges show the knife in hand and the one it unlocks. Each knife's picture is
// drawn from its look and kept in one texture for the renderer's life, which holds nothing before
// the first. A frame with the same knife in hand as the last draws one of the knife in hand, the
// next and the one after ahead of need, so that neither the first badge nor a knife swap draws
// one (some ms each) in the frame that shows it; a picture needed sooner is drawn when asked for.
class KnifeSprites {
 public:
  static constexpr int kTileSize = 128;

  // Needs a current GL context.
  KnifeSprites();

  // Finds the runner's knives for this frame: which is in hand, and the one after it.
  void Find(engine::Scene& scene);
  // Where the picture of the knife in hand ("knife") or of the next one ("knife-locked") lies in
  // the texture, drawn on first use; none for another sprite, or when there is no such knife.
  std::optional<AtlasUv> PictureFor(std::string_view sprite);
  GLuint texture() const { return texture_.get(); }
  // Gives the texture its (cleared) memory, unless it has it: a draw that samples it before then
  // samples a stand-in.
  void EnsureCleared();

 private:
  std::optional<AtlasUv> Picture(int knife);
  bool Has(int knife) const;
  void DrawOneAhead();
  // Draws the knife's picture into its tile unless it is there; whether it drew.
  bool DrawIfMissing(int knife);
  void ClearTexture();

  GlTexture texture_;
  bool cleared_ = false;
  std::array<bool, scene::kKnifeLookCount> drawn_{};
  const engine::GameObject* holder_ = nullptr;
  int current_ = -1;
};

}  // namespace app
