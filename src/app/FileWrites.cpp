/*
 * Writes bytes to disk and reports a failure as one line of text, or an empty string on success.
 * ReplaceWhole goes through a part file: create, write, sync, close, rename, then sync the folder;
 * PartFile cleans up when a step before the rename fails. WriteInto writes straight to a
 * descriptor it is given. The helpers return 0 or an errno.
 */
#include "app/FileWrites.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <random>
#include <system_error>

namespace app {
namespace {

namespace fs = std::filesystem;

// Random names collide only by bad luck or on purpose; either way a few more tries settle it.
constexpr int kNameAttempts = 16;

std::string Reason(int error) { return std::generic_category().message(error); }

// write may take fewer bytes than offered: if it takes 4 of 10, the next round offers the last 6.
int WriteAll(const FileDescriptor& file, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(file.get(), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

// The new file beside the target, removed again unless it was renamed into place.
struct PartFile {
  // Empty until CreatePart has made the file, so the destructor never unlinks a name this object
  // did not create.
  fs::path path;
  FileDescriptor file;

  PartFile() = default;
  PartFile(const PartFile&) = delete;
  PartFile& operator=(const PartFile&) = delete;
  ~PartFile() {
    if (!path.empty()) ::unlink(path.c_str());
  }
};

int CreatePart(const fs::path& target, PartFile& part) {
  std::random_device random;
  for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
    char suffix[16];
    std::snprintf(suffix, sizeof suffix, "%08x", static_cast<unsigned>(random()));
    // In target's own folder, because rename cannot cross file systems: "out.json" may give
    // ".out.json.0000002a.part".
    const fs::path candidate =
        target.parent_path() / ("." + target.filename().string() + "." + suffix + ".part");
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      part.file = FileDescriptor(fd);
      part.path = candidate;
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

// Closes even after a failed sync, and reports the sync error first as the earlier cause.
int SyncAndClose(FileDescriptor& file) {
  const int synced = ::fsync(file.get()) == 0 ? 0 : errno;
  const int closed = file.Close();
  return synced != 0 ? synced : closed;
}

// So that the rename itself survives a power cut; a folder that cannot be synced changes nothing.
void SyncFolder(const fs::path& folder) {
  const FileDescriptor directory(
      ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.valid()) ::fsync(directory.get());
}

}  // namespace

std::string ReplaceWhole(const fs::path& target, std::string_view bytes) {
  PartFile part;
  if (const int error = CreatePart(target, part)) {
    return "cannot create a file beside " + target.string() + ": " + Reason(error);
  }
  int error = WriteAll(part.file, bytes);
  // Must come before the rename, or a power cut could leave target naming incomplete contents.
  if (!error) error = SyncAndClose(part.file);
  if (error) return "cannot write " + target.string() + ": " + Reason(error);
  if (::rename(part.path.c_str(), target.c_str()) != 0) {
    return "cannot put " + target.string() + " in place: " + Reason(errno);
  }
  // The part name is gone after the rename; clearing it keeps the destructor from unlinking it.
  part.path.clear();
  SyncFolder(target.parent_path());
  return {};
}

std::string WriteInto(FileDescriptor file, const fs::path& path, std::string_view bytes) {
  int error = WriteAll(file, bytes);
  // No sync here, since fsync fails on a pipe.
  if (!error) error = file.Close();
  if (error) return "cannot write " + path.string() + ": " + Reason(error);
  return {};
}

}  // namespace app
