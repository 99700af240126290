/*
 * Turns progression and consent values into the fixed words that the SQLite outbox writes to its
 * status column.
 */
#include "engine/platform/OutboxEntry.h"

namespace engine {

const char* ProgressionStatusText(ProgressionStatus status) {
  switch (status) {
    case ProgressionStatus::Start:
      return "start";
    case ProgressionStatus::Complete:
      return "complete";
    case ProgressionStatus::Fail:
      return "fail";
  }
  // Reached only when the value matches none of the cases above; callers still get a valid string,
  // not null.
  return "unknown";
}

const char* ConsentOutcomeText(ConsentOutcome outcome) {
  switch (outcome) {
    case ConsentOutcome::Authorized:
      return "authorized";
    case ConsentOutcome::Denied:
      return "denied";
    case ConsentOutcome::Restricted:
      return "restricted";
    case ConsentOutcome::NotDetermined:
      return "not_determined";
  }
  return "unknown";
}

}  // namespace engine
