#pragma once

#include <string>

#include "engine/platform/ScreenCapture.h"

namespace engine {

// The capture of a headless run: there is no rendered frame, so nothing is ever written.
class NoFrameCapture final : public ScreenCapture {
 public:
  CaptureResult SaveFrame(const std::string& fileName) override;
};

}  // namespace engine
