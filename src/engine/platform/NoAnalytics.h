#pragma once

#include "engine/platform/AnalyticsClient.h"

namespace engine {

// The analytics client of a platform without one: the reports go nowhere.
class NoAnalytics final : public AnalyticsClient {
 public:
  void Initialize() override {}
  void ProgressionEvent(ProgressionStatus, const std::string&, std::optional<int>) override {}
  void TrackingConsent(ConsentOutcome) override {}
};

}  // namespace engine
