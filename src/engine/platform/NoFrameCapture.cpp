/*
 * Answers every capture request with false and a fixed reason.
 */
#include "engine/platform/NoFrameCapture.h"

namespace engine {

CaptureResult NoFrameCapture::SaveFrame(const std::string&) {
  return {false, {}, "no frame to capture in a headless run"};
}

}  // namespace engine
