#pragma once

#include "app/sdl/gl/GlProgram.h"

namespace app {

class CameraView;

// The program that lights and fogs the primitives the InstanceBatcher draws.
class LitMeshProgram {
 public:
  LitMeshProgram();

  // Puts the program in use with the view's matrices and the scene's light and fog.
  void Use(const CameraView& view);

 private:
  GlProgram program_;
};

}  // namespace app
