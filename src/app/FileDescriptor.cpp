#include "app/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>

namespace app {

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.Release();
  }
  return *this;
}

FileDescriptor::~FileDescriptor() { Close(); }

int FileDescriptor::Close() {
  if (fd_ < 0) return 0;
  // Linux frees the descriptor even when close fails, so it is never closed twice.
  const int result = ::close(Release());
  return result == 0 ? 0 : errno;
}

int FileDescriptor::Release() {
  const int fd = fd_;
  fd_ = -1;
  return fd;
}

}  // namespace app
