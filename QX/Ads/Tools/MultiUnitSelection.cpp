/*
 * Filters fullscreen units by readiness and by the controller's show gate, then lets the rest
 * compete on revenue. Select enters one group, while SelectMainWithPostbid fetches two and lets
 * the strategy decide which goes first and whether the other enters at all. Each selection builds
 * a fresh competition, to which the groups are added in turn. One report pointer runs through all
 * these steps, and null means that no text is written.
 */
#include "QX/Ads/Tools/MultiUnitSelection.h"

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/PostbidController.h"
#include "QX/Ads/Tools/AdUnitRevenueCompetition.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads::Tools {

// Gives an empty list while the controller has no units, so callers loop over nothing instead of
// testing for null.
MultiUnitSelection::List MultiUnitSelection::Group(Ad type, AdChannel channel) const {
    auto* units = adsController_->AdUnits();
    return units ? units->GetFullscreenAds(type, channel) : List();
}

// The gate is asked only about units that are ready, and the first failed test ends the check, so
// a skipped unit gets one reason in the report. A null unit is skipped without a line.
bool MultiUnitSelection::TestEnabled(const Unit& adUnit, const AdShowContext& context, std::string* report) const {
    if (!adUnit) return false;
    if (!adUnit->IsReady()) {
        if (report) *report += "\tUnit " + adUnit->AdUnitId() + " skipped - Ad unit is not ready.\n";
        return false;
    }
    auto [allowed, reason] = adsController_->CanShowAdUnit(adUnit.get(), context);
    if (!allowed) {
        if (report) *report += "\tUnit " + adUnit->AdUnitId() + " skipped - " + reason + "\n";
        return false;
    }
    return true;
}

// A unit that fails TestEnabled never enters the competition, so it cannot come back as the
// first-candidate fallback of GetWinner either.
void MultiUnitSelection::ContestAll(AdUnitRevenueCompetition& competition, const List& units,
                                    const AdShowContext& context, std::string* report, bool replaceOnDraw) const {
    for (const auto& unit : units)
        if (TestEnabled(unit, context, report)) competition.Contest(unit, report, replaceOnDraw);
}

MultiUnitSelection::Unit MultiUnitSelection::SelectMainOnly(const List& mainUnits, const AdShowContext& context,
                                                            std::string* report) const {
    AdUnitRevenueCompetition competition;
    ContestAll(competition, mainUnits, context, report, false);
    return competition.GetWinner(report);
}

MultiUnitSelection::Unit MultiUnitSelection::SelectMainOrPostbid(const List& mainUnits, const List& postbidUnits,
                                                                 const AdShowContext& context, std::string* report) const {
    AdUnitRevenueCompetition competition;
    ContestAll(competition, mainUnits, context, report, false);
    // Passing true asks the contest to let a postbid unit replace the best one on equal revenue,
    // say 0.02 against 0.02. The flag favours the later entry, so the main units have to go in
    // first.
    ContestAll(competition, postbidUnits, context, report, true);
    return competition.GetWinner(report);
}

MultiUnitSelection::Unit MultiUnitSelection::SelectMainFallbackToPostbid(const List& mainUnits, const List& postbidUnits,
                                                                         const AdShowContext& context,
                                                                         std::string* report) const {
    AdUnitRevenueCompetition competition;
    ContestAll(competition, mainUnits, context, report, false);
    // A main winner closes the contest whatever postbid promises: a main unit at 0.01 keeps out a
    // postbid unit at 0.05. Without one, the postbid units join the same competition, so a main
    // unit that entered but did not take the lead can still be GetWinner's fallback.
    if (competition.HasWinner()) {
        if (report) *report += "Ignored postbid units.\n";
    } else {
        ContestAll(competition, postbidUnits, context, report, false);
    }
    return competition.GetWinner(report);
}

MultiUnitSelection::Unit MultiUnitSelection::SelectPostbidFallbackToMain(const List& mainUnits, const List& postbidUnits,
                                                                         const AdShowContext& context,
                                                                         std::string* report) const {
    AdUnitRevenueCompetition competition;
    ContestAll(competition, postbidUnits, context, report, false);
    // The same rule with the groups swapped: a postbid unit at 0.01 keeps out a main unit at 0.05.
    if (competition.HasWinner()) {
        if (report) *report += "Ignored main units.\n";
    } else {
        ContestAll(competition, mainUnits, context, report, false);
    }
    return competition.GetWinner(report);
}

MultiUnitSelection::Unit MultiUnitSelection::SelectMainWithPostbid(Ad type, const AdShowContext& context,
                                                                   bool verbose) const {
    auto strategy = postbidController_->GetPostbidStrategy(type);
    auto mainUnits = Group(type, AdChannel::Main);
    auto postbidUnits = Group(type, AdChannel::Postbid);
    std::string text;
    // Stays null unless verbose, which switches off the text in every step below. When set, it
    // points at the local `text`, so it must not be kept beyond this call.
    std::string* report = nullptr;
    if (verbose) {
        text = "Selecting ad unit with highest revenue: (postbid strategy = " +
               Quorvik::Engine::EnumUtils::Name(strategy) + ")\n";
        report = &text;
    }
    Unit unit;
    switch (strategy) {
        case PostbidStrategy::Prioritize: unit = SelectPostbidFallbackToMain(mainUnits, postbidUnits, context, report); break;
        case PostbidStrategy::Compare: unit = SelectMainOrPostbid(mainUnits, postbidUnits, context, report); break;
        case PostbidStrategy::Fallback: unit = SelectMainFallbackToPostbid(mainUnits, postbidUnits, context, report); break;
        // Disable lands here, as does a value outside the enum: the postbid units were fetched but
        // are not entered.
        default: unit = SelectMainOnly(mainUnits, context, report); break;
    }
    if (verbose) AdsDebug::Log(text);
    return unit;
}

MultiUnitSelection::Unit MultiUnitSelection::Select(Ad type, AdChannel channel, const AdShowContext& context,
                                                    bool verbose) const {
    std::string text;
    std::string* report = nullptr;
    if (verbose) {
        text = "Selecting ad unit with highest revenue:\n";
        report = &text;
    }
    // Despite its name, SelectMainOnly works on whatever group it is handed, here the one of the
    // requested channel.
    auto unit = SelectMainOnly(Group(type, channel), context, report);
    if (verbose) AdsDebug::Log(text);
    return unit;
}

// Applies the same tests as TestEnabled but stops at the first unit that passes and compares no
// revenue.
bool MultiUnitSelection::IsReady(Ad type, AdChannel channel, const AdShowContext& context) const {
    for (const auto& unit : Group(type, channel))
        if (unit && unit->IsReady() && adsController_->CanShowAdUnit(unit.get(), context).first) return true;
    return false;
}

// Leaves out the readiness test, so a unit that has not loaded yet is included if the gate permits
// it. The order of the group is kept.
std::vector<MultiUnitSelection::Unit> MultiUnitSelection::GetPermittedUnits(Ad type, AdChannel channel,
                                                                            const AdShowContext& context) const {
    std::vector<Unit> permitted;
    for (const auto& unit : Group(type, channel))
        if (unit && adsController_->CanShowAdUnit(unit.get(), context).first) permitted.push_back(unit);
    return permitted;
}

}  // namespace QX::Ads::Tools
