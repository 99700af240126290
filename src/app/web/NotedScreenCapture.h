#pragma once

#include <string>
#include <utility>

#include "engine/platform/ScreenCapture.h"

namespace app {

// The window's screenshots, noting each request it takes: the page then looks into its pictures
// folder after such a frame only, not every frame (a look costs the page's thread a file system
// walk in JavaScript).
class NotedScreenCapture final : public engine::ScreenCapture {
 public:
  explicit NotedScreenCapture(engine::ScreenCapture& capture) : capture_(&capture) {}

  engine::CaptureResult SaveFrame(const std::string& fileName) override;
  // Whether a request was taken since the last call.
  bool TakeNoted() { return std::exchange(noted_, false); }

 private:
  engine::ScreenCapture* capture_;
  bool noted_ = false;
};

}  // namespace app
