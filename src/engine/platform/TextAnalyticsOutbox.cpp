/*
 * Holds analytics reports in a list and mirrors that list to a StoredRecord, one tab-separated
 * line per report. The three event methods only fill in an entry and pass it to Queue, which
 * stamps the time and id, trims the list and saves it whole. The constructor reads the lines back
 * through ParseEntry, so Line and ParseEntry must agree on the order and number of fields.
 */
#include "engine/platform/TextAnalyticsOutbox.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

namespace engine {
namespace {

// Load compares this with the stored first line, so changing it makes records already saved count
// as damaged.
constexpr const char* kHeader = "slice-runner outbox 1";
constexpr char kSeparator = '\t';
constexpr std::size_t kFields = 5;

// Empty fields are kept: "a", two tabs and "b" give three fields, and an empty line gives one
// empty field.
std::vector<std::string_view> SplitFields(std::string_view line) {
  std::vector<std::string_view> fields;
  for (std::size_t start = 0;;) {
    const std::size_t end = line.find(kSeparator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? end : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

// A line: the moment, the kind, the status, the name and the score, tab-separated.
std::optional<OutboxEntry> ParseEntry(std::string_view line) {
  const std::vector<std::string_view> fields = SplitFields(line);
  if (fields.size() != kFields || fields[1].empty()) return std::nullopt;
  OutboxEntry entry{0, std::string(fields[0]), std::string(fields[1]), std::string(fields[2]),
                    std::string(fields[3]), std::nullopt};
  // An empty score field is an event without one.
  const std::string_view score = fields[4];
  if (score.empty()) return entry;
  int value = 0;
  const auto [end, error] = std::from_chars(score.data(), score.data() + score.size(), value);
  // The end check refuses trailing characters, as in "12x"; a number too large for int sets error.
  if (error != std::errc() || end != score.data() + score.size()) return std::nullopt;
  entry.score = value;
  return entry;
}

std::string CheckEntry(std::string_view line) {
  return ParseEntry(line) ? "" : "'" + std::string(line) + "' is not a queued report";
}

// A tab or line break inside a field would break the record apart.
std::string Flat(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == kSeparator || c == '\n' || c == '\r'; }, ' ');
  return text;
}

std::string Line(const OutboxEntry& entry) {
  const char separator[] = {kSeparator, '\0'};
  return Flat(entry.at) + separator + Flat(entry.kind) + separator + Flat(entry.status) + separator +
         Flat(entry.name) + separator + (entry.score ? std::to_string(*entry.score) : "");
}

}  // namespace

TextAnalyticsOutbox::TextAnalyticsOutbox(TextStorage& storage, std::ostream& diagnostics, Timestamp now)
    : record_(storage, kKey, kHeader, diagnostics), now_(std::move(now)) {
  for (const std::string& line : record_.Load(CheckEntry)) {
    // Load has already run CheckEntry on the line, so ParseEntry has a value here. Ids are not
    // stored: the oldest entry gets 1 again at each start.
    entries_.push_back(*ParseEntry(line));
    entries_.back().id = static_cast<std::int64_t>(entries_.size());
  }
}

void TextAnalyticsOutbox::Initialize() { Queue({0, {}, "initialize", {}, {}, 0}); }

void TextAnalyticsOutbox::ProgressionEvent(ProgressionStatus status, const std::string& name,
                                           std::optional<int> score) {
  Queue({0, {}, "progression", ProgressionStatusText(status), name, score});
}

void TextAnalyticsOutbox::TrackingConsent(ConsentOutcome outcome) {
  Queue({0, {}, "consent", ConsentOutcomeText(outcome), {}, 0});
}

void TextAnalyticsOutbox::Queue(OutboxEntry entry) {
  entry.at = now_ ? now_() : std::string();
  entry.id = entries_.empty() ? 1 : entries_.back().id + 1;
  entries_.push_back(std::move(entry));
  // With entries numbered 1 to 200, the next report gets 201 and entry 1 goes, leaving 2 to 201. A
  // longer record read at the start is cut down here too.
  if (entries_.size() > kCapacity) entries_.erase(entries_.begin(), entries_.end() - kCapacity);
  std::vector<std::string> lines;
  lines.reserve(entries_.size());
  for (const OutboxEntry& queued : entries_) lines.push_back(Line(queued));
  record_.Save(lines);
}

}  // namespace engine
