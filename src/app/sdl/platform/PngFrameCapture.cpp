/*
 * Saves screenshots in two steps: SaveFrame checks the name, makes the folder and queues the path,
 * and WritePending later encodes the drawn frame once for each queued path. The PNG is built in
 * memory before it goes to ReplaceWhole. Problems with the name or folder come back in SaveFrame's
 * result, while later ones can only go to the diagnostics stream.
 */
#include "app/sdl/platform/PngFrameCapture.h"

#include <stb_image_write.h>

#include <ostream>
#include <system_error>
#include <utility>

#include "app/FileWrites.h"

namespace app {
namespace {

bool StaysInFolder(const std::string& fileName) {
  // Two dots are refused anywhere, so a name such as "a..b" fails as well.
  return !fileName.empty() && fileName != "." && fileName.find('/') == std::string::npos &&
         fileName.find("..") == std::string::npos && fileName.find('\0') == std::string::npos;
}

std::vector<std::uint8_t> OpaqueRgb(const FramePixels& frame) {
  std::vector<std::uint8_t> rgb;
  rgb.reserve(frame.rgba.size() / 4 * 3);
  for (std::size_t i = 0; i + 3 < frame.rgba.size(); i += 4) {
    rgb.insert(rgb.end(), frame.rgba.begin() + static_cast<std::ptrdiff_t>(i),
               frame.rgba.begin() + static_cast<std::ptrdiff_t>(i + 3));
  }
  return rgb;
}

// The encoder hands over its output through this callback; context is the string that collects it.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
}

// Returns what went wrong, or an empty string.
std::string WritePng(const std::filesystem::path& target, const FramePixels& frame) {
  const auto pixelCount = static_cast<std::size_t>(frame.width) * static_cast<std::size_t>(frame.height);
  // The encoder reads as many bytes as the size implies, so a buffer of another length must stop
  // here.
  if (frame.width <= 0 || frame.height <= 0 || frame.rgba.size() != pixelCount * 4) {
    return "the frame's pixels do not match its size";
  }
  const std::vector<std::uint8_t> rgb = OpaqueRgb(frame);
  std::string png;
  const int width = frame.width;
  if (stbi_write_png_to_func(AppendBytes, &png, width, frame.height, 3, rgb.data(), width * 3) == 0) {
    return "cannot encode " + target.string();
  }
  return ReplaceWhole(target, png);
}

}  // namespace

PngFrameCapture::PngFrameCapture(std::filesystem::path folder, std::ostream& diagnostics)
    : folder_(std::move(folder)), diagnostics_(&diagnostics) {}

engine::CaptureResult PngFrameCapture::SaveFrame(const std::string& fileName) {
  if (!StaysInFolder(fileName))
    return {false, {}, "a screenshot name must stay inside its folder: " + fileName};
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  // The path may exist without being a folder; a failure of the check itself is kept in error.
  if (!error && !std::filesystem::is_directory(folder_, error) && !error) {
    error = std::make_error_code(std::errc::not_a_directory);
  }
  if (error) return {false, {}, "cannot create " + folder_.string() + ": " + error.message()};
  pending_.push_back(folder_ / fileName);
  // Success means only that the request is queued; nothing is written yet.
  return {true, pending_.back().string(), {}};
}

void PngFrameCapture::WritePending(const FramePixels& frame) {
  for (const std::filesystem::path& target : pending_) {
    if (const std::string error = WritePng(target, frame); !error.empty()) {
      *diagnostics_ << "slice-runner: screenshot not saved: " << error << '\n';
    }
  }
  // Failed requests are dropped too, so they are not tried again with a later frame.
  pending_.clear();
}

}  // namespace app
