// A library preloaded into the real binary by tests (LD_PRELOAD) to make one system call fail
// as a sick disk would. IO_FAULT="CALL:NTH:ERRNO[:PATH_ENDING]" fails the NTH matching call
// (0: every one) with ERRNO (EIO, ENOSPC, ...). CALL is open (any open), open-write (an open for
// writing or creating), pwrite, write, fdatasync, fsync or rename; PATH_ENDING limits it to
// files whose path ends so. Each call still counts when it does not fail.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdarg.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

struct Fault {
  std::string call;
  long nth = -1;
  int error = 0;
  std::string pathEnding;
  long seen = 0;
};

int ErrorNamed(std::string_view name) {
  if (name == "EIO") return EIO;
  if (name == "ENOSPC") return ENOSPC;
  if (name == "EDQUOT") return EDQUOT;
  if (name == "EROFS") return EROFS;
  if (name == "EACCES") return EACCES;
  return EIO;
}

Fault ParseFault() {
  Fault fault;
  const char* text = std::getenv("IO_FAULT");
  if (text == nullptr) return fault;
  const std::string faultText = text;
  const std::size_t first = faultText.find(':');
  const std::size_t second = faultText.find(':', first + 1);
  const std::size_t third = faultText.find(':', second + 1);
  if (first == std::string::npos || second == std::string::npos) return fault;
  fault.call = faultText.substr(0, first);
  fault.nth = std::strtol(faultText.c_str() + first + 1, nullptr, 10);
  fault.error = ErrorNamed(
      faultText.substr(second + 1, third == std::string::npos ? std::string::npos : third - second - 1));
  if (third != std::string::npos) fault.pathEnding = faultText.substr(third + 1);
  return fault;
}

Fault& TheFault() {
  static Fault fault = ParseFault();
  return fault;
}

std::string PathOf(int fd) {
  char link[64];
  std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
  char target[4096];
  const ssize_t length = ::readlink(link, target, sizeof target);
  return length > 0 ? std::string(target, static_cast<std::size_t>(length)) : std::string();
}

// True when this call is the one to fail; errno is set for it then.
bool Fails(std::string_view call, std::string_view path) {
  Fault& fault = TheFault();
  if (fault.call != call || !path.ends_with(fault.pathEnding)) return false;
  ++fault.seen;
  if (fault.nth != 0 && fault.seen != fault.nth) return false;
  errno = fault.error;
  return true;
}

bool FailsOn(std::string_view call, int fd) {
  const Fault& fault = TheFault();
  return fault.call == call && Fails(call, PathOf(fd));
}

template <typename Function>
Function Next(const char* name) {
  return reinterpret_cast<Function>(::dlsym(RTLD_NEXT, name));
}

bool FailsOpen(const char* path, int flags) {
  const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT)) != 0;
  return Fails("open", path) || (writes && Fails("open-write", path));
}

mode_t ModeOf(int flags, va_list arguments) {
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

}  // namespace

extern "C" {

int open(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (FailsOpen(path, flags)) return -1;
  return Next<int (*)(const char*, int, ...)>("open")(path, flags, mode);
}

int open64(const char* path, int flags, ...) {
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  if (FailsOpen(path, flags)) return -1;
  return Next<int (*)(const char*, int, ...)>("open64")(path, flags, mode);
}

ssize_t pwrite64(int fd, const void* bytes, size_t count, off_t offset) {
  if (FailsOn("pwrite", fd)) return -1;
  return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite64")(fd, bytes, count, offset);
}

ssize_t pwrite(int fd, const void* bytes, size_t count, off_t offset) {
  if (FailsOn("pwrite", fd)) return -1;
  return Next<ssize_t (*)(int, const void*, size_t, off_t)>("pwrite")(fd, bytes, count, offset);
}

ssize_t write(int fd, const void* bytes, size_t count) {
  if (FailsOn("write", fd)) return -1;
  return Next<ssize_t (*)(int, const void*, size_t)>("write")(fd, bytes, count);
}

int fdatasync(int fd) {
  if (FailsOn("fdatasync", fd)) return -1;
  return Next<int (*)(int)>("fdatasync")(fd);
}

int fsync(int fd) {
  if (FailsOn("fsync", fd)) return -1;
  return Next<int (*)(int)>("fsync")(fd);
}

int rename(const char* from, const char* to) {
  if (Fails("rename", from)) return -1;
  return Next<int (*)(const char*, const char*)>("rename")(from, to);
}

}  // extern "C"
