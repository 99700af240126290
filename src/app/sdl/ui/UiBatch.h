#pragma once

#include <vector>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/ui/UiProgram.h"
#include "app/sdl/ui/UiVertex.h"
#include "engine/math/Color.h"
#include "engine/math/Rect.h"

namespace app {

// A part of the text atlas, in texture coordinates: (u0, v0) at the top left of the label.
struct AtlasUv {
  float u0 = 0;
  float v0 = 0;
  float u1 = 0;
  float v1 = 0;
};

// The rectangle with `by` more on every side.
inline engine::Rect Grown(const engine::Rect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.width + 2 * by, rect.height + 2 * by};
}

// A frame's UI quads in one vertex buffer, in draw order, with a draw call per run of quads of one
// material. The storage is kept from frame to frame, so a steady UI allocates nothing.
class UiBatch {
 public:
  // Needs a current GL context.
  UiBatch();

  void Clear() {
    vertices_.clear();
    runs_.clear();
  }
  bool empty() const { return vertices_.empty(); }
  // The part `area` of a shape laid over `whole`, both in screen pixels.
  void AddShape(const engine::Rect& area, const engine::Rect& whole, UiShape shape, engine::Color color,
                const RadialCut& cut);
  // A label; `stretched` when it is not drawn texel for pixel on whole pixels.
  void AddText(const engine::Rect& area, const AtlasUv& uv, engine::Color color, bool stretched);
  // The label with a dark rim `rim` pixels wide round its glyphs, in one quad grown by the rim.
  void AddOutlinedText(const engine::Rect& area, const AtlasUv& uv, engine::Color color, float rim,
                       bool stretched);
  // A part of the pictures' texture, tinted.
  void AddPicture(const engine::Rect& area, const AtlasUv& uv, engine::Color color);
  // A quad of no size, which draws nothing: to make the material's draw call ahead of need.
  void AddUnseen(UiMaterial material) { AddQuad(material, {}, {}); }
  // Streams the quads and draws them with the prepared programs.
  void Draw(UiProgram& programs);

 private:
  struct Run {
    UiMaterial material;
    GLint first;
    GLsizei count;
  };

  // Texture rows run from the top, as the atlas and the pictures are filled.
  void AddTextured(UiMaterial material, const engine::Rect& area, const AtlasUv& uv, const UiVertex& look);
  void AddQuad(UiMaterial material, const UiVertex& lowerLeft, const UiVertex& upperRight);

  GlVertexArray vertexArray_;
  GlBuffer buffer_;
  std::vector<UiVertex> vertices_;
  std::vector<Run> runs_;
};

}  // namespace app
