#pragma once

#include <cstddef>
#include <vector>

#include "app/sdl/gl/Gl.h"
#include "app/sdl/gl/GlHandle.h"

namespace app {

// A vertex buffer refilled every frame. Its store only grows, and each fill starts a fresh one so
// the driver need not wait for the last frame's draws to finish reading the old. A fill with the
// very bytes of the last one (a frame where nothing it holds moved) is not sent again.
class StreamBuffer {
 public:
  StreamBuffer() : buffer_(MakeBuffer()) {}

  GLuint get() const { return buffer_.get(); }
  // Leaves the buffer bound to GL_ARRAY_BUFFER.
  void Fill(const void* data, std::size_t bytes);

 private:
  GlBuffer buffer_;
  std::size_t capacity_ = 0;
  std::vector<std::byte> held_;
};

}  // namespace app
