#pragma once

#include <functional>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "engine/platform/TextStorage.h"

namespace engine {

// One record of the game's in text storage under one key: a header line naming its format, then
// one line per entry. A value that is not such a record (damaged, or another program's) is told
// on diagnostics and kept aside under "KEY.damaged" (or the first free "KEY.damaged.N"), and the record starts empty, so the game
// starts and the player's old value can still be recovered.
class StoredRecord {
 public:
  // Whether a line is a valid entry; an empty text when it is, else what is wrong with it.
  using LineCheck = std::function<std::string(std::string_view line)>;

  StoredRecord(TextStorage& storage, std::string key, std::string header, std::ostream& diagnostics);

  // The entry lines kept under the key; every line passes check, or the record was damaged.
  std::vector<std::string> Load(const LineCheck& check);
  // Keeps the lines at once; a refusal is told on diagnostics and the game plays on.
  void Save(const std::vector<std::string>& lines);

 private:
  void PutAside(const std::string& value, const std::string& reason);

  TextStorage* storage_;
  std::string key_;
  std::string header_;
  std::ostream* diagnostics_;
};

}  // namespace engine
