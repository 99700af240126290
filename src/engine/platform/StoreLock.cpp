/*
 * Guards a store file with a non-blocking flock. Take opens the file, keeps the descriptor in the
 * object and polls until the lock is granted or patience runs out; the destructor closes it, which
 * gives the lock up. GameHolding only probes, through a short-lived descriptor. When either finds
 * the lock held, the kernel's lock list supplies the pid for the message.
 */
#include "engine/platform/StoreLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "engine/platform/StoreError.h"
#include "engine/platform/sqlite/StorePath.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A store command holds its lock for a few milliseconds; a game for as long as it plays.
constexpr auto kPatience = std::chrono::seconds(1);
constexpr auto kRetryPause = std::chrono::milliseconds(20);

// The process that holds an advisory lock on the file, from the kernel's list of locks
// ("1: FLOCK  ADVISORY  WRITE 1234 fe:00:5678 0 EOF").
std::optional<pid_t> LockHolder(int fd, bool exclusiveOnly) {
  struct stat status {};
  if (::fstat(fd, &status) != 0) return std::nullopt;
  // Built in the list's own form, hex device numbers and decimal inode: device 254:0 with inode
  // 5678 gives "fe:00:5678".
  char file[64];
  std::snprintf(file, sizeof file, "%02x:%02x:%llu", major(status.st_dev), minor(status.st_dev),
                static_cast<unsigned long long>(status.st_ino));
  std::ifstream locks("/proc/locks");
  std::string number, type, advisory, access, where;
  long pid = 0;
  while (locks >> number >> type) {
    if (type == "->") locks >> type;  // a waiter, listed under the lock it waits for
    std::string rest;
    // Reading the rest of the line skips the byte range, so the next pass starts at a lock number.
    if (!(locks >> advisory >> access >> pid >> where) || !std::getline(locks, rest)) break;
    if (type == "FLOCK" && where == file && (!exclusiveOnly || access == "WRITE")) return pid;
  }
  return std::nullopt;
}

std::string InUse(const fs::path& path, std::optional<pid_t> holder) {
  return StorePrefix(path) + " is in use by another copy of the game" +
         (holder ? " (pid " + std::to_string(*holder) + ")" : std::string());
}

}  // namespace

StoreLock::~StoreLock() {
  if (fd_ >= 0) ::close(fd_);
}

void StoreLock::Take(const fs::path& path, Kind kind) {
  // Close-on-exec matters because a flock lives as long as any copy of its descriptor: a program
  // started from here would otherwise keep the store locked.
  fd_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd_ < 0) throw StoreError(StorePrefix(path) + ": cannot lock it (" + std::strerror(errno) + ")");
  // Shared locks coexist, so two commands may overlap, but a game's exclusive lock conflicts with
  // both kinds.
  const int operation = (kind == Kind::Game ? LOCK_EX : LOCK_SH) | LOCK_NB;
  const auto deadline = std::chrono::steady_clock::now() + kPatience;
  while (::flock(fd_, operation) != 0) {
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK)
      throw StoreError(StorePrefix(path) + ": cannot lock it (" + std::strerror(errno) + ")");
    if (std::chrono::steady_clock::now() > deadline) {
      throw StoreError(InUse(path, LockHolder(fd_, false)) +
                       "; close it first, or give this one a store of its own with --store");
    }
    std::this_thread::sleep_for(kRetryPause);
  }
}

std::optional<std::string> StoreLock::GameHolding(const fs::path& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::optional<std::string> holding;
  // A shared request fails only against an exclusive lock, so a running command is not reported as
  // a game.
  if (::flock(fd, LOCK_SH | LOCK_NB) != 0 && errno == EWOULDBLOCK)
    holding = InUse(path, LockHolder(fd, true));
  ::close(fd);
  return holding;
}

}  // namespace engine
