/*
 * Defines one comparable value type per kind of analytics report, and a client that stores them in
 * a vector instead of sending them. With the defaulted equality a whole recorded run can be
 * compared with an expected list.
 */
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/platform/AnalyticsClient.h"

namespace engine {

// Has no fields, so any two compare equal.
struct AnalyticsInitialized {
  bool operator==(const AnalyticsInitialized&) const = default;
};

struct AnalyticsProgression {
  ProgressionStatus status = ProgressionStatus::Start;
  std::string name;
  std::optional<int> score;
  bool operator==(const AnalyticsProgression&) const = default;
};

struct AnalyticsConsent {
  ConsentOutcome outcome = ConsentOutcome::NotDetermined;
  bool operator==(const AnalyticsConsent&) const = default;
};

using AnalyticsCall = std::variant<AnalyticsInitialized, AnalyticsProgression, AnalyticsConsent>;

// Keeps every report, in order, for headless runs and tests.
class RecordingAnalytics final : public AnalyticsClient {
 public:
  void Initialize() override;
  void ProgressionEvent(ProgressionStatus status, const std::string& name, std::optional<int> score) override;
  void TrackingConsent(ConsentOutcome outcome) override;

  // Refers to the live list: a later report may reallocate it and invalidate iterators and element
  // references.
  const std::vector<AnalyticsCall>& calls() const { return calls_; }

 private:
  std::vector<AnalyticsCall> calls_;
};

}  // namespace engine
