#include "engine/platform/StoredRecord.h"

#include <optional>
#include <ostream>
#include <sstream>
#include <utility>

namespace engine {
namespace {

// The final newline adds no extra element, but a blank line in the middle comes back as an empty
// string and is checked like the others.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What is wrong with a stored value, or nothing when every line is right. The game never writes a
// NUL, and text after one would be dropped by anything that reads the value as a C string.
std::optional<std::string> Fault(const std::string& value, const std::vector<std::string>& lines,
                                 const std::string& header, const StoredRecord::LineCheck& check) {
  if (const std::size_t nul = value.find('\0'); nul != std::string::npos) {
    return "it holds a NUL character at byte " + std::to_string(nul + 1);
  }
  if (lines.empty() || lines.front() != header) return "it does not start with '" + header + "'";
  for (std::size_t i = 1; i < lines.size(); ++i) {
    std::string problem = check(lines[i]);
    if (!problem.empty()) return "line " + std::to_string(i + 1) + ": " + problem;
  }
  return std::nullopt;
}

}  // namespace

StoredRecord::StoredRecord(TextStorage& storage, std::string key, std::string header, std::ostream& diagnostics)
    : storage_(&storage), key_(std::move(key)), header_(std::move(header)), diagnostics_(&diagnostics) {}

std::vector<std::string> StoredRecord::Load(const LineCheck& check) {
  const std::optional<std::string> value = storage_->Get(key_);
  if (!value) return {};
  std::vector<std::string> lines = SplitLines(*value);
  if (const auto fault = Fault(*value, lines, header_, check)) {
    PutAside(*value, *fault);
    return {};
  }
  lines.erase(lines.begin());
  return lines;
}

void StoredRecord::Save(const std::vector<std::string>& lines) {
  std::string text = header_ + '\n';
  for (const std::string& line : lines) text.append(line).append("\n");
  if (!storage_->Set(key_, text)) *diagnostics_ << "storage '" << key_ << "': cannot keep the change (storage full or switched off)\n";
}

// An earlier damaged value already kept aside is kept too: the first free name is taken.
void StoredRecord::PutAside(const std::string& value, const std::string& reason) {
  std::string aside = key_ + ".damaged";
  for (int copy = 2; storage_->Get(aside); ++copy) aside = key_ + ".damaged." + std::to_string(copy);
  // Must come before Save({}) below, which replaces the value under key_ with the header alone.
  const bool kept = storage_->Set(aside, value);
  *diagnostics_ << "storage '" << key_ << "' is not the game's (" << reason << "); "
                << (kept ? "kept as '" + aside + "'" : "it could not be kept aside") << ", starting afresh\n";
  Save({});
}

}  // namespace engine
