/*
 * Picks, from units offered one at a time, the ready one with the highest known revenue. Contest
 * takes each candidate and keeps the leader with the details it had at that moment; GetWinner,
 * called afterwards, returns the leader or else the first unit offered. The order of the Contest
 * calls therefore decides the default and matters in draws. A null report only turns the text off.
 */
#include "QX/Ads/Tools/AdUnitRevenueCompetition.h"

#include "QX/Ads/Tools/AdIdComparer.h"
#include "QX/Ads/Tools/AdsDebug.h"
#include "Runtime/Engine/Helpers/StringExtension.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads::Tools {

namespace {

std::string Number(double value) { return Quorvik::Engine::StringExtension::ExtToString(value); }

// Currency codes compare without regard to case.
bool SameCurrency(const std::optional<std::string>& a, const std::optional<std::string>& b) {
    // Two amounts without a currency count as the same currency.
    return AdIdComparer::Equals(a.value_or(""), b.value_or(""));
}

}  // namespace

void AdUnitRevenueCompetition::Contest(const Unit& candidate, std::string* report, bool replaceOnDraw) {
    ReportCandidate(candidate, report);
    // Set before the readiness test, so the default may be a unit that is not ready. A null
    // candidate leaves the place open for the next one.
    if (!firstUnit_) firstUnit_ = candidate;
    if (!candidate || !candidate->IsReady()) return;
    auto details = candidate->LoadedAdDetails();
    if (!details) return;
    if (IsBetterThanBest(*details, replaceOnDraw)) best_ = {candidate, *details};
}

// Null only if no unit other than null was offered.
AdUnitRevenueCompetition::Unit AdUnitRevenueCompetition::GetWinner(std::string* report) const {
    ReportWinner(report);
    return best_.first ? best_.first : firstUnit_;
}

void AdUnitRevenueCompetition::ReportWinner(std::string* report) const {
    if (!report) return;
    if (best_.first) *report += "The winner is " + best_.first->AdUnitId() + ".\n";
    else *report += "No suitable unit was found. Using " + (firstUnit_ ? firstUnit_->AdUnitId() : std::string()) + " as default.\n";
}

void AdUnitRevenueCompetition::ReportCandidate(const Unit& candidate, std::string* report) {
    if (!report || !candidate) return;
    const bool ready = candidate->IsReady();
    *report += "\tUnit " + candidate->AdUnitId() + " status=" + Quorvik::Engine::EnumUtils::Name(candidate->Status()) +
               " isReady=" + (ready ? "True" : "False");
    if (ready) {
        auto details = candidate->LoadedAdDetails();
        *report += " revenue=" + (details && details->Revenue ? Number(*details->Revenue) : std::string("unknown")) + " " +
                   (details ? details->RevenueCurrency.value_or("") : std::string());
    }
    *report += "\n";
}

bool AdUnitRevenueCompetition::IsBetterThanBest(const AdDetails& adDetails, bool replaceOnDraw) const {
    if (!best_.first) return true;
    auto order = CompareRevenue(adDetails, best_.second);
    return order == Ordering::Greater || (order == Ordering::Equal && replaceOnDraw);
}

// Unknown revenue ranks below any known one, and two unknowns draw. Amounts are not converted: 2
// in one currency against 1 in another is a draw with a warning, so replaceOnDraw decides.
AdUnitRevenueCompetition::Ordering AdUnitRevenueCompetition::CompareRevenue(const AdDetails& a, const AdDetails& b) {
    if (!a.Revenue) return b.Revenue ? Ordering::Less : Ordering::Equal;
    if (!b.Revenue) return Ordering::Greater;
    if (SameCurrency(a.RevenueCurrency, b.RevenueCurrency)) {
        double diff = *a.Revenue - *b.Revenue;
        return diff > 0 ? Ordering::Greater : diff < 0 ? Ordering::Less : Ordering::Equal;
    }
    AdsDebug::LogWarning("Can't compare " + Number(*a.Revenue) + " " + a.RevenueCurrency.value_or("") + " to " +
                         Number(*b.Revenue) + " " + b.RevenueCurrency.value_or("") + ": currencies don't match up.");
    return Ordering::Equal;
}

}  // namespace QX::Ads::Tools
