#pragma once

#include "engine/core/Component.h"
#include "game/managers/ITrackingConsentListener.h"

namespace game {

// Starts the analytics client: at once, except on iPhone, where the client starts once the
// player has answered the tracking-consent request, whatever the answer.
class AnalyticsManager : public engine::Behaviour<AnalyticsManager>, public ITrackingConsentListener {
 public:
  void OnConsentNotDetermined() override;
  void OnConsentRestricted() override;
  void OnConsentDenied() override;
  void OnConsentAuthorized() override;

 private:
  void Start() override;

  void InitializeAnalytics();
};

}  // namespace game
