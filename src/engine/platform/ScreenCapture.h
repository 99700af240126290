#pragma once

#include <string>

namespace engine {

// What became of a screenshot: where it was saved, or why it was not.
struct CaptureResult {
  bool saved = false;
  std::string path;
  std::string error;
};

// Saves the frame on screen as a PNG image under a file name; the platform picks the folder.
class ScreenCapture {
 public:
  virtual ~ScreenCapture() = default;
  virtual CaptureResult SaveFrame(const std::string& fileName) = 0;
};

}  // namespace engine
