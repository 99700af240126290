/*
 * Keeps integer settings in a sorted map in memory and mirrors them to a text record. The
 * constructor fills the map from the lines the record loads, handing it CheckSetting to judge
 * them, and reads are answered from the map alone. Both kinds of write go through WriteInts, which
 * encodes the whole changed map and saves it before the map is replaced.
 */
#include "engine/platform/TextSettingsStore.h"

#include <charconv>
#include <optional>
#include <utility>

namespace engine {
namespace {

constexpr const char* kHeader = "slice-runner settings 1";

struct Setting {
  std::string key;
  int value = 0;
};

// A key may hold any bytes; those that would break its line apart are written as %XX.
bool NeedsEscape(unsigned char c) { return c <= ' ' || c == '%' || c >= 0x7f; }

// A space becomes %20 and a percent sign %25, so the first space in a line is the separator and a
// percent sign there starts an escape.
std::string EncodeKey(std::string_view key) {
  constexpr const char* kDigits = "0123456789ABCDEF";
  std::string encoded;
  for (const char c : key) {
    const auto byte = static_cast<unsigned char>(c);
    if (NeedsEscape(byte)) {
      encoded.append({'%', kDigits[byte >> 4], kDigits[byte & 0xF]});
    } else {
      encoded.push_back(c);
    }
  }
  return encoded;
}

// Takes only the upper-case digits EncodeKey writes: %2F decodes, %2f is refused.
std::optional<int> HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return std::nullopt;
}

std::optional<std::string> DecodeKey(std::string_view encoded) {
  std::string key;
  for (std::size_t i = 0; i < encoded.size(); ++i) {
    const auto byte = static_cast<unsigned char>(encoded[i]);
    if (byte != '%') {
      if (NeedsEscape(byte)) return std::nullopt;
      key.push_back(encoded[i]);
      continue;
    }
    // Both digits must be present: in "a%4" the percent sign is at 1, and 1 + 2 reaches the size
    // of 3, so the key is refused.
    if (i + 2 >= encoded.size()) return std::nullopt;
    const auto high = HexDigit(encoded[i + 1]);
    const auto low = HexDigit(encoded[i + 2]);
    if (!high || !low) return std::nullopt;
    key.push_back(static_cast<char>(*high * 16 + *low));
    i += 2;
  }
  return key;
}

std::optional<Setting> ParseSetting(std::string_view line) {
  const std::size_t space = line.find(' ');
  if (space == std::string_view::npos) return std::nullopt;
  const std::optional<std::string> key = DecodeKey(line.substr(0, space));
  if (!key) return std::nullopt;
  const std::string_view number = line.substr(space + 1);
  int value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  // from_chars stops quietly at the first character that does not fit, so "12x" is caught only by
  // comparing end; a number beyond int or an empty one sets error.
  if (error != std::errc() || end != number.data() + number.size()) return std::nullopt;
  return Setting{*key, value};
}

std::string CheckSetting(std::string_view line) {
  return ParseSetting(line) ? "" : "'" + std::string(line) + "' is not a key and a 32-bit integer";
}

}  // namespace

TextSettingsStore::TextSettingsStore(TextStorage& storage, std::ostream& diagnostics)
    : record_(storage, kKey, kHeader, diagnostics) {
  for (const std::string& line : record_.Load(CheckSetting)) {
    // CheckSetting refuses the lines ParseSetting cannot parse, so one that passed it has a value
    // here.
    const Setting setting = *ParseSetting(line);
    // When two lines decode to the same key, the later one wins.
    values_.insert_or_assign(setting.key, setting.value);
  }
}

int TextSettingsStore::ReadInt(std::string_view key, int defaultValue) const {
  const auto found = values_.find(key);
  return found == values_.end() ? defaultValue : found->second;
}

void TextSettingsStore::WriteInt(std::string_view key, int value) {
  const std::pair<std::string_view, int> one{key, value};
  WriteInts({&one, 1});
}

// The record is rewritten whole, so a batch is kept all or nothing; memory changes only once
// the storage has taken it.
void TextSettingsStore::WriteInts(std::span<const std::pair<std::string_view, int>> values) {
  std::map<std::string, int, std::less<>> changed = values_;
  for (const auto& [key, value] : values) changed.insert_or_assign(std::string(key), value);
  std::vector<std::string> lines;
  for (const auto& [name, stored] : changed) lines.push_back(EncodeKey(name) + ' ' + std::to_string(stored));
  record_.Save(lines);
  values_ = std::move(changed);
}

std::vector<std::pair<std::string, int>> TextSettingsStore::Entries() const { return {values_.begin(), values_.end()}; }

}  // namespace engine
