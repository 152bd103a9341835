/*
 * Runs typed developer commands against the ad units. Handle trims and splits the text, finds the
 * command in the table filled by the constructor and calls the matching method with the remaining
 * words. The ad commands turn their first word into a unit through RequireUnit, then act on that
 * unit or on the ads controller. Bad input is thrown as std::invalid_argument and ends at Handle,
 * which logs it and answers false. The controller and the unit lists are held by reference and
 * must outlive this object.
 */
#include "QX/Ads/CheatController.h"

#include <charconv>
#include <cmath>
#include <stdexcept>

#include "QX/Ads/AdUnits.h"
#include "QX/Ads/AdsController.h"
#include "QX/Ads/Tools/AdIdComparer.h"
#include "QX/Ads/Tools/AdsDebug.h"

namespace QX::Ads {

using Tools::AdIdComparer;
using Tools::AdsDebug;

namespace {

// Text of only white space gives "", since substr must not start at npos.
std::string Trim(const std::string& text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Keeps empty pieces: "a  b" gives "a", "" and "b". Empty text gives one empty piece, so Handle
// can call front() without a check. Only the space character splits; a tab stays inside its piece.
std::vector<std::string> SplitAtSpaces(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    for (;;) {
        const auto at = text.find(' ', start);
        pieces.push_back(text.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return pieces;
        start = at + 1;
    }
}

// The head of a list as the base type, or null for an empty list, where front() would be
// undefined.
template <class T>
std::shared_ptr<Providers::IAdUnit> First(const AdUnits::Units<T>& list) {
    return list.empty() ? nullptr : list.front();
}

}  // namespace

CheatController::CheatController(AdsController& adsController, const AdUnits& adUnits)
    : adsController_(adsController), adUnits_(adUnits) {
    // The handlers take the controller as an argument and capture nothing, so a table copied along
    // with its controller acts on the copy.
    codes_ = {
        {{"burn"}, "<ad-unit-id> - Unload loaded ad from ad unit.",
         [](CheatController& c, const std::vector<std::string>& a) { return c.Burn(a); }},
        {{"set-price-floor", "set-cpi", "cpi"}, "<ad-unit-id> <price-floor> - Override current floor for postbid unit.",
         [](CheatController& c, const std::vector<std::string>& a) { return c.SetPriceFloor(a); }},
        {{"simulate-load-failure", "load-fail", "fail"},
         "<ad-unit-id> [failure] - Raise an artificial loading failure. Failure: no-fill | no-connection | ???",
         [](CheatController& c, const std::vector<std::string>& a) { return c.SimulateLoadFailure(a); }},
        {{"help"}, "Print this message.", [](CheatController& c, const std::vector<std::string>&) { return c.Help(); }},
    };
}

std::shared_ptr<Providers::IAdUnit> CheatController::FindAdUnit(const std::string& adUnitId) const {
    // Built anew on each call, so an alias names the unit that heads its list now.
    const std::vector<std::pair<std::pair<const char*, const char*>, std::shared_ptr<Providers::IAdUnit>>> aliases = {
        {{"main-rewarded", "mr"}, First(adUnits_.MainRewardedAd)},
        {{"reserve-rewarded", "rr"}, First(adUnits_.ReserveRewardedAd)},
        {{"postbid-rewarded", "pr"}, First(adUnits_.PostbidRewarded)},
        {{"main-interstitial", "mi"}, First(adUnits_.MainInterstitial)},
        {{"reserve-interstitial", "ri"}, First(adUnits_.ReserveInterstitial)},
        {{"postbid-interstitial", "pi"}, First(adUnits_.PostbidInterstitial)},
        {{"second-interstitial", "si"}, First(adUnits_.SecondInterstitial)},
        {{"banner", "b"}, First(adUnits_.Banner)},
        {{"audio", "au"}, First(adUnits_.AudioAds)},
        {{"app-open", "ao"}, First(adUnits_.AppOpen)},
    };
    for (const auto& [names, unit] : aliases)
        if (unit && (AdIdComparer::Equals(adUnitId, names.first) || AdIdComparer::Equals(adUnitId, names.second)))
            return unit;
    return adUnits_.FindUnit(adUnitId);
}

std::shared_ptr<Providers::IAdUnit> CheatController::RequireUnit(const std::vector<std::string>& args) const {
    // A missing id throws, but an unknown one comes back null, so each caller deals with null
    // itself.
    if (args.empty()) throw std::invalid_argument("ad unit id is missing");
    return FindAdUnit(args[0]);
}

bool CheatController::Burn(const std::vector<std::string>& args) {
    auto unit = RequireUnit(args);
    return unit && unit->Burn();
}

bool CheatController::SetPriceFloor(const std::vector<std::string>& args) {
    auto unit = RequireUnit(args);
    if (args.size() < 2) throw std::invalid_argument("price floor is missing");
    // Read invariantly: a developer's device culture does not change what "0.25" means.
    const std::string& text = args[1];
    double value = 0.0;
    // from_chars takes no leading space or plus sign and stops at the first character it can't
    // use: "0.25" is read whole, while "0,25" stops at the comma, leaves end short of the text and
    // is refused. It also accepts "inf" and "nan", which is why isfinite is asked.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        throw std::invalid_argument("price floor <" + text + "> is not a finite number");
    return unit && unit->SetPriceFloor(value);
}

bool CheatController::SimulateLoadFailure(const std::vector<std::string>& args) {
    auto unit = RequireUnit(args);
    // Throws where the other unit commands answer false, because the unit is dereferenced below.
    if (!unit) throw std::invalid_argument("no ad unit <" + args[0] + ">");
    // Only full-screen units take the full-screen load-failure path.
    if (unit->Type() != Ad::Interstitial && unit->Type() != Ad::Rewarded && unit->Type() != Ad::AppOpen)
        throw std::invalid_argument("ad unit <" + args[0] + "> is not a full-screen unit");
    const std::string name = args.size() >= 2 ? args[1] : "";
    // Any other name, or none at all, becomes NotReady.
    const AdFailure failure = name == "no-fill"         ? AdFailure::NoFill()
                              : name == "no-connection" ? AdFailure::NoConnection()
                                                        : AdFailure::NotReady();
    adsController_.OnFullscreenAdLoadFailed(*unit, failure);
    return true;
}

bool CheatController::Help() {
    std::string text;
    // An entry prints as "set-price-floor, set-cpi, cpi" with its help on the next line after a
    // tab; a blank line parts the entries.
    for (std::size_t i = 0; i < codes_.size(); ++i) {
        if (i) text += "\n\n";
        for (std::size_t n = 0; n < codes_[i].Names.size(); ++n) text += (n ? ", " : "") + codes_[i].Names[n];
        text += "\n\t" + codes_[i].Help;
    }
    AdsDebug::Log(text);
    return true;
}

bool CheatController::Handle(const std::string& cheatCode) {
    try {
        auto pieces = SplitAtSpaces(Trim(cheatCode));
        const std::string command = pieces.front();
        std::vector<std::string> args(pieces.begin() + 1, pieces.end());
        for (auto& code : codes_)
            for (const auto& name : code.Names)
                if (AdIdComparer::Equals(name, command)) return code.Handle(*this, args);
        return false;
    } catch (const std::exception& error) {
        AdsDebug::LogException(error);
        return false;
    } catch (...) {
        AdsDebug::LogException(std::current_exception());
        return false;
    }
}

}  // namespace QX::Ads
