/*
 * Appends one variant value per report to a single vector, so different kinds of report keep their
 * relative order.
 */
#include "engine/platform/RecordingAnalytics.h"

namespace engine {

// Nothing is merged: a second initialization adds a second entry.
void RecordingAnalytics::Initialize() { calls_.emplace_back(AnalyticsInitialized{}); }

void RecordingAnalytics::ProgressionEvent(ProgressionStatus status, const std::string& name,
                                          std::optional<int> score) {
  calls_.emplace_back(AnalyticsProgression{status, name, score});
}

void RecordingAnalytics::TrackingConsent(ConsentOutcome outcome) {
  calls_.emplace_back(AnalyticsConsent{outcome});
}

}  // namespace engine
