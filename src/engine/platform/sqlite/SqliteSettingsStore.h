#pragma once

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoreLock.h"

namespace engine {

// The game's settings in a SQLite file. Safe to share with another process (the store command
// while the game runs) and against the process being killed in the middle of a write.
// One instance is used by one thread at a time.
class SqliteSettingsStore final : public SettingsStore {
  struct Connection;
  // Only Open makes a store, as it checks the file first.
  struct OpenKey {
    explicit OpenKey() = default;
  };

 public:
  // Opens the store at path, creating it and its folder as needed. A regular file that is not a
  // valid store is reported on diagnostics in one line, moved aside to PATH.damaged-<UTC time> and
  // replaced by an empty store. Throws StoreError, touching nothing, when the store cannot be
  // used: something else than a regular file at path, a file or folder the player may not read
  // or write, a store of a newer game. Given a kind of lock, holds the store with it for as long
  // as the store is open, or throws StoreError naming the copy of the game that holds it.
  static std::unique_ptr<SqliteSettingsStore> Open(const std::filesystem::path& path,
                                                   std::ostream& diagnostics,
                                                   std::optional<StoreLock::Kind> lock = std::nullopt);

  // Every setting in the file at path, read without writing anything (not even creating the
  // file, or a log beside a cleanly closed one): a missing file reads as empty. Throws StoreError
  // when the file cannot be read or is not a valid store, and leaves it where it is.
  static std::vector<std::pair<std::string, int>> ReadSnapshot(const std::filesystem::path& path);

  // A setting as the file holds it. A value that is not an integer (only a hand-edited file has
  // one) has no value, and error names the key and what it holds instead.
  struct Row {
    std::string key;
    std::optional<int> value;
    std::string error;
  };

  SqliteSettingsStore(OpenKey, std::unique_ptr<Connection> connection);
  ~SqliteSettingsStore() override;
  SqliteSettingsStore(const SqliteSettingsStore&) = delete;
  SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

  // Keys whose value is not an integer are left out, as they hold no setting the game can use.
  std::vector<std::pair<std::string, int>> Entries() const override;
  // Every row, sorted by key, those whose value is not an integer too.
  std::vector<Row> Rows() const;
  // The row under key, or none when the key was never set.
  std::optional<Row> Find(std::string_view key) const;

 private:
  // A value outside the 32-bit range (only a hand-edited file has one) reads clamped to it;
  // one that is not an integer reads as defaultValue. Throws StoreError when the file cannot be read.
  int ReadInt(std::string_view key, int defaultValue) const override;
  // Throws StoreError when the value could not be committed.
  void WriteInt(std::string_view key, int value) override;
  // One transaction: a failure or a kill leaves all of the values or none.
  void WriteInts(std::span<const std::pair<std::string_view, int>> values) override;

  std::unique_ptr<Connection> connection_;
};

}  // namespace engine
