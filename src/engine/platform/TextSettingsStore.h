#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <string>

#include "engine/platform/SettingsStore.h"
#include "engine/platform/StoredRecord.h"

namespace engine {

// The settings as one record in text storage (the browser's localStorage), one "KEY VALUE" line
// per setting, rewritten whole at every change, so each write is kept the moment it returns.
class TextSettingsStore final : public SettingsStore {
 public:
  static constexpr const char* kKey = "slice-runner.settings";

  // Reads what the storage holds; a damaged record is told on diagnostics, kept aside and
  // replaced (StoredRecord). diagnostics must outlive the store.
  TextSettingsStore(TextStorage& storage, std::ostream& diagnostics);

  std::vector<std::pair<std::string, int>> Entries() const override;

 private:
  int ReadInt(std::string_view key, int defaultValue) const override;
  void WriteInt(std::string_view key, int value) override;
  void WriteInts(std::span<const std::pair<std::string_view, int>> values) override;

  StoredRecord record_;
  std::map<std::string, int, std::less<>> values_;
};

}  // namespace engine
