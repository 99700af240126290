/*
 * Uploads changing vertex data, skipping the upload when the bytes match the copy kept from the
 * last fill.
 */
#include "app/sdl/render/StreamBuffer.h"

#include <algorithm>
#include <cstring>

namespace app {

void StreamBuffer::Fill(const void* data, std::size_t bytes) {
  glBindBuffer(GL_ARRAY_BUFFER, buffer_.get());
  if (bytes == held_.size() && std::memcmp(held_.data(), data, bytes) == 0) return;
  const auto* first = static_cast<const std::byte*>(data);
  held_.assign(first, first + bytes);
  // Doubling keeps slow growth from resizing each time: from 100, a fill of 120 gives 200, one of
  // 250 gives 250.
  if (bytes > capacity_) capacity_ = std::max(bytes, capacity_ * 2);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity_), nullptr, GL_STREAM_DRAW);
  glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
}

}  // namespace app
