#pragma once

#include <memory>
#include <string>

#include "Assets/Packages/Ondrel/OndrelMediation.h"
#include "Vantor/Services/Mediation/MediationNetworkFake.h"

namespace Quorvik::Third {

// Forwards every mediation call to the MAX SDK unchanged.
class OndrelMediationAppLovin : public IOndrelMediation {
public:
    explicit OndrelMediationAppLovin(std::shared_ptr<Vantor::MediationNetworkFake> sdk = Vantor::MediationNetworkFake::Max())
        : sdk(std::move(sdk)) {}

    // The start-up hook: replaces any earlier mediation object.
    static void Register();
    // Keeps the start-up hook that runs Register before the first scene loads in the build.
    static bool RegisterTypes();

    Vantor::Rect GetBannerLayout(const std::string& unitId) override { return sdk->GetBannerLayout(unitId); }
    void LoadBanner(const std::string& unitId) override { sdk->LoadBanner(unitId); }
    void StartBannerAutoRefresh(const std::string& unitId) override { sdk->StartBannerAutoRefresh(unitId); }
    void StopBannerAutoRefresh(const std::string& unitId) override { sdk->StopBannerAutoRefresh(unitId); }
    void LoadInterstitial(const std::string& unitId) override { sdk->LoadInterstitial(unitId); }
    void LoadRewardedAd(const std::string& unitId) override { sdk->LoadRewardedAd(unitId); }
    void SetVerboseLogging(bool enabled) override { sdk->SetVerboseLogging(enabled); }
    void ShowMediationDebugger() override { sdk->ShowMediationDebugger(); }
    std::string ConsentDialogState() override { return sdk->ConsentDialogState(); }
    bool IsInitialized() override { return sdk->IsInitialized(); }

private:
    std::shared_ptr<Vantor::MediationNetworkFake> sdk;
};

}  // namespace Quorvik::Third
