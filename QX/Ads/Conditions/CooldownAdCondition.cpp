/*
 * Holds ads back until enough time has passed since the last show of one ad kind. IsMet takes that
 * time from the session values, which are held by reference and must outlive the rule, and
 * compares it with the clock on each call.
 */
#include "QX/Ads/Conditions/CooldownAdCondition.h"

#include "QX/Ads/AdsSessionValues.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"

namespace QX::Ads::Conditions {

using Quorvik::Engine::StringExtension;

CooldownAdCondition::CooldownAdCondition(IAdsSessionValues& sessionValues, CooldownAdConditionConfig config)
    : sessionValues_(sessionValues), config_(std::move(config)) {
    // Reads config_, because the parameter has been moved from.
    Tools::AdsDebug::Log("CooldownAdCondition created, Cooldown=" + StringExtension::ExtToString(config_.Cooldown) +
                         ", AfterAdType=" + Quorvik::Engine::EnumUtils::Name(config_.AfterAdType));
}

bool CooldownAdCondition::IsMet(const Placement&) {
    auto last = sessionValues_.GetLastTimeAdWasShown(config_.AfterAdType);
    // No recorded time counts as not met.
    if (!last) return false;
    double elapsed = AdsSessionValues::Now() - *last;
    // Strictly greater: with Cooldown 30, 30 s is not met and 30.5 s is.
    bool met = elapsed > static_cast<double>(config_.Cooldown);
    Tools::AdsDebug::Log("[CooldownAdCondition " + config_.Description + "] => " + StringExtension::ExtToString(met) +
                         " |" + " timeFromLastShow=" + StringExtension::ExtToString(AdsSessionValues::Now() - *last) +
                         ">cooldown=" + StringExtension::ExtToString(config_.Cooldown));
    return met;
}

}  // namespace QX::Ads::Conditions
