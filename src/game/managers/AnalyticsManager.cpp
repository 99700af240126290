/*
 * Leads the start of the scene object and the four consent outcomes to one initialisation call on
 * the analytics service.
 */
#include "game/managers/AnalyticsManager.h"

#include "engine/core/Services.h"
#include "engine/platform/AnalyticsClient.h"
#include "game/managers/Global.h"

namespace game {

void AnalyticsManager::Start() {
  // GetPlatform returns "Android", so this test fails and the client is initialised in Start
  // without waiting for a consent callback.
  if (Global::GetPlatform() == "iPhone") return;
  InitializeAnalytics();
}

void AnalyticsManager::OnConsentNotDetermined() { InitializeAnalytics(); }
void AnalyticsManager::OnConsentRestricted() { InitializeAnalytics(); }
void AnalyticsManager::OnConsentDenied() { InitializeAnalytics(); }
void AnalyticsManager::OnConsentAuthorized() { InitializeAnalytics(); }

void AnalyticsManager::InitializeAnalytics() {
  services().analytics().Initialize();
}

}  // namespace game
