/*
 * Writes go straight to the derived store, or queue in pending_ while openBatches_ is above zero.
 * Reads look in the queue first. The batch that brings the count to zero settles the whole queue:
 * Commit stores it, destruction without Commit drops it.
 */
#include "engine/platform/SettingsStore.h"

#include <algorithm>
#include <utility>

namespace engine {

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
  // Searched newest first: after writes of 3 and then 5 to one key, 5 is returned.
  const auto written =
      std::find_if(pending_.rbegin(), pending_.rend(),
                   [key](const std::pair<std::string, int>& write) { return write.first == key; });
  return written != pending_.rend() ? written->second : ReadInt(key, defaultValue);
}

void SettingsStore::SetInt(std::string_view key, int value) {
  if (openBatches_ > 0) {
    pending_.emplace_back(key, value);
  } else {
    WriteInt(key, value);
  }
}

void SettingsStore::SetInts(std::span<const std::pair<std::string_view, int>> values) {
  if (openBatches_ > 0) {
    for (const auto& [key, value] : values) pending_.emplace_back(key, value);
  } else {
    WriteInts(values);
  }
}

// The writes leave the batch whether or not the commit succeeds: a failed one stored none.
void SettingsStore::CommitPending() {
  const std::vector<std::pair<std::string, int>> writes = std::exchange(pending_, {});
  if (writes.empty()) return;
  const std::vector<std::pair<std::string_view, int>> views(writes.begin(), writes.end());
  WriteInts(views);
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) { ++store_->openBatches_; }

SettingsStore::Batch::~Batch() {
  if (!isOpen_) return;
  // An inner batch dropped uncommitted leaves its writes queued for the outer one.
  if (--store_->openBatches_ == 0) store_->pending_.clear();
}

void SettingsStore::Batch::Commit() {
  if (!isOpen_) return;
  // Closed first, so the destructor does not lower the count again, even if the commit throws.
  isOpen_ = false;
  if (--store_->openBatches_ == 0) store_->CommitPending();
}

}  // namespace engine
