#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AnalyticsClient.h"

namespace app {

// Holds the game's analytics back until Pass, then hands them on to the real client in order,
// and every later one at once. The level is built before its window is known to open: a launch
// that then fails reports nothing. What is held when it goes is dropped.
class HeldAnalytics final : public engine::AnalyticsClient {
 public:
  explicit HeldAnalytics(engine::AnalyticsClient& client) : client_(&client) {}

  void Initialize() override;
  void ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                        std::optional<int> score) override;
  void TrackingConsent(engine::ConsentOutcome outcome) override;

  void Pass();

 private:
  void Send(std::function<void(engine::AnalyticsClient&)> event);

  engine::AnalyticsClient* client_;
  bool passing_ = false;
  std::vector<std::function<void(engine::AnalyticsClient&)>> held_;
};

}  // namespace app
