/*
 * Keeps a report from overwriting the settings store and chooses how the report reaches its path.
 * The check compares the report with the store and its companion files, by file identity or else
 * by path. Writing looks at what the path names at that moment and either replaces a file whole or
 * writes into what is there.
 */
#include "app/headless/ReportFile.h"

#include <sys/stat.h>

#include <array>
#include <optional>
#include <system_error>
#include <utility>

#include "app/CommandLine.h"
#include "app/FileWrites.h"

namespace app {
namespace {

namespace fs = std::filesystem;

constexpr std::array<std::string_view, 4> kStoreFileEndings{"", "-wal", "-shm", "-journal"};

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

bool SameFile(const fs::path& a, const fs::path& b) {
  const auto identityA = FileIdentity(a);
  const auto identityB = FileIdentity(b);
  // Device and inode numbers also match hard links, which differ as paths. When either file cannot
  // be examined, as before its first write, the paths decide.
  if (identityA && identityB) return *identityA == *identityB;
  return Normalised(a) == Normalised(b);
}

}  // namespace

void RefuseReportOntoStore(const fs::path& report, const fs::path& store) {
  for (const std::string_view ending : kStoreFileEndings) {
    // The ending is appended to the full name: game.db gives game.db, game.db-wal, game.db-shm and
    // game.db-journal.
    const fs::path storeFile = store.string() + std::string(ending);
    if (SameFile(report, storeFile)) {
      throw UsageError("--report " + report.string() + " is the settings store " + storeFile.string() +
                       "; the report must go into a file of its own");
    }
  }
}

std::string WriteReportFile(const fs::path& path, std::string_view report) {
  struct stat status {};
  if (::stat(path.c_str(), &status) != 0) return ReplaceWhole(path, report);
  if (!S_ISREG(status.st_mode)) return WriteInto(path, report);
  std::error_code error;
  // Following the links first puts the replacement at their target, so the symlink itself stays.
  const fs::path target = fs::canonical(path, error);
  return ReplaceWhole(error ? path : target, report);
}

}  // namespace app
