#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "QX/Ads/Ad.h"
#include "QX/Ads/AdChannel.h"
#include "QX/Ads/AdUnitList.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"
#include "QX/Ads/Tools/AdShowContext.h"
#include "Runtime/Engine/Values/EnumUtils.h"

namespace QX::Ads {
class AdsController;
class PostbidController;
}  // namespace QX::Ads

namespace QX::Ads::Tools {

class AdUnitRevenueCompetition;

// Picks the ready unit, permitted by the show gate, whose loaded ad promises the highest
// revenue, mixing main and postbid units by the postbid strategy. Holds no state between calls;
// the report text is built only when asked to be verbose. Main thread only.
class MultiUnitSelection {
public:
    enum class PostbidStrategy : int32_t { Disable = 0, Prioritize = 1, Compare = 2, Fallback = 3 };
    using Unit = std::shared_ptr<Providers::IFullscreenAdUnit>;

    MultiUnitSelection(AdsController& adsController, PostbidController& postbidController)
        : adsController_(&adsController), postbidController_(&postbidController) {}

    AdsController& Controller() const { return *adsController_; }

    // Interstitial or Rewarded only.
    Unit SelectMainWithPostbid(Ad type, const AdShowContext& context, bool verbose) const;
    Unit Select(Ad type, AdChannel channel, const AdShowContext& context, bool verbose) const;
    bool IsReady(Ad type, AdChannel channel, const AdShowContext& context) const;
    // Ready or not; read when called.
    std::vector<Unit> GetPermittedUnits(Ad type, AdChannel channel, const AdShowContext& context) const;

private:
    using List = AdUnitList<Providers::IFullscreenAdUnit>;
    Unit SelectMainOnly(const List& mainUnits, const AdShowContext& context, std::string* report) const;
    Unit SelectMainOrPostbid(const List& mainUnits, const List& postbidUnits, const AdShowContext& context,
                             std::string* report) const;
    Unit SelectMainFallbackToPostbid(const List& mainUnits, const List& postbidUnits, const AdShowContext& context,
                                     std::string* report) const;
    Unit SelectPostbidFallbackToMain(const List& mainUnits, const List& postbidUnits, const AdShowContext& context,
                                     std::string* report) const;
    void ContestAll(AdUnitRevenueCompetition& competition, const List& units, const AdShowContext& context,
                    std::string* report, bool replaceOnDraw) const;
    bool TestEnabled(const Unit& adUnit, const AdShowContext& context, std::string* report) const;
    List Group(Ad type, AdChannel channel) const;

    AdsController* adsController_;
    PostbidController* postbidController_;
};

}  // namespace QX::Ads::Tools

template <>
struct Quorvik::Engine::EnumNames<QX::Ads::Tools::MultiUnitSelection::PostbidStrategy> {
    using E = QX::Ads::Tools::MultiUnitSelection::PostbidStrategy;
    static constexpr bool Flags = false;
    static constexpr EnumMember<E> Members[] = {
        {E::Disable, "Disable"}, {E::Prioritize, "Prioritize"}, {E::Compare, "Compare"}, {E::Fallback, "Fallback"}};
};
