#pragma once

namespace app {

// SDL's game controller subsystem for as long as it lives. Controllers attached when it starts
// arrive as added events, as later ones do. Throws SdlError when SDL cannot start it.
class SdlControllers {
 public:
  SdlControllers();
  SdlControllers(const SdlControllers&) = delete;
  SdlControllers& operator=(const SdlControllers&) = delete;
  ~SdlControllers();
};

}  // namespace app
