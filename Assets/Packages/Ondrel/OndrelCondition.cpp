/*
 * Decides which ad units may load or show and when audio ads may play, from two id lists and one
 * audio condition. Configure builds the audio condition from the settings and the controller's
 * session values; until it has run, PlayAudioAds returns the fallback built with false. The allow
 * list is strict, while the show list restricts only when it holds something. The add methods keep
 * both lists free of duplicates, so the remove methods need to erase just one match per id.
 */
#include "Assets/Packages/Ondrel/OndrelCondition.h"

#include <algorithm>

#include "Assets/Packages/Ondrel/OndrelSettings.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/Conditions/CompositeAdCondition.h"
#include "QX/Ads/Conditions/CooldownAdCondition.h"
#include "QX/Ads/Conditions/StubAdCondition.h"
#include "Runtime/Engine/Dev/Facade/Dev.h"
#include "Runtime/Engine/Dev/Facade/DevLog.h"

namespace Quorvik::Third {

using namespace QX::Ads;
using namespace QX::Ads::Conditions;
using Quorvik::Engine::Dev;

namespace {

bool Holds(const std::vector<std::string>& list, const std::string& id) {
    return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

bool OndrelAudioLevelCondition::IsMet(const Placement&) {
    const int32_t progress = sessionValues.GameProgress();
    // Keeps the divisor of the modulo below at 1 or more, as a remainder by 0 is undefined.
    const int32_t frequency = levelFrequency > 1 ? levelFrequency : 1;
    // With start 5 and frequency 3, levels 5, 8 and 11 pass and 6 fails (1 % 3). The first test is
    // needed too: level 2 gives -3 % 3, which is 0.
    const bool met = progress >= startLevel && (progress - startLevel) % frequency == 0;
    if (auto* log = Dev::Log())
        log->Message("OndrelAudioLevelCondition", std::string("=> ") + (met ? "True" : "False") +
                                                      " | level=" + std::to_string(progress) +
                                                      ", startLevel=" + std::to_string(startLevel) +
                                                      ", frequency=" + std::to_string(frequency));
    return met;
}

OndrelCondition::OndrelCondition() : fallbackCondition(std::make_shared<StubAdCondition>(false)) {}

bool OndrelCondition::CanPlayAudioAds(const Placement& placement) {
    // Read on every call: switching audio off in the settings takes effect at once.
    if (!OndrelSettings::AudioAdsConfig().enabled) return false;
    return PlayAudioAds().IsMet(placement);
}

bool OndrelCondition::CanShowAdUnit(const std::string& adUnitId, const Tools::AdShowContext& context) {
    if (context.Usage == Tools::AdShowContext::UsagePurpose::Audio) return true;
    // An empty show list admits any unit; with one id in it, just that id passes.
    return showUnits.empty() || Holds(showUnits, adUnitId);
}

bool OndrelCondition::CanAutoloadAdUnit(const std::string& adUnitId) { return Holds(allowUnits, adUnitId); }

void OndrelCondition::Configure() {
    auto* controller = GetComponent<AdsController>();
    if (controller == nullptr) {
        if (auto* log = Dev::Log()) log->Warning("OndrelCondition", "Skip audio conditions, AdsController is missing");
        return;
    }
    const auto& audio = OndrelSettings::AudioAdsConfig();
    auto& values = controller->SessionValues();
    // The level condition copies its two numbers, so later changes to them need another Configure,
    // but it refers to the session values, which must outlive it.
    audioCondition = std::make_shared<CompositeAdCondition>(std::vector<std::shared_ptr<IAdsCondition>>{
        std::make_shared<OndrelAudioLevelCondition>(values, audio.startLevel, audio.levelFrequency),
        std::make_shared<CooldownAdCondition>(values, CooldownAdConditionConfig{audio.cooldownSeconds, Ad::Audio, "AfterAudio"}),
        std::make_shared<CooldownAdCondition>(
            values, CooldownAdConditionConfig{audio.afterInterstitialCooldownSeconds, Ad::Interstitial, "AudioAfterInterstitial"}),
        std::make_shared<CooldownAdCondition>(
            values, CooldownAdConditionConfig{audio.afterRewardedCooldownSeconds, Ad::Rewarded, "AudioAfterRewarded"}),
    });
}

// True when at least one id was new: with a listed, adding a and b gives true, and repeating the
// call gives false.
bool OndrelCondition::AddAllowUnits(const Ids* ids) {
    if (ids == nullptr) return false;
    bool added = false;
    for (const auto& id : *ids)
        if (!Holds(allowUnits, id)) {
            allowUnits.push_back(id);
            added = true;
        }
    return added;
}

bool OndrelCondition::RemoveAllowUnits(const Ids* ids) {
    if (ids == nullptr) return false;
    bool removed = false;
    for (const auto& id : *ids) {
        auto it = std::find(allowUnits.begin(), allowUnits.end(), id);
        if (it != allowUnits.end()) {
            allowUnits.erase(it);
            removed = true;
        }
    }
    return removed;
}

bool OndrelCondition::ContainsAllowUnits(const Ids* ids) const {
    if (ids == nullptr) return false;
    // An empty request counts as contained, since all_of is true on an empty range.
    return std::all_of(ids->begin(), ids->end(), [this](const std::string& id) { return Holds(allowUnits, id); });
}

void OndrelCondition::AddShowUnits(const Ids* ids) {
    if (ids == nullptr) return;
    for (const auto& id : *ids)
        if (!Holds(showUnits, id)) showUnits.push_back(id);
}

// Removing the last id lifts the restriction in CanShowAdUnit.
void OndrelCondition::RemoveShowUnits(const Ids* ids) {
    if (ids == nullptr) return;
    for (const auto& id : *ids) {
        auto it = std::find(showUnits.begin(), showUnits.end(), id);
        if (it != showUnits.end()) showUnits.erase(it);
    }
}

// One listed id is enough here, and an empty request gives false, unlike in ContainsAllowUnits.
bool OndrelCondition::ContainsShowUnits(const Ids& ids) const {
    return std::any_of(ids.begin(), ids.end(), [this](const std::string& id) { return Holds(showUnits, id); });
}

}  // namespace Quorvik::Third
