#pragma once
// The ad-mediation SDK's records and callbacks as the game listens to them. Run
// locally there is no mediation network: nothing raises these events but the ad
// library's stand-ins and tests, on the main thread.
#include <string>

#include "engine/Event.h"

namespace MaxSdkBase {

// What the mediation SDK tells of one loaded or shown ad.
struct AdInfo {
  std::string Placement;
  std::string AdFormat;
  std::string CreativeIdentifier;
  std::string DspName;
  std::string NetworkName;
  std::string NetworkPlacement;
  std::string AdUnitIdentifier;
  // US dollars.
  double Revenue = 0;
  std::string WaterfallName;
  std::string WaterfallTestName;
};

// Why an ad failed to load or show.
struct ErrorInfo {
  // The error code's member name ("NoFill", "Unspecified", ...).
  std::string Code;
  std::string Message;
  std::string AdLoadFailureInfo;
  int MediatedNetworkErrorCode = 0;
  std::string MediatedNetworkErrorMessage;
};

}  // namespace MaxSdkBase

// The callbacks of each ad kind, raised with the ad unit id first.
struct MaxSdkCallbacks {
  struct Interstitial {
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdLoadedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdRevenuePaidEvent;
  };
  struct Rewarded {
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdLoadedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::ErrorInfo&> OnAdLoadFailedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdDisplayedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::ErrorInfo&, const MaxSdkBase::AdInfo&>
        OnAdDisplayFailedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdRevenuePaidEvent;
  };
  struct Banner {
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdLoadedEvent;
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdRevenuePaidEvent;
  };
  struct AppOpen {
    static inline kiln::Event<const std::string&, const MaxSdkBase::AdInfo&> OnAdLoadedEvent;
  };
};
