/*
 * Checks that analytics events are held back until Pass and then handed to the real client in
 * their order. A recording client turns each call into a line of text, so one vector shows both
 * what arrived and when. Events sent after Pass go straight through.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/sdl/run/HeldAnalytics.h"

namespace {

class ListedAnalytics final : public engine::AnalyticsClient {
 public:
  void Initialize() override { events.push_back("initialize"); }
  void ProgressionEvent(engine::ProgressionStatus status, const std::string& name,
                        std::optional<int> score) override {
    // Joins name, status number and score, with "-" for no score: completing Level_9 with 120
    // gives "Level_9 1 120".
    events.push_back(name + " " + std::to_string(static_cast<int>(status)) + " " +
                     (score ? std::to_string(*score) : "-"));
  }
  void TrackingConsent(engine::ConsentOutcome outcome) override {
    events.push_back("consent " + std::to_string(static_cast<int>(outcome)));
  }

  std::vector<std::string> events;
};

TEST(HeldAnalytics, HandsOnWhatItHeldInOrderOncePassedAndLaterEventsAtOnce) {
  ListedAnalytics client;
  app::HeldAnalytics held(client);
  held.Initialize();
  held.ProgressionEvent(engine::ProgressionStatus::Start, "Level_9", std::nullopt);
  held.TrackingConsent(engine::ConsentOutcome::Denied);
  EXPECT_TRUE(client.events.empty()) << "handed on before the window is open";
  held.Pass();
  EXPECT_EQ(client.events, (std::vector<std::string>{"initialize", "Level_9 0 -", "consent 1"}));
  held.ProgressionEvent(engine::ProgressionStatus::Complete, "Level_9", 120);
  EXPECT_EQ(client.events.back(), "Level_9 1 120");
}

TEST(HeldAnalytics, ALaunchThatFailsBeforePassingReportsNothing) {
  ListedAnalytics client;
  {
    // The inner scope destroys the holder without a Pass, so its destructor must drop the held
    // events rather than hand them on.
    app::HeldAnalytics held(client);
    held.Initialize();
    held.ProgressionEvent(engine::ProgressionStatus::Start, "Level_0", std::nullopt);
  }
  EXPECT_TRUE(client.events.empty());
}

}  // namespace
