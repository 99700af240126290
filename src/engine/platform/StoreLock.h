#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

// Keeps two copies of the game off one store, which would mix their writes key by key: an
// advisory lock (flock) on the store's own file. SQLite's locks are of another kind (fcntl), so
// the two never meet, and the lock goes with the process, however it ends.
class StoreLock {
 public:
  enum class Kind {
    Game,     // the store for itself while it plays: any other game or store command is refused
    Command,  // one short write, refused while a game plays on the store
  };

  StoreLock() = default;
  ~StoreLock();
  StoreLock(const StoreLock&) = delete;
  StoreLock& operator=(const StoreLock&) = delete;

  // Locks the store at path, a regular file, waiting a moment for a store command to finish.
  // Throws StoreError, naming the store and the process that holds it, when it is held. The
  // descriptor is kept even then, as closing one of the store's descriptors would drop the
  // SQLite locks that this process holds on the file: the lock must outlive the connections.
  void Take(const std::filesystem::path& path, Kind kind);

  // "settings store PATH is in use by another copy of the game (pid N)" when a game holds the
  // store at path. Opens and closes a descriptor of the file, so only for a process that has no
  // connection to it.
  static std::optional<std::string> GameHolding(const std::filesystem::path& path);

 private:
  int fd_ = -1;
};

}  // namespace engine
