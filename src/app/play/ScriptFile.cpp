#include "app/play/ScriptFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <system_error>

#include "app/FileDescriptor.h"
#include "app/play/Script.h"

namespace app {
namespace {

// However large a file is, a script takes no more memory than this.
constexpr std::size_t kMaxScriptBytes = 16 * 1024 * 1024;

ScriptError TooLarge(const std::string& path) {
  return ScriptError(path + ": is larger than 16 MB, too large for a script");
}

[[noreturn]] void FailToRead(const std::string& path, int error) {
  throw ScriptError(path + ": cannot be read: " + std::generic_category().message(error));
}

// Only a regular file is a script: a device such as /dev/zero never ends, and a pipe may never
// deliver anything.
void RequireScriptFile(const std::string& path, const struct stat& status) {
  if (S_ISDIR(status.st_mode)) throw ScriptError(path + ": is a folder, not a script");
  if (!S_ISREG(status.st_mode)) throw ScriptError(path + ": is not a regular file, so not a script");
  if (static_cast<std::uintmax_t>(status.st_size) > kMaxScriptBytes) throw TooLarge(path);
}

}  // namespace

std::string ReadScriptFile(const std::string& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) FailToRead(path, errno);
  RequireScriptFile(path, status);
  // Not blocking, and checked again once open: the path may have changed in between.
  const FileDescriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!file.valid()) FailToRead(path, errno);
  if (::fstat(file.get(), &status) != 0) FailToRead(path, errno);
  RequireScriptFile(path, status);
  std::string text;
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) FailToRead(path, errno);
    if (got == 0) return text;
    text.append(buffer, static_cast<std::size_t>(got));
    // A file that grows while it is read.
    if (text.size() > kMaxScriptBytes) throw TooLarge(path);
  }
}

}  // namespace app
