#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "QX/Ads/AdDetails.h"
#include "QX/Ads/Providers/IFullscreenAdUnit.h"

namespace QX::Ads::Tools {

// One contest among candidate units by the revenue their loaded ads promise. Lives for one
// selection call. A null report writes nothing.
class AdUnitRevenueCompetition {
public:
    enum class Ordering : int32_t { Less = -1, Equal = 0, Greater = 1 };
    using Unit = std::shared_ptr<Providers::IFullscreenAdUnit>;

    void Contest(const Unit& candidate, std::string* report, bool replaceOnDraw);
    bool HasWinner() const { return best_.first != nullptr; }
    // The best unit, else the first candidate entered (which may be null).
    Unit GetWinner(std::string* report) const;
    void ReportWinner(std::string* report) const;
    static void ReportCandidate(const Unit& candidate, std::string* report);
    bool IsBetterThanBest(const AdDetails& adDetails, bool replaceOnDraw) const;
    // A missing revenue loses to any revenue; other currencies compare as equal (with a warning).
    static Ordering CompareRevenue(const AdDetails& a, const AdDetails& b);

private:
    std::pair<Unit, AdDetails> best_;
    Unit firstUnit_;
};

}  // namespace QX::Ads::Tools
