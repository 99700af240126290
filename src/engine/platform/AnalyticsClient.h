#pragma once

#include <optional>
#include <string>

namespace engine {

enum class ProgressionStatus { Start, Complete, Fail };

// The player's answer to the request to be tracked.
enum class ConsentOutcome { Authorized, Denied, Restricted, NotDetermined };

// Where the game reports its progress for analysis; a platform without one gives the game
// NoAnalytics.
class AnalyticsClient {
 public:
  virtual ~AnalyticsClient() = default;
  virtual void Initialize() = 0;
  // A level started, completed or failed; name identifies the level, score is what it earned,
  // if the event has one at all.
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& name,
                                std::optional<int> score) = 0;
  virtual void TrackingConsent(ConsentOutcome outcome) = 0;
};

}  // namespace engine
