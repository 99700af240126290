/*
 * Turns each analytics call into a closure that Send runs at once after Pass and queues before it.
 */
#include "app/sdl/run/HeldAnalytics.h"

#include <utility>

namespace app {

void HeldAnalytics::Initialize() {
  Send([](engine::AnalyticsClient& client) { client.Initialize(); });
}

void HeldAnalytics::ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                                     std::optional<int> score) {
  // The name is copied into the closure, as a queued event can outlive the caller's string.
  Send([status, name, score](engine::AnalyticsClient& client) { client.ProgressionEvent(status, name, score); });
}

void HeldAnalytics::TrackingConsent(engine::ConsentOutcome outcome) {
  Send([outcome](engine::AnalyticsClient& client) { client.TrackingConsent(outcome); });
}

void HeldAnalytics::Pass() {
  passing_ = true;
  // The exchange empties held_ before the replay, so a second Pass repeats nothing.
  for (const auto& event : std::exchange(held_, {})) event(*client_);
}

void HeldAnalytics::Send(std::function<void(engine::AnalyticsClient&)> event) {
  if (passing_) {
    event(*client_);
  } else {
    held_.push_back(std::move(event));
  }
}

}  // namespace app
