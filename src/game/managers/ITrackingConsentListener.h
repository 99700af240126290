#pragma once

namespace game {

// Hears the outcome of the tracking-consent request of the analytics client, one operation per
// outcome.
class ITrackingConsentListener {
 public:
  virtual void OnConsentNotDetermined() = 0;
  virtual void OnConsentRestricted() = 0;
  virtual void OnConsentDenied() = 0;
  virtual void OnConsentAuthorized() = 0;

 protected:
  ITrackingConsentListener() = default;
  ITrackingConsentListener(const ITrackingConsentListener&) = default;
  ITrackingConsentListener& operator=(const ITrackingConsentListener&) = default;
  // Never deleted through this interface: the scene owns the object that implements it.
  ~ITrackingConsentListener() = default;
};

}  // namespace game
