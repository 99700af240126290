#pragma once

#include "app/desktop/gl/GlHandle.h"
#include "app/desktop/gl/GlProgram.h"
#include "engine/math/Vector3.h"

namespace app {

class CameraView;

// A soft dark disc on the ground under the runner, which grounds it far more cheaply than a
// shadow map would on a software rasteriser.
class BlobShadow {
 public:
  BlobShadow();

  // Blended onto whatever lies at the feet: a flat disc just above them, under the depth test.
  void Draw(const CameraView& view, engine::Vector3 feet);

 private:
  GlProgram program_;
  GlVertexArray vertexArray_;
  GlBuffer corners_;
};

}  // namespace app
