/*
 * Runs the age check at launch and applies its outcome to ads, attribution and app entry.
 * OnLaunchFlow asks the platform whether the user is eligible, loads the regional rules, finds the
 * region, requests the age group and turns these into a treatment. Any step may end the run early,
 * and then nothing is applied. The last treatment is shared by all instances behind a lock,
 * cleared at the start of a run and stored just before it is applied. Debug overrides can force
 * the run and replace the region or the group.
 */
#include "QX/Privacy/AgeVerificationFlow.h"

#include <mutex>

#include "QX/Ads/IAdsController.h"
#include "QX/Privacy/AgeRestrictionsConfigLoader.h"
#include "QX/Privacy/AgeVerificationDebug.h"
#include "QX/Privacy/CrashReport.h"
#include "QX/Privacy/DefaultAgeVerificationUi.h"
#include "QX/Privacy/PlatformAgeVerificationFlows.h"
#include "QX/Privacy/StorefrontCountryCode.h"
#include "QX/Utilities/DevLog.h"
#include "Vantor/Async/TaskCompletionSource.h"
#include "Vantor/Async/Tasks.h"
#include "Vantor/Device/Device.h"
#include "Vantor/Services/Adjust/AdjustFake.h"

namespace QX::Privacy {
namespace {

using Utilities::DevLog;

// Guards the value behind Last(), which is static and so outlives any one flow object.
std::mutex lastLock;
std::optional<AgeTreatment>& Last() {
    static std::optional<AgeTreatment> last;
    return last;
}

void Info(const std::string& text) { DevLog::Info(AgeVerificationFlow::LogCategory, text); }

bool Blank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

}  // namespace

const Utilities::LogCategory AgeVerificationFlow::LogCategory{"age verification"};

AgeVerificationFlow::AgeVerificationFlow(std::shared_ptr<PrivacyConfig> config, Ads::IAdsController* adsController,
                                         std::shared_ptr<IAgeVerificationUi> ui)
    : config(config ? std::move(config) : std::make_shared<PrivacyConfig>()), adsController(adsController), ui(std::move(ui)) {
    // The parameter of the same name has been moved from by now, so the body must go through
    // this->ui.
    if (!this->ui)
        this->ui = std::make_shared<DefaultAgeVerificationUi>("AgeVerificationFailPopup", "AgeVerificationFailPopup",
                                                              "AgeVerificationBlockPopup");
    const auto& profile = Vantor::Device::Profile();
    // Tested first, so the editor gets the stub whatever platform its device profile names.
    if (profile.isEditor) platform = std::make_shared<StubPlatformAgeVerificationFlow>();
    else if (StorefrontCountryCode::ApplePlatform(profile.platform)) platform = std::make_shared<IosAgeVerificationFlow>(this->ui);
    else if (profile.platform == "Android")
        platform = std::make_shared<AndroidAgeVerificationFlow>(this->ui, this->config->PlatformRequestTimeout);
    else platform = std::make_shared<StubPlatformAgeVerificationFlow>();
}

std::optional<AgeTreatment> AgeVerificationFlow::LastTreatment() {
    std::lock_guard guard(lastLock);
    return Last();
}

void AgeVerificationFlow::Reset() {
    std::lock_guard guard(lastLock);
    Last().reset();
}

Vantor::Task<void> AgeVerificationFlow::OnLaunchFlow() {
    {
        // Done before any early return, so a skipped or failed run leaves no treatment from the
        // run before.
        std::lock_guard guard(lastLock);
        Last().reset();
    }
    Info("Start age verification flow");
    const bool force = AgeVerificationDebug::ForceAgeRegulations();
    // The force switch gets past this test and the eligibility test below. IsEligible is still
    // awaited when forced, so an exception from it ends the run all the same.
    if (!platform->SupportsAgeVerification() && !force) {
        Info("Skipped age verification: platform not supported");
        co_return;
    }
    std::exception_ptr failure;
    std::optional<AgeTreatment> treatment;
    try {
        const EligibilityStatus status = co_await platform->IsEligible();
        bool skip = false;
        if (force) {
            Info("Override platform age eligibility: true");
        } else if (status == EligibilityStatus::NotEligible) {
            Info("Skipped age verification: user is not eligible");
            skip = true;
        }
        if (!skip) {
            const AgeRestrictionsConfig rules = co_await AgeRestrictionsConfigLoader::Load(config->AgeRestrictionsUrl);
            Info("Searching applicable regional restrictions");
            const std::optional<std::string> region = co_await DetermineRegion(rules);
            // No region is a normal end: the user is not asked for an age and the treatment stays
            // empty.
            if (!region || region->empty()) {
                Info("Skipped age verification: user region doesn't match any known regulations");
            } else {
                Info("Determined user region: " + *region);
                Info("Requesting user age");
                AgeVerificationResponse response = co_await platform->RequestUserAge();
                Info("Age request complete: " + response.ToString());
                // The platform may answer on another thread; the override is read from the
                // preferences after the return to the main thread.
                co_await Vantor::Tasks::SwitchToMainThread();
                if (const auto group = AgeVerificationDebug::OverrideTreatmentGroup()) {
                    Info("Override age treatment group: " + std::string(Name(response.TreatmentGroup)) + " -> " +
                         std::string(Name(*group)));
                    // Only the group is replaced; the region's rules still decide the treatment.
                    // An override of Unknown leads to the default treatment.
                    response.TreatmentGroup = *group;
                }
                treatment = SelectTreatment(rules, *region, response.TreatmentGroup);
                Info("Age treatment: " + treatment->ToString());
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }
    // Success, skip and failure all pass here, since co_await is not allowed inside the handler
    // above.
    co_await Vantor::Tasks::SwitchToMainThread();
    if (failure) {
        // Fails open: nothing is applied.
        DevLog::LogException(LogCategory, failure);
        CrashReport::RecordException(failure);
        co_return;
    }
    // Skipped runs stop here, leaving the ads and Adjust settings as they were.
    if (!treatment) co_return;
    {
        std::lock_guard guard(lastLock);
        // Must come before ApplyTreatment, which does not return when entry is blocked;
        // LastTreatment would otherwise stay empty in that case.
        Last() = treatment;
    }
    co_await ApplyTreatment(*treatment);
}

Vantor::Task<std::optional<std::string>> AgeVerificationFlow::DetermineRegion(const AgeRestrictionsConfig& rules) {
    std::optional<std::string> region = co_await Select(rules, EligibilitySource::Jurisdiction, AgeVerificationDebug::OverrideJurisdiction());
    if (region) co_return region;
    Info("Reached placeholder for " + Name(EligibilitySource::GeoIp));
    co_return std::nullopt;
}

Vantor::Task<std::optional<std::string>> AgeVerificationFlow::Select(const AgeRestrictionsConfig& rules, EligibilitySource source,
                                                                     std::string debugValue) {
    const std::string name = Name(source);
    std::optional<std::string> result;
    try {
        // If no region in the rules uses this source, the country code is not requested at all.
        bool listed = false;
        for (const auto& [key, region] : rules.Regions) listed = listed || HasSource(region.EligibilitySources, source);
        if (!listed) {
            Info("Skip " + name + " check as it doesn't match any regulated regions");
            co_return std::nullopt;
        }
        Info("Fetching country code by " + name);
        const std::optional<std::string> code = co_await StorefrontCountryCode::Get(config->PlatformRequestTimeout);
        // Stands for a missing code in the log and in the lookup, where it matches only if the
        // rules list such a key.
        std::string value = code.value_or("??");
        Info(name + " returned region " + value);
        // The country code is fetched even when an override is set, and the override then replaces
        // it. Text made only of whitespace counts as no override.
        if (!Blank(debugValue)) {
            Info("Override " + name + " region with debug value: " + value + " -> " + debugValue);
            value = debugValue;
        }
        const auto found = rules.Regions.find(value);
        // An override goes through the same test, so a value the rules do not list gives no
        // region. The region must also name this source itself; another region naming it is not
        // enough.
        if (found == rules.Regions.end() || !HasSource(found->second.EligibilitySources, source)) {
            Info(name + " region is not regulated");
            co_return std::nullopt;
        }
        result = value;
    } catch (const std::exception& e) {
        // A failed lookup counts as no region, so the launch ends as a skip and not as a recorded
        // failure.
        DevLog::LogException(LogCategory, e);
        co_return std::nullopt;
    }
    co_return result;
}

AgeTreatment AgeVerificationFlow::SelectTreatment(const AgeRestrictionsConfig& rules, const std::string& region,
                                                  AgeTreatmentGroup userGroup) {
    // Must come before the comparison: Unknown is 0, lower than every real group, and would count
    // as too young for each rule set to A or above.
    if (userGroup == AgeTreatmentGroup::Unknown) return rules.Defaults;
    const auto found = rules.Regions.find(region);
    if (found == rules.Regions.end()) return rules.Defaults;
    // Each rule names the youngest group allowed. For user group B (2), AppEntry A (1) gives
    // Allowed, while TargetedAds D (4) and AdjustCoppa C (3) give Blocked.
    auto mode = [userGroup](AgeTreatmentGroup youngest) {
        return static_cast<int32_t>(userGroup) < static_cast<int32_t>(youngest) ? RestrictionMode::Blocked : RestrictionMode::Allowed;
    };
    return AgeTreatment(mode(found->second.AppEntry), mode(found->second.TargetedAds), mode(found->second.AdjustCoppa));
}

Vantor::Task<void> AgeVerificationFlow::ApplyTreatment(AgeTreatment treatment) {
    // Set before the entry check, because a blocked entry never gets past its wait and the ads
    // restriction would not be applied. The controller is optional.
    if (adsController != nullptr) adsController->SetIsAgeRestrictedUser(treatment.TargetedAds == RestrictionMode::Blocked);
    if (treatment.AppEntry == RestrictionMode::Blocked) {
        ui->ShowEntryBlock();
        // Nothing completes this source: the start-up stays here for good.
        co_await blocked.Task();
        co_return;
    }
    // Blocked here means that COPPA handling is switched on. The other branch switches it off
    // explicitly, so a setting from an earlier run does not linger.
    if (treatment.AdjustCoppa == RestrictionMode::Blocked) Vantor::AdjustFake::Instance().EnableCoppaComplianceInDelay();
    else Vantor::AdjustFake::Instance().DisableCoppaComplianceInDelay();
}

}  // namespace QX::Privacy
