#pragma once

#include <vector>

#include "app/sdl/gl/GlHandle.h"
#include "app/sdl/gl/GlProgram.h"
#include "app/sdl/render/ShadowCasters.h"
#include "app/sdl/render/StreamBuffer.h"

namespace app {

class CameraView;

// Soft dark patches on the ground under what stands or flies over it, which place things far more
// cheaply than a shadow map would on a software rasteriser: one instanced draw for all of them.
class BlobShadows {
 public:
  BlobShadows();

  // Blended onto whatever lies under them, under the depth test, leaving depth as it was.
  void Draw(const CameraView& view, const std::vector<ShadowBlob>& blobs);

 private:
  GlProgram program_;
  GlVertexArray vertexArray_;
  GlBuffer corners_;
  StreamBuffer instances_;
};

}  // namespace app
