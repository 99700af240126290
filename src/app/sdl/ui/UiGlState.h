#pragma once

namespace app {

// The GL switches the UI needs (blending on; depth test, face culling and scissor off) for as
// long as this lives; the ones found before come back afterwards, so the 3D pass is not upset.
class UiGlState {
 public:
  UiGlState(int width, int height);
  UiGlState(const UiGlState&) = delete;
  UiGlState& operator=(const UiGlState&) = delete;
  ~UiGlState();

 private:
  bool depthTest_;
  bool blend_;
  bool cullFace_;
  bool scissorTest_;
};

}  // namespace app
