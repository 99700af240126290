#pragma once

#include <cstddef>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"
#include "engine/platform/OutboxEntry.h"
#include "engine/platform/StoredRecord.h"

namespace engine {

// Queues the game's analytics reports as one record in text storage (the browser's
// localStorage), rewritten at every report. Storage is small there, so only the latest
// kCapacity reports are kept: a client that cannot send for long drops the oldest first.
class TextAnalyticsOutbox final : public AnalyticsClient {
 public:
  static constexpr const char* kKey = "slice-runner.outbox";
  static constexpr std::size_t kCapacity = 200;
  // The moment of a report in UTC, as 2024-05-01T12:34:56.789Z.
  using Timestamp = std::function<std::string()>;

  // A damaged record is told on diagnostics, kept aside and replaced (StoredRecord).
  TextAnalyticsOutbox(TextStorage& storage, std::ostream& diagnostics, Timestamp now);

  void Initialize() override;
  void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int> score) override;
  void TrackingConsent(ConsentOutcome outcome) override;

  // Every queued report, oldest first, numbered in the order they were queued.
  const std::vector<OutboxEntry>& Pending() const { return entries_; }

 private:
  void Queue(OutboxEntry entry);

  StoredRecord record_;
  Timestamp now_;
  std::vector<OutboxEntry> entries_;
};

}  // namespace engine
