#pragma once

#include <memory>
#include <string>

#include "Vantor/Math/Rect.h"

namespace Quorvik::Third {

// The mediation SDK's direct calls the controller and the manager need beside the ad units.
class IOndrelMediation {
public:
    virtual ~IOndrelMediation() = default;
    virtual Vantor::Rect GetBannerLayout(const std::string& unitId) = 0;
    virtual void LoadBanner(const std::string& unitId) = 0;
    virtual void StartBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void StopBannerAutoRefresh(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual void SetVerboseLogging(bool enabled) = 0;
    virtual void ShowMediationDebugger() = 0;
    virtual std::string ConsentDialogState() = 0;
    virtual bool IsInitialized() = 0;
};

// The one registered mediation object; null leaves every mediation request undone.
class OndrelMediation {
public:
    static inline std::shared_ptr<IOndrelMediation> Instance;
};

}  // namespace Quorvik::Third
