#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

// The game's persistent state: 32-bit integers by key ("LEVEL", "WEAPON_LEVEL", "MUSIC", ...).
class SettingsStore {
 public:
  class Batch;

  virtual ~SettingsStore() = default;

  // The value stored under key, or defaultValue when there is none; a value written in an open
  // batch reads as written.
  int GetInt(std::string_view key, int defaultValue = 0) const;
  // Stores value under key; the write is committed before this returns, or with the open batch.
  void SetInt(std::string_view key, int value);
  // Stores every value, in order, in one commit: afterwards all of them are stored or, when this
  // throws or the process is killed meanwhile, none.
  void SetInts(std::span<const std::pair<std::string_view, int>> values);
  // Every committed key with its value, sorted by key.
  virtual std::vector<std::pair<std::string, int>> Entries() const = 0;

 private:
  virtual int ReadInt(std::string_view key, int defaultValue) const = 0;
  virtual void WriteInt(std::string_view key, int value) = 0;
  virtual void WriteInts(std::span<const std::pair<std::string_view, int>> values) = 0;

  void CommitPending();

  // The writes of the open batches, in order.
  std::vector<std::pair<std::string, int>> pending_;
  int openBatches_ = 0;
};

// Holds the store's writes back while it is open and commits them in one, as SetInts does, when
// it commits: writes made by several components in one step (a new weapon and its emptied bar)
// are then kept together or not at all. A batch opened inside another joins it: the writes are
// committed with the outermost one, or dropped when it goes without committing (an error on the
// way).
class SettingsStore::Batch {
 public:
  explicit Batch(SettingsStore& store);
  ~Batch();
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void Commit();

 private:
  SettingsStore* store_;
  bool isOpen_ = true;
};

}  // namespace engine
