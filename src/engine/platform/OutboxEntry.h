#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/platform/AnalyticsClient.h"

namespace engine {

// One queued analytics report as an outbox keeps it.
struct OutboxEntry {
  std::int64_t id = 0;
  // When it was queued, in UTC: 2024-05-01T12:34:56.789Z.
  std::string at;
  // "initialize", "progression" or "consent".
  std::string kind;
  // "start", "complete" or "fail" for a progression; "authorized", "denied", "restricted" or
  // "not_determined" for a consent; empty for an initialization.
  std::string status;
  // The level's name; empty but for a progression.
  std::string name;
  // A progression's score, for the events that have one.
  std::optional<int> score;
  bool operator==(const OutboxEntry&) const = default;
};

// The status and outcome words an outbox keeps.
const char* ProgressionStatusText(ProgressionStatus status);
const char* ConsentOutcomeText(ConsentOutcome outcome);

}  // namespace engine
