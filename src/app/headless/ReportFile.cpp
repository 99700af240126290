/*
 * Keeps a report off the settings store's files and delivers it in two stages. Prepare sorts the
 * target into missing, regular file or stream and opens only a stream; Write then goes by whether
 * stream_ is valid, writing into it or else replacing the path whole. Prepare must therefore run
 * before Write, or a device or pipe would be handled as a file to replace.
 */
#include "app/headless/ReportFile.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <optional>
#include <system_error>
#include <utility>

#include "app/CommandLine.h"
#include "app/FileWrites.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// The empty ending stands for the store itself: a store "save.db" is checked as "save.db",
// "save.db-wal" and so on.
constexpr std::array<std::string_view, 4> kStoreFileEndings{"", "-wal", "-shm", "-journal"};

// Device and inode together identify a file, so links to it compare equal; any stat failure gives
// nullopt.
std::optional<std::pair<dev_t, ino_t>> FileIdentity(const fs::path& path) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return std::nullopt;
  return std::pair{status.st_dev, status.st_ino};
}

fs::path Normalised(const fs::path& path) {
  std::error_code error;
  const fs::path absolute = fs::absolute(path, error);
  if (error) return path.lexically_normal();
  const fs::path resolved = fs::weakly_canonical(absolute, error);
  return error ? absolute.lexically_normal() : resolved;
}

// Identity decides only when both files can be looked up; a store file not created yet can be
// matched only by path.
bool SameFile(const fs::path& a, const fs::path& b) {
  const auto identityA = FileIdentity(a);
  const auto identityB = FileIdentity(b);
  if (identityA && identityB) return *identityA == *identityB;
  return Normalised(a) == Normalised(b);
}

std::string CannotOpen(const fs::path& path, int error) {
  const std::string reason = std::generic_category().message(error);
  if (error == ENXIO) return "cannot open " + path.string() + ": no program reads from it (" + reason + ")";
  return "cannot open " + path.string() + ": " + reason;
}

// A link whose target is missing, /dev/stdout with the output closed say, would otherwise be
// replaced by a file of its own.
std::string DanglingLinkProblem(const fs::path& path) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return {};
  return "cannot write " + path.string() + ": it is a link to " + fs::read_symlink(path, error).string() +
         ", which does not exist";
}

}  // namespace

void RefuseReportOntoStore(const fs::path& report, const fs::path& store) {
  for (const std::string_view ending : kStoreFileEndings) {
    const fs::path storeFile = store.string() + std::string(ending);
    if (SameFile(report, storeFile)) {
      throw UsageError("--report " + report.string() + " is the settings store " + storeFile.string() +
                       "; the report must go into a file of its own");
    }
  }
}

std::string ReportFile::Prepare() {
  struct stat status {};
  if (::stat(path_.c_str(), &status) != 0) return DanglingLinkProblem(path_);
  // A regular file stays unopened, so its old content survives until Write.
  if (S_ISREG(status.st_mode)) return {};
  // Without O_NONBLOCK a pipe that nobody reads would hold the game at its end for ever.
  stream_ = FileDescriptor(::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (!stream_.valid()) return CannotOpen(path_, errno);
  // A reader there now is given the report at its own pace.
  const int flags = ::fcntl(stream_.get(), F_GETFL);
  if (flags < 0 || ::fcntl(stream_.get(), F_SETFL, flags & ~O_NONBLOCK) != 0) return CannotOpen(path_, errno);
  return {};
}

std::string ReportFile::Write(std::string_view report) {
  if (stream_.valid()) return WriteInto(std::move(stream_), path_, report);
  std::error_code error;
  // Resolving links first keeps the link and replaces its target; canonical fails where nothing
  // exists yet, and path_ is used as given.
  const fs::path target = fs::canonical(path_, error);
  return ReplaceWhole(error ? path_ : target, report);
}

}  // namespace app
