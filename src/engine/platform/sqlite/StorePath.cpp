#include "engine/platform/sqlite/StorePath.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/platform/StoreError.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// SQLite keeps a store's recent writes and shared index beside it under these suffixes.
constexpr std::array<std::string_view, 2> kCompanionSuffixes{"-wal", "-shm"};

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
  fs::path result = path;
  result += suffix;
  return result;
}

// Without following links, so a dangling link counts as taken too.
bool Taken(const fs::path& path) {
  std::error_code ignored;
  return fs::symlink_status(path, ignored).type() != fs::file_type::not_found;
}

bool AnyTaken(const fs::path& base) {
  if (Taken(base)) return true;
  for (const std::string_view suffix : kCompanionSuffixes) {
    if (Taken(WithSuffix(base, suffix))) return true;
  }
  return false;
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  std::array<char, 32> text{};
  const std::size_t length = std::strftime(text.data(), text.size(), "%Y%m%dT%H%M%SZ", &utc);
  return {text.data(), length};
}

[[noreturn]] void ThrowCannotMove(const fs::path& from, const fs::path& to, int error) {
  throw StoreError("cannot move " + from.string() + " aside to " + to.string() + ": " + std::strerror(error));
}

// False when something is already at `to`: the kernel checks and renames in one step, so a file
// that appears meanwhile is never replaced.
bool RenameWithoutReplacing(const fs::path& from, const fs::path& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
  if (errno == EEXIST) return false;
  if (errno != EINVAL) ThrowCannotMove(from, to, errno);
  // This file system cannot rename without replacing; check first instead.
  if (Taken(to)) return false;
  if (std::rename(from.c_str(), to.c_str()) != 0) ThrowCannotMove(from, to, errno);
  return true;
}

std::string KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISCHR(mode)) return "a character device";
  if (S_ISBLK(mode)) return "a block device";
  if (S_ISFIFO(mode)) return "a FIFO (named pipe)";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

}  // namespace

fs::path DefaultStorePath() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  // A relative value is to be ignored, as the XDG base directory rules say.
  if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
    return fs::path(dataHome) / "slice-runner" / "progress.db";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || *home == '\0') {
    throw StoreError("cannot find a place for the settings store: neither XDG_DATA_HOME nor HOME is set");
  }
  return fs::path(home) / ".local" / "share" / "slice-runner" / "progress.db";
}

std::string StorePrefix(const fs::path& path) { return "settings store " + path.string(); }

StorePlace InspectStorePlace(const fs::path& path) {
  if (path.empty()) throw StoreError("settings store: the path is empty");
  struct stat status {};
  if (stat(path.c_str(), &status) == 0) {
    if (S_ISREG(status.st_mode)) return StorePlace::RegularFile;
    throw StoreError(StorePrefix(path) + " is " + KindOf(status.st_mode) + ", not a settings file");
  }
  if (errno == ENOENT) return StorePlace::Missing;
  if (errno == ENOTDIR) {
    throw StoreError(StorePrefix(path) + " cannot be a settings file: a part of its folder path is a file");
  }
  throw StoreError(StorePrefix(path) + ": cannot look at it (" + std::strerror(errno) + ")");
}

fs::path MoveAsideAsDamaged(const fs::path& path, std::chrono::system_clock::time_point now) {
  const fs::path stamped = WithSuffix(path, ".damaged-" + UtcStamp(now));
  for (int counter = 1;; ++counter) {
    const fs::path target = counter == 1 ? stamped : WithSuffix(stamped, "-" + std::to_string(counter));
    if (AnyTaken(target)) continue;
    // Companions first: a write-ahead log left beside a fresh store would be replayed into it.
    for (const std::string_view suffix : kCompanionSuffixes) {
      const fs::path companion = WithSuffix(path, suffix);
      if (Taken(companion) && !RenameWithoutReplacing(companion, WithSuffix(target, suffix))) {
        ThrowCannotMove(companion, WithSuffix(target, suffix), EEXIST);
      }
    }
    if (!RenameWithoutReplacing(path, target)) ThrowCannotMove(path, target, EEXIST);
    return target;
  }
}

}  // namespace engine
