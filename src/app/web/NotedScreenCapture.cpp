/*
 * Passes screenshot requests on, noting those that succeed.
 */
#include "app/web/NotedScreenCapture.h"

namespace app {

engine::CaptureResult NotedScreenCapture::SaveFrame(const std::string& fileName) {
  engine::CaptureResult result = capture_->SaveFrame(fileName);
  // A failure leaves an earlier note standing.
  if (result.saved) noted_ = true;
  return result;
}

}  // namespace app
