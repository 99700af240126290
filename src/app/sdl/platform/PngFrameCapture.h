#pragma once

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/sdl/gl/FramePixels.h"
#include "engine/platform/ScreenCapture.h"

namespace app {

// Screenshots as PNG files in one folder. The game asks during its frame, before the frame is
// drawn, so a request is only noted (and the folder made); the loop then hands the drawn frame to
// WritePending. A file appears under its name only once it is completely written.
class PngFrameCapture final : public engine::ScreenCapture {
 public:
  PngFrameCapture(std::filesystem::path folder, std::ostream& diagnostics);

  // Refuses a name that would leave the folder (with a '/' or "..").
  engine::CaptureResult SaveFrame(const std::string& fileName) override;

  // Whether the loop must read the frame's pixels back for WritePending.
  bool hasPending() const { return !pending_.empty(); }
  // Writes every noted request from the frame (alpha dropped: the picture is opaque); a file
  // that cannot be written is told on diagnostics.
  void WritePending(const FramePixels& frame);

 private:
  std::filesystem::path folder_;
  std::ostream* diagnostics_;
  std::vector<std::filesystem::path> pending_;
};

}  // namespace app
