#pragma once

#include <memory>
#include <optional>
#include <string>

#include "QX/Privacy/AgeRestrictionsConfig.h"
#include "QX/Privacy/IAgeVerificationUi.h"
#include "QX/Privacy/IPlatformSpecificAgeVerificationFlow.h"
#include "QX/Privacy/PrivacyConfig.h"
#include "QX/Utilities/LogCategory.h"
#include "Vantor/Async/Task.h"
#include "Vantor/Async/TaskCompletionSource.h"

namespace QX::Ads {
class IAdsController;
}

namespace QX::Privacy {

// The start-up age verification: by the store country and the platform's age band, the
// regional rules select a treatment for targeted ads, app entry and the attribution SDK's COPPA
// mode. Once per start; every step logs a line under "age verification".
class AgeVerificationFlow {
public:
    static const Utilities::LogCategory LogCategory;

    // A null ui becomes the default popups; the platform flow follows the running platform.
    AgeVerificationFlow(std::shared_ptr<PrivacyConfig> config, Ads::IAdsController* adsController,
                        std::shared_ptr<IAgeVerificationUi> ui = nullptr);
    // Never faults; never completes when the treatment blocks app entry.
    Vantor::Task<void> OnLaunchFlow();
    Vantor::Task<std::optional<std::string>> DetermineRegion(const AgeRestrictionsConfig& rules);
    static AgeTreatment SelectTreatment(const AgeRestrictionsConfig& rules, const std::string& region, AgeTreatmentGroup userGroup);
    Vantor::Task<void> ApplyTreatment(AgeTreatment treatment);

    IPlatformSpecificAgeVerificationFlow& Platform() { return *platform; }
    // The treatment the last run of the process selected; none when it ended otherwise.
    static std::optional<AgeTreatment> LastTreatment();
    static void Reset();  // tests

private:
    Vantor::Task<std::optional<std::string>> Select(const AgeRestrictionsConfig& rules, EligibilitySource source,
                                                     std::string debugValue);

    std::shared_ptr<PrivacyConfig> config;
    Ads::IAdsController* adsController;
    std::shared_ptr<IAgeVerificationUi> ui;
    std::shared_ptr<IPlatformSpecificAgeVerificationFlow> platform;
    // Never completed: a blocked run waits on it while the flow lives.
    Vantor::TaskCompletionSource<void> blocked;
};

}  // namespace QX::Privacy
